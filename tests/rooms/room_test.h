// The fixture of a room's own tests: a game that stands in that room, and a player for it.
#pragma once

#include <gtest/gtest.h>

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

template <int level>
class RoomTest : public testing::Test {
protected:
    std::string_view view() const { return player.room().view(); }
    const std::vector<int>& bar() const { return player.room().bar().items(); }

    HeadlessGame game;
    Player player{game, level};
};

}  // namespace doors::walkthroughs
