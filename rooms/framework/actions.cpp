// The words for order, flags, clips, presses and the room.
#include "rooms/framework/actions.h"

#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

// The part is looked up when the wiring runs, not when the table is built. It is also handed on as
// the pressed part, which hidePressed() relies on.
Action bindTo(Input input, const std::string& part, const Action& action) {
    return [=](const Scene& scene) {
        Clip& pressable = scene.at(part);
        pressable.on(input, scene.later(action, &pressable));
    };
}

// The check runs at the moment of the press or click, not when the link is wired.
Action navigateTo(const std::string& view) {
    return when([](const Room& room) { return room.views().canNavigate(); }, goTo(view));
}

}  // namespace

Action when(const Condition& condition, const Action& then, const Action& otherwise) {
    return [=](const Scene& scene) { (condition(scene.room) ? then : otherwise)(scene); };
}

Action in(const std::string& path, const Action& action) {
    // Paths inside the action start from the clip found here, no longer from the outer one.
    return [=](const Scene& scene) { action(scene.in(scene.at(path))); };
}

Action after(Millis delay, const Action& action) {
    return [=](const Scene& scene) {
        // The room's own clip changes view by going to another frame, as in goTo(), so its delays
        // are tied to the frame it is on.
        if (&scene.clip == &scene.room.clip()) {
            scene.clip.afterOnThisFrame(delay, scene.later(action));
        } else {
            scene.clip.after(delay, scene.later(action));
        }
    };
}

Action forEach(int first, int last, const std::function<Action(int)>& make) {
    std::vector<Action> actions;
    // The actions are made once, while the table is built, and both ends count: 2 to 4 makes
    // three. If `last` is below `first`, the result does nothing.
    for (int number = first; number <= last; ++number) actions.push_back(make(number));
    return [actions](const Scene& scene) {
        for (const Action& action : actions) action(scene);
    };
}

Action forEach(const std::string& prefix, int first, int last, Action (*word)(const std::string& part)) {
    // Capturing by reference is enough, because the other forEach() calls this before it returns
    // and does not keep it.
    return forEach(first, last, [&](int number) { return word(numbered(prefix, number)); });
}

Action atFrame(int frame, const Action& script) {
    return [=](const Scene& scene) { scene.clip.onFrame(frame, scene.later(script)); };
}

Action set(const std::string& flag, int value) {
    return [=](const Scene& scene) { scene.room.flags().set(flag, value); };
}

Action clear(const std::string& flag) {
    return set(flag, 0);
}

Action add(const std::string& counter, int amount) {
    return [=](const Scene& scene) { scene.room.flags().add(counter, amount); };
}

Action frame(int number) {
    return frame("", number);
}

Action frame(const std::string& path, int number) {
    return [=](const Scene& scene) { scene.at(path).gotoAndStop(number); };
}

Action hide(const std::string& path) {
    return [=](const Scene& scene) { scene.at(path).setVisible(false); };
}

// Never shows the part again: if the condition is false, the part stays as it was.
Action hideWhen(const std::string& path, const Condition& condition) {
    return when(condition, hide(path));
}

Action touchable(bool answers) {
    return [=](const Scene& scene) { scene.clip.setTouchable(answers); };
}

Action moveTo(const std::string& path, Point place) {
    return [=](const Scene& scene) { scene.at(path).setPosition(place); };
}

Action setText(const std::string& path, const std::string& text) {
    return [=](const Scene& scene) { scene.at(path).setText(text); };
}

Action deal(const std::string& prefix, const std::vector<int>& frames) {
    return [=](const Scene& scene) {
        int number = 0;
        // Parts are numbered from 1: frames {3, 1} put part 1 on frame 3 and part 2 on frame 1.
        for (const int shown : frames) scene.at(numbered(prefix, ++number)).gotoAndStop(shown);
    };
}

Action shuffle(const std::string& prefix, int count) {
    // Drawn when the action runs, so each run deals anew, while the table itself stays the same.
    return [=](const Scene& scene) { deal(prefix, scene.room.generateRandom(1, count))(scene); };
}

Action restore(const std::string& path, const std::vector<FrameWhen>& rows) {
    return [=](const Scene& scene) {
        // The rows do not exclude each other. If the rows for frames 2 and 3 both hold, the clip
        // ends on frame 3, so the later row wins.
        for (const FrameWhen& row : rows) {
            if (!row.when(scene.room)) continue;
            // The frame is set before the pick-ups are handled, so pictureOf() meets the clip
            // already on it. Both steps run as actions, and so are skipped once a restore has
            // changed the view.
            frame(path, row.frame)(scene);
            for (const std::string& pickUp : row.pickUps) in(path, pictureOf(pickUp))(scene);
        }
    };
}

Action restore(const std::string& path, int frame, const Condition& condition,
               const std::vector<std::string>& pickUps) {
    return restore(path, {{frame, condition, pickUps}});
}

Action onPress(const std::string& part, const Action& action) {
    return bindTo(Input::press, part, action);
}

Action onClick(const std::string& part, const Action& action) {
    return bindTo(Input::click, part, action);
}

Action reveal(const std::string& part, const Action& action) {
    // The press is taken off before the action runs, so the action can wire a new press to the
    // same part.
    return onPress(part, {unwire(part), action});
}

// Takes off presses only; what onClick() has wired is left alone.
Action unwire(const std::string& part) {
    return [=](const Scene& scene) { scene.at(part).off(Input::press); };
}

Action hidePressed() {
    return [](const Scene& scene) {
        // Only bindTo() passes a pressed part on. Inside after() or atFrame() the scene is built
        // without one, so this throws there even if a press started the delay.
        if (!scene.pressed) throw Missing("no press is being handled in '" + scene.clip.path() + "'");
        scene.pressed->setVisible(false);
    };
}

Action link(const std::string& part, const std::string& view, const Condition& condition) {
    // The condition is asked at each press, so a link wired early opens as soon as it holds.
    return onPress(part, when(condition, navigateTo(view)));
}

Action linkUntil(const std::string& part, const std::string& view, const Condition& hiddenWhen) {
    // Decided once, when this runs: the part is either hidden or wired. A later change of the
    // condition has no effect until it runs again.
    return when(hiddenWhen, hide(part), link(part, view));
}

Action clickLink(const std::string& part, const std::string& view) {
    return onClick(part, navigateTo(view));
}

Action clickLinkUntil(const std::string& part, const std::string& view, const Condition& hiddenWhen) {
    return when(hiddenWhen, hide(part), clickLink(part, view));
}

Action hold(Guard guard) {
    return [=](const Scene& scene) { scene.room.guards().hold(guard, scene.clip); };
}

Action release(Guard guard) {
    return [=](const Scene& scene) {
        scene.room.guards().release(guard, scene.clip);
        // The guard may have been held from a view's script, where the scene's clip is the room's
        // own, so it is released for that holder as well.
        scene.room.guards().release(guard, scene.room.clip());
    };
}

Action goTo(const std::string& view) {
    return [=](const Scene& scene) { scene.room.clip().gotoAndStop(view); };
}

Action interAdFun() {
    return [](const Scene& scene) { scene.room.host().interAdFun(); };
}

Action win() {
    return [](const Scene& scene) { scene.room.win(); };
}

}  // namespace doors::rooms
