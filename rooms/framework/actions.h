// The words of a room's tables. Paths start at the scene's own clip; see Scene::at().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/action.h"
#include "rooms/framework/condition.h"
#include "rooms/framework/guards.h"

namespace doors::rooms {

// Order

Action when(const Condition& condition, const Action& then, const Action& otherwise = {});
/// Runs the action with the clip at the path as its own.
Action in(const std::string& path, const Action& action);
/// The delay dies with the scene's clip, and one of the room's own clip dies with the view.
Action after(Millis delay, const Action& action);
/// Runs the action that `make` gives for each number in turn.
Action forEach(int first, int last, const std::function<Action(int)>& make);
/// Says the word of each of the parts `prefix``first` to `prefix``last`: forEach("photo", 1, 4, offer).
Action forEach(const std::string& prefix, int first, int last, Action (*word)(const std::string& part));
/// In a clip's class: the script of one of its frames.
Action atFrame(int frame, const Action& script);

// Flags

Action set(const std::string& flag, int value = 1);
Action clear(const std::string& flag);
Action add(const std::string& counter, int amount);

// Clips

Action frame(int number);
Action frame(const std::string& path, int number);
Action hide(const std::string& path);
Action hideWhen(const std::string& path, const Condition& condition);
/// While it is not touchable, touches pass through the scene's clip and all its parts.
Action touchable(bool answers);
Action moveTo(const std::string& path, Point place);
Action setText(const std::string& path, const std::string& text);
/// Shows the frames on the parts `prefix`1, `prefix`2, and so on.
Action deal(const std::string& prefix, const std::vector<int>& frames);
/// Deals the frames 1 to `count` in random order.
Action shuffle(const std::string& prefix, int count);

struct FrameWhen {
    int frame = 1;
    Condition when;
    /// The clip's pick-ups on that frame, or its pictures of them: those that have been taken are hidden.
    std::vector<std::string> pickUps;
};
/// Sends the clip to the frame of each row that holds, in order, so the last one wins.
Action restore(const std::string& path, const std::vector<FrameWhen>& rows);
Action restore(const std::string& path, int frame, const Condition& condition,
               const std::vector<std::string>& pickUps = {});

// Presses. A part has one press handler: the last one bound.

Action onPress(const std::string& part, const Action& action);
/// For a part that waits for the finger to lift.
Action onClick(const std::string& part, const Action& action);
/// A click-reveal part: it stops answering at its first press.
Action reveal(const std::string& part, const Action& action);
/// The part stops answering presses.
Action unwire(const std::string& part);
/// Hides the part whose press is being handled, such as a use pair's target.
Action hidePressed();
/// A zoom link or view-link part. Like all navigation it is dead while the back button is held and once the room is
/// won.
Action link(const std::string& part, const std::string& view, const Condition& condition = {});
/// A zoom link that is hidden for good once the condition holds.
Action linkUntil(const std::string& part, const std::string& view, const Condition& hiddenWhen);
/// The same two, for links that wait for the finger to lift.
Action clickLink(const std::string& part, const std::string& view);
Action clickLinkUntil(const std::string& part, const std::string& view, const Condition& hiddenWhen);

// Items

/// A pick-up of the item whose number ends its name, or a piece of the stacked item. Hidden once it has been taken.
Action offer(const std::string& part);
/// A display copy's picture of such a pick-up: it takes no press, and is hidden once the thing has been taken.
Action pictureOf(const std::string& part);

/// A use target: its press runs the use table with the number that ends its name.
Action target(const std::string& part);
/// A use target that is hidden for good once the condition holds.
Action targetUntil(const std::string& part, const Condition& hiddenWhen);

/// The use targets `prefix``first` to `prefix``last`, each until its used flag is set.
Action targetsUntilUsed(const std::string& prefix, int first, int last);
/// In a use pair: sets the used flag that has its target's number.
Action markUsed();

/// A use target of held-item mode, which tests the item itself.
struct HeldUse {
    std::string part;
    int item = 0;
    Condition needs;
    /// Runs after the part has stopped answering and the item has been used up.
    Action then;
    bool clearsHighlights = true;
    bool clearsHeldFlag = true;
    bool usesUp = true;
};
Action accept(const HeldUse& use);

/// Gives the item as if it had been picked up.
Action give(int item);
/// Takes the item out of the bar, by the room's own form of removal. Without a number: the item in use.
Action useUp(int item = 0);
/// Removes the clue item of that row of the plan's `clues`, once.
Action freefun(int number);
/// Serves the removal requests, or runs the removal sweep.
Action moveinventory();
/// Lowers the stack counter by one.
Action spendPiece();
/// A multi-use item keeps its slot while its icon is hidden. Without a number: the item in use.
Action hideIcon(int item = 0);
/// Does nothing unless the item holds a slot and its panel is shut.
Action showIcon(int item);
/// Runs the action with the item's icon as its clip.
Action inIcon(int item, const Action& action);
Action clearHighlights();
/// Clears the highlights and ends the selection.
Action stagefix();
/// Runs the close step of the open panel, if there is one.
Action closePanel();
/// Puts the item's panel on the screen as if it had been opened, at a place of its own.
Action showPanel(int item, Point place);

// Animations

/// The clip goes on from the frame that it shows, and holds the guard until it is done. It gives up, and lets the
/// guard go, if something else moves it meanwhile.
struct Steps {
    /// The last frame. Without one the clip only rests for one step.
    int to = 0;
    /// The frames on the way, where they are not simply all those in between.
    std::vector<int> via;
    /// Without one, the plan's `stepDelay`.
    std::optional<Millis> delay;
    /// Without one, the plan's `animationGuard`.
    std::optional<Guard> guard;
    /// A flag that is set just before the last frame is shown.
    std::string sets;
    /// Runs after the last frame's script.
    Action then;
};
/// A step animation: one frame for each delay.
Action steps(const Steps& plan);
/// A played animation: one frame for each frame of the stage.
Action play(const Steps& plan);

/// The guard holds until this clip releases it or goes. The room's own clip holds it until the next room start.
Action hold(Guard guard);
/// Lets go of what this clip and the room's own clip hold with hold().
Action release(Guard guard);

// Whole classes

/// On that frame, a press on the part sets the flag and shows the next frame.
Action opensOn(int shown, const std::string& part, const std::string& flag);
/// A press on the lid sets the flag and shows frame 2, which offers the pick-up if there is one.
Action container(const std::string& lid, const std::string& flag, const std::string& pickUp = "");
/// In an open container: offers the pick-up, and sets `emptied` when it is found with the pick-up already `taken`.
Action emptiable(const std::string& pickUp, const std::string& taken, const std::string& emptied);
/// A clue in a panel that unfolds at a click on its cover: it and its icon show frame 2, and the gate flag is set.
Action foldedClue(int item, const std::string& cover, const std::string& gate);
/// Once it is sent to frame 2, it steps on to its last frame, whose script is `atEnd`.
Action stepsTo(int lastFrame, const Action& atEnd = {});
/// The same, with the use target of the tool that starts it on frame 1.
Action workedOn(const std::string& part, int lastFrame, const Action& atEnd = {});
/// It steps through all its frames, for ever.
Action loop(Millis delay);
/// Frame 2 shows for 300 ms, then frame 1 again.
Action blink(Guard guard = Guard::none);

// The room and the shell

Action goTo(const std::string& view);
Action interAdFun();
/// Starts the room-won sequence, once.
Action win();

}  // namespace doors::rooms
