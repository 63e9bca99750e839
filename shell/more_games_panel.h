// The closing screen's scrolling list of the maker's other games.
#pragma once

#include "stage/clip.h"
#include "stage/device.h"

namespace doors::shell {

class MoreGamesPanel {
public:
    MoreGamesPanel(Clip& panel, Device& device);

private:
    // Up and down are the ways that the list moves: up brings later games into sight.
    void upFun();
    void downFun();
    void scrollTo(double y);
    void endPanFun() { movePanVar_ = false; }
    void linkAddFun(const Clip& link) const;
    void close();

    Clip& panel_;
    Device& device_;
    bool movePanVar_ = false;  ///< a step of the list is under way
};

}  // namespace doors::shell
