// A node of the display tree: a drawing with numbered frames, named children, handlers and delays.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"
#include "stage/symbol.h"

namespace doors {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

class Clip;
class Stage;

using Handler = std::function<void()>;
/// What a `data-class` stands for: run once on a new clip, after its children and before its first frame's script.
using Behaviour = std::function<void(Clip&)>;
/// Gives the behaviour of a class name, or an empty one if it knows none.
using ClassTable = std::function<Behaviour(std::string_view)>;

/// Names a delay, an interval or a frame listener. 0 names none.
using TimerId = std::uint64_t;

enum class Input {
    press,
    release,
    click,  ///< down and up on the same clip
    move,
    over,  ///< the pointer has come onto the clip or one of its parts
    out,
    moveAnywhere,
    releaseAnywhere,
};

struct Glow {
    Colour colour = 0xFFFFFF;
    double alpha = 1;  ///< above 1 counts as 1
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;  ///< passes of the blur

    friend bool operator==(const Glow&, const Glow&) = default;
};

struct Line {
    Point from;
    Point to;
    double width = 1;
    Colour colour = 0;

    friend bool operator==(const Line&, const Line&) = default;
};

/// Where a tween takes a clip; what is left out stays as it is.
struct TweenTarget {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> scale;
    std::optional<double> alpha;
};

/// A removed clip lives until the current event has ended, so a handler may remove the clip that it runs in.
/// From its removal on it is inert: its delays, tween, drag and listeners are gone, and it changes frames no more.
/// A handler may therefore refer to its own clip and that clip's holders; other clips it looks up by name.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// One thing that the clip shows: a shape of its drawing, or a child.
    struct Layer {
        int depth = 0;
        const Placement* placement = nullptr;  ///< null for a child added by code
        std::shared_ptr<Clip> clip;            ///< null for a shape
    };

    /// Clips are made by their holders' frames, by addChild() and by Stage::setRoot().
    Clip(Stage& stage, Clip* holder, const Symbol& symbol, std::string name);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return symbol_; }
    const std::string& name() const { return name_; }
    /// The instance names from the root, joined by dots. Unnamed clips are left out.
    std::string path() const;
    /// The number that ends the instance name.
    int number() const;
    /// Null for the root.
    Clip* holder() const { return holder_; }
    /// A descendant by its dotted path, looking through unnamed clips. Null if it does not stand on this frame.
    Clip* find(std::string_view path) const;
    /// The same, but throws Missing.
    Clip& child(std::string_view path) const;
    /// One of a numbered family: child("s", 3) is "s3".
    Clip& child(std::string_view prefix, int number) const;
    const std::vector<Layer>& layers() const { return layers_; }

    /// Adds a child above all others. `prepare` runs on it before any script of it or of its parts.
    Clip& addChild(const Symbol& symbol, std::string name, const Behaviour& prepare = {});
    /// Puts this clip above its siblings.
    void raise();
    void remove();
    bool removed() const { return removed_; }
    void onRemoved(Handler handler);

    /// Where the `data-class` of the clips inside this one is looked up. The nearest table holds.
    void setClasses(ClassTable classes) { classes_ = std::move(classes); }
    /// Makes an object that lives as long as this clip.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        attachments_.push_back(object);
        return *object;
    }

    // Frames, counted from 1. A new clip stands still on frame 1.

    int frame() const { return frame_; }
    int frameCount() const { return symbol_.frameCount; }
    int frameOf(std::string_view label) const;
    /// The label of the frame shown, or the empty text.
    std::string_view label() const;
    /// Children of other frames go, new ones are made and started, and the frame's scripts run, all before this
    /// returns. Going to the frame already shown runs nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// Plays on at the stage's frame rate, and round again from frame 1, until something stops it.
    void gotoAndPlay(int frame);
    void stop();
    bool playing() const { return playTimer_ != 0; }
    /// Adds a script that runs each time the clip comes to that frame.
    void onFrame(int frame, Handler script);
    /// Counts the frames shown so far, to tell whether a script has moved the clip on.
    std::uint64_t visit() const { return visit_; }

    // Looks

    /// In the holder's coordinates.
    Point position() const { return {matrix_.e, matrix_.f}; }
    void setPosition(Point position);
    /// In degrees clockwise, above -180 and up to 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// 1 is the size at which it was drawn.
    double scale() const { return scale_; }
    void setScale(double scale);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// It stands on the stage, and it and all its holders are visible.
    bool shown() const;
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(const std::optional<Glow>& glow) { glow_ = glow; }

    /// Lines lie above the clip's layers, in its own coordinates.
    const std::vector<Line>& lines() const { return lines_; }
    void drawLine(const Line& line) { lines_.push_back(line); }
    void clearLines() { lines_.clear(); }

    /// Empty unless the clip is a text field; the next four throw Missing then.
    const std::optional<TextField>& field() const { return field_; }
    const std::string& text() const;
    void setText(std::string text);
    void appendText(std::string_view text);
    TextFormat& textFormat();

    // Places

    /// From the clip's coordinates to its holder's.
    const Matrix& matrix() const { return matrix_; }
    /// From the clip's coordinates to the stage's.
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    /// The pointer, in the clip's own coordinates.
    Point pointer() const;
    /// The bounding box of the touch area, on the stage.
    Box box() const { return boxUnder(stageMatrix()); }
    bool overlaps(const Clip& other) const { return box().overlaps(other.box()); }

    // Touches

    /// A clip has one handler for each kind of input: binding again replaces it, so nothing ever runs twice.
    void on(Input input, Handler handler);
    void off(Input input) { on(input, {}); }
    bool answers(Input input) const { return handlers_[static_cast<std::size_t>(input)] != nullptr; }
    bool pressable() const { return answers(Input::press) || answers(Input::click); }
    /// While it is not touchable, touches pass through the clip and all its parts.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Replaces the touch area that the drawing gives.
    void setTouchArea(const Box& local) { touchArea_ = local; }
    /// Whatever is pressable shows the hand anyway.
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// The clip follows the pointer, with its origin under it or keeping its present distance.
    void startDrag(bool originOnPointer);
    void stopDrag();

    // Time

    TimerId after(Millis delay, Handler handler);
    /// A delay that is dropped if the clip leaves the frame that it shows now.
    TimerId afterOnThisFrame(Millis delay, Handler handler);
    TimerId every(Millis interval, Handler handler);
    /// Runs once for each frame of the stage.
    TimerId everyFrame(Handler handler);
    void cancel(TimerId timer);
    /// Eases out. A new tween replaces the clip's running one, whose `done` is dropped.
    void tween(const TweenTarget& target, Millis duration, Handler done = {});
    void stopTween();

private:
    friend class Stage;
    static constexpr std::size_t inputCount = static_cast<std::size_t>(Input::releaseAnywhere) + 1;

    void show(int frame);
    void layOut();
    void takePose(const Pose& pose);
    void updateMatrix();
    void start();
    void startChildren();
    void runFrameScripts();
    Behaviour behaviour() const;
    void retire();
    void requireFrame(int frame) const;
    void requireField() const;
    [[noreturn]] void missing(const std::string& what) const;

    Clip* findChild(std::string_view name) const;
    std::vector<TouchArea> touchAreas() const;
    Box ownBox() const;
    Box boxUnder(const Matrix& matrix) const;
    bool takesTouches() const;
    Clip* hit(Point inHolder);
    void fire(Input input);

    Stage& stage_;
    Clip* holder_;
    const Symbol& symbol_;
    std::string name_;
    std::string className_;
    std::vector<Layer> layers_;
    int topDepth_;
    bool started_ = false;
    bool removed_ = false;

    int frame_ = 1;
    std::uint64_t visit_ = 0;
    TimerId playTimer_ = 0;
    std::vector<std::pair<int, Handler>> frameScripts_;

    Matrix drawn_;
    Matrix matrix_;
    double rotation_ = 0;
    double scale_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    std::optional<Glow> glow_;
    std::vector<Line> lines_;
    std::optional<TextField> field_;

    std::array<Handler, inputCount> handlers_;
    std::optional<Box> touchArea_;
    bool touchable_ = true;
    bool handCursor_ = false;

    ClassTable classes_;
    std::vector<Handler> removalHandlers_;
    std::vector<std::shared_ptr<void>> attachments_;
};

/// "s" and 3 give "s3".
std::string numbered(std::string_view prefix, int number);
/// "hit12" gives 12. Throws Missing if the name does not end in a number.
int numberIn(std::string_view name);

/// Makes a clip a check box: a click changes it between frame 1 (clear) and frame 2 (ticked).
void makeCheckBox(Clip& clip);

}  // namespace doors
