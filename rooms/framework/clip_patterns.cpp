// The words for whole classes of scene clips.
#include "rooms/framework/actions.h"

namespace doors::rooms {

Action opensOn(int shown, const std::string& part, const std::string& flag) {
    // The flag is set before the move, so the next frame's script already finds it set.
    return atFrame(shown, reveal(part, {set(flag), frame(shown + 1)}));
}

Action container(const std::string& lid, const std::string& flag, const std::string& pickUp) {
    return {opensOn(1, lid, flag), pickUp.empty() ? Action{} : atFrame(2, offer(pickUp))};
}

Action emptiable(const std::string& pickUp, const std::string& taken, const std::string& emptied) {
    return {offer(pickUp), when(taken, set(emptied))};
}

Action foldedClue(int item, const std::string& cover, const std::string& gate) {
    return {atFrame(1, onClick(cover, frame(2))), atFrame(2, {inIcon(item, frame(2)), set(gate)})};
}

Action stepsTo(int lastFrame, const Action& atEnd) {
    // `atEnd` belongs to the last frame and not to the animation, so it also runs when the clip is
    // sent straight there.
    return {atFrame(2, steps({.to = lastFrame})), atFrame(lastFrame, atEnd)};
}

Action workedOn(const std::string& part, int lastFrame, const Action& atEnd) {
    return {atFrame(1, target(part)), stepsTo(lastFrame, atEnd)};
}

Action loop(Millis delay) {
    return [delay](const Scene& scene) {
        // The remainder wraps the last frame: of 4 frames, 3 gives 4 and 4 gives 1. It counts from
        // the frame now shown, so it goes on from wherever the clip has been sent.
        scene.clip.every(delay, [&clip = scene.clip] { clip.gotoAndStop(clip.frame() % clip.frameCount() + 1); });
    };
}

Action blink(Guard guard) {
    return atFrame(2, steps({.to = 1, .delay = 300ms, .guard = guard}));
}

}  // namespace doors::rooms
