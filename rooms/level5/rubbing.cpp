// The paper. Each move of the pen over it counts, and the design comes out in nine stages.
#include <array>

#include "rooms/framework/pointer_drag.h"
#include "rooms/level5/level5.h"

namespace doors::rooms::level5 {

namespace {

struct RubbingStage {
    int firstMove;
    int lastMove;
    int frame;
    const char* flag;
};

constexpr std::array<RubbingStage, 9> stages{{{11, 20, 6, "ph16"},
                                              {26, 30, 8, "ph17"},
                                              {36, 40, 10, "ph18"},
                                              {46, 50, 12, "ph19"},
                                              {56, 60, 14, "ph20"},
                                              {66, 70, 16, "ph21"},
                                              {76, 80, 18, "ph22"},
                                              {86, 90, 20, "ph23"},
                                              {96, 103, 21, "ph24"}}};
constexpr Point penRest{261.45, 185.95};
constexpr int edges = 4;

/// A stroke outlasts the finger's release. Only an edge ends it, or the closing of the panel.
class Rubbing {
public:
    explicit Rubbing(const Scene& scene) : paper_{scene.room, scene.clip} {
        pen().on(Input::press, [this] { startStroke(); });
    }

private:
    Clip& pen() const { return paper_.at("pen"); }

    void startStroke() {
        // It lies under every touch while it follows, and would swallow them all.
        pen().setTouchable(false);
        pen().startDrag(false);
        pen().on(Input::moveAnywhere, [this] { rub(); });
    }

    bool onAnEdge() const {
        for (int edge = 1; edge <= edges; ++edge) {
            if (pen().overlaps(paper_.clip.child("hit", edge))) return true;
        }
        return false;
    }

    void rub() {
        if (onAnEdge()) endStroke()(paper_);
        ++cout_;
        for (const RubbingStage& stage : stages) {
            if (cout_ < stage.firstMove || cout_ > stage.lastMove) continue;
            Action{set(stage.flag), frame(stage.frame), showDesign()}(paper_);
        }
    }

    Scene paper_;
    int cout_ = 0;  ///< the moves so far
};

}  // namespace

Action rubbing() {
    return {
        atFrame(1, target("hitobj8")),
        atFrame(2, [](const Scene& scene) { scene.clip.attach<Rubbing>(scene); }),
        atFrame(21, onPress("desi", frame(22))),
    };
}

std::vector<FrameWhen> paperStages() {
    std::vector<FrameWhen> rows{{2, "use8"}};
    for (const RubbingStage& stage : stages) rows.push_back({stage.frame, stage.flag});
    return rows;
}

Action showDesign() {
    return restore("design", {{3, "ph17"}, {6, "ph24"}});
}

Action endStroke() {
    return [](const Scene& scene) {
        Clip& pen = scene.at("pen");
        letGo(pen);
        pen.setPosition(penRest);
        pen.setTouchable(true);
    };
}

}  // namespace doors::rooms::level5
