// The places that a player can look at, and the ways between them.
#pragma once

#include <string>
#include <vector>

#include "rooms/framework/plan.h"

namespace doors::rooms {

class Views {
public:
    /// Makes each view's restore the script of its frame.
    explicit Views(Room& room);

    /// False while the back button is held, and once the room is won.
    bool canNavigate() const;
    void hideViewArrow() const;

private:
    void enter(const MainView& view);
    void enter(const CloseUp& view);
    void bindNavigation(Clip& control, Handler move) const;
    void runRestore(const Action& restore) const;
    void hitfun(const MainView& view, const Clip& hotspot) const;
    void backfun();
    void giveBackButtonItsLook() const;

    Room& room_;
    const Navigation& plan_;
    const MainView* mainView_ = nullptr;  ///< null in any other view
    const CloseUp* closeUp_ = nullptr;    ///< likewise
    std::vector<std::string> backArray_;
};

}  // namespace doors::rooms
