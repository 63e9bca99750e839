/*
 * Visits a room's hotspots from its main views and plays the walkthrough between two such rounds,
 * the second only if the room is not yet won and can still be navigated.
 */
#include "tests/walkthroughs/tour.h"

namespace doors::walkthroughs {

void lookAround(Player& player) {
    for (const rooms::MainView& mainView : player.room().plan().mainViews) {
        int number = mainView.firstHotspot;
        for (const std::string& view : mainView.hotspots) {
            player.goTo(mainView.label);
            // The number also goes up for a hotspot that cannot be tapped, so it keeps in step
            // with the views.
            if (player.canTap(numbered("hit", number++))) player.goTo(view);
        }
    }
}

void tour(Player& player) {
    player.onSight(std::string(player.room().view()));
    lookAround(player);
    const Step* last = &player.walkthrough().steps.back();
    player.playUntil([&](const rooms::Room& room) { return room.won() || player.nextStep() == last; });
    if (!player.room().won() && player.room().views().canNavigate()) lookAround(player);
    player.escape();
}

}  // namespace doors::walkthroughs
