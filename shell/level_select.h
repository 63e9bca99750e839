// The level select: a strip of tiles, two to a page, moved by two arrows.
#pragma once

#include <functional>
#include <vector>

#include "rooms/framework/room.h"
#include "shell/progress.h"
#include "stage/clip.h"

namespace doors::shell {

class LevelSelect {
public:
    LevelSelect(const Progress& progress, std::vector<const rooms::RoomPlan*> rooms,
                std::function<void(int level)> levelSelected)
        : progress_(progress), rooms_(std::move(rooms)), levelSelected_(std::move(levelSelected)) {}

    /// Sets the screen up, on the page where it was left.
    void enter(Clip& root);
    /// Null for a level that has no room.
    const rooms::RoomPlan* roomOf(int level) const;

private:
    bool isOpen(int level) const { return level <= progress_.selectCnt && roomOf(level); }
    /// The strip's x on this page.
    double aa() const;
    void bigf(Clip& root);
    void nextfunction(Clip& root) { turnPage(root, -1); }
    void prevlevelfun(Clip& root) { turnPage(root, +1); }
    void turnPage(Clip& root, int by);
    void showPage(const Clip& root) const;
    void hangPicture(const Clip& tile) const;

    const Progress& progress_;
    std::vector<const rooms::RoomPlan*> rooms_;
    std::function<void(int)> levelSelected_;
    int cc_ = 0;  ///< the page, from 0
};

}  // namespace doors::shell
