/*
 * Builds a room on its own clip and takes it from start to ending. The views call startGame() at
 * main views and win() at the end view; win() then passes through openfun() and tweeningFunc() to
 * the closing screen, with a delay before each. The flags are declared before the bar is built, as
 * the bar is given them.
 */
#include "rooms/framework/room.h"

#include "stage/stage.h"

namespace doors::rooms {

std::weak_ptr<Room> Room::create(Clip& container, const RoomPlan& plan, RoomHost& host,
                                 const nature::RandomSource& random) {
    std::weak_ptr<Room> room;
    container.addChild(container.stage().pictures().get(plan.folder(), "room"), plan.folder(), [&](Clip& clip) {
        // The clip holds the owning pointer and the caller gets a weak one, which expires when the
        // clip drops the room.
        room = clip.attach<std::shared_ptr<Room>>(std::make_shared<Room>(clip, plan, host, random));
    });
    return room;
}

Room::Room(Clip& clip, const RoomPlan& plan, RoomHost& host, const nature::RandomSource& random)
    : clip_(clip),
      plan_(plan),
      host_(host),
      random_(random),
      flags_(declareFlags(plan)),
      guards_(clip, plan.names),
      panels_(*this),
      bar_(clip, plan, flags_),
      items_(*this),
      views_(*this) {
    guards_.raiseAnimationBlocker();
    clip.setClasses([this](std::string_view className) { return behaviourOf(className); });
    bar_.addIcons();
}

Flags Room::declareFlags(const RoomPlan& plan) {
    Flags flags;
    for (const FlagRow& row : plan.flags) flags.declare(row);
    flags.declare({plan.names.startFlag, "the room has started"});
    flags.declare({plan.names.panelOpenFlag, "an examine panel is open"});
    flags.declare(counter("scount1", "the bar's page"));
    Items::declareFlags(plan, flags);
    return flags;
}

Behaviour Room::behaviourOf(std::string_view className) {
    const auto found = plan_.classes.find(className);
    // A class without a script gets an empty behaviour. A script is captured by reference, so the
    // plan's table must stay unchanged while the room lives.
    if (found == plan_.classes.end()) return {};
    return [this, &script = found->second](Clip& clip) { script({*this, clip}); };
}

std::vector<int> Room::generateRandom(int from, int to) const {
    return nature::randomNumber::generateRandom(random_, from, to);
}

void Room::startGame() {
    // After the win the guards stay as they are, or a late or delayed start would undo the
    // ending's holds.
    if (!won_) guards_.releaseAll(clip_);
    // Later entries stop here, so the timer, the icons and onStart are dealt with once per room.
    if (!flags_.setOnce(plan_.names.startFlag)) return;
    host_.startTimer(plan_.level);
    items_.bindIcons();
    plan_.onStart(scene());
}

void Room::win() {
    if (won_) return;
    won_ = true;
    host_.lockOptions();
    const Ending& ending = plan_.ending;
    for (const Guard guard : ending.winGuard) guards_.hold(guard, clip_);
    views_.hideViewArrow();

    // With wonStepFirst the score is taken before firstDelay; with delayFirst, openfun() takes it
    // after that delay.
    if (ending.order == WonOrder::wonStepFirst) takeScore();
    clip_.after(ending.firstDelay, [this] { openfun(); });
}

void Room::openfun() {
    if (plan_.ending.order == WonOrder::delayFirst) takeScore();
    tweeningFunc();
}

void Room::takeScore() {
    host_.hideOptions();
    host_.scoreFunc(plan_.level);
    if (plan_.ending.saves) host_.incFunc();
}

void Room::tweeningFunc() {
    clip_.after(plan_.ending.secondDelay, [this] {
        host_.showScreen(plan_.ending.screen);
        if (plan_.ending.interstitial) host_.interAdFun();
    });
}

}  // namespace doors::rooms
