// The words for clips that move by themselves.
#include <memory>

#include "rooms/framework/actions.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

// The list always has at least one frame, which step() relies on at its first call. From frame 2
// with `to` 5 it is 3, 4, 5; with `to` 1 the loop adds nothing and it is just 1.
std::vector<int> framesAfter(int start, const Steps& plan) {
    std::vector<int> frames = plan.via;
    if (plan.via.empty()) {
        for (int frame = start + 1; frame < plan.to; ++frame) frames.push_back(frame);
    }
    frames.push_back(plan.to != 0 ? plan.to : start);
    return frames;
}

/// One run of a step animation or a played one. It is owned by its timer, and so by its clip.
class Animation {
public:
    Animation(const Scene& scene, const Steps& plan)
        : room_(scene.room),
          clip_(scene.clip),
          frames_(framesAfter(clip_.frame(), plan)),
          sets_(plan.sets),
          then_(scene.later(plan.then)),
          hold_(room_.guards().holdForSteps(plan.guard.value_or(room_.plan().animationGuard), clip_)),
          visit_(clip_.visit()) {}

    void runOn(TimerId timer) { timer_ = timer; }

    void step() {
        // A visit number other than the expected one means that something else has moved the clip.
        // The run then ends without setting the flag or calling `then`.
        if (clip_.visit() != visit_) return end();
        const int frame = frames_[next_++];
        if (next_ < frames_.size()) {
            // Allows for the one visit that this move makes. If the new frame's script moves the
            // clip again, the numbers differ and the next step gives up.
            ++visit_;
            return clip_.gotoAndStop(frame);
        }
        // The timer and the guard go first, so the last frame's script and `then` no longer run
        // under this animation's hold. The flag is set before the move so that the script can read
        // it.
        end();
        if (!sets_.empty()) room_.flags().set(sets_);
        clip_.gotoAndStop(frame);
        then_();
    }

private:
    void end() {
        clip_.cancel(timer_);
        room_.guards().release(hold_);
    }

    Room& room_;
    Clip& clip_;
    std::vector<int> frames_;
    std::string sets_;
    Handler then_;
    Guards::HoldId hold_;
    std::uint64_t visit_;  ///< the clip's visit unless something else has moved it
    std::size_t next_ = 0;
    TimerId timer_ = 0;
};

}  // namespace

Action steps(const Steps& plan) {
    return [plan](const Scene& scene) {
        // Made anew at each run of the action, so runs share no progress. The callback's copy of
        // the pointer keeps it alive.
        const auto animation = std::make_shared<Animation>(scene, plan);
        const Millis delay = plan.delay.value_or(scene.room.plan().stepDelay);
        animation->runOn(scene.clip.every(delay, [animation] { animation->step(); }));
    };
}

Action play(const Steps& plan) {
    return [plan](const Scene& scene) {
        const auto animation = std::make_shared<Animation>(scene, plan);
        animation->runOn(scene.clip.everyFrame([animation] { animation->step(); }));
    };
}

}  // namespace doors::rooms
