// The answer to playtest's `state`.
#pragma once

#include <string>

#include "tools/headless/headless_game.h"

namespace doors::playtest {

/// One line of JSON: the screen, the room, what the device was asked, and every clip in sight.
std::string stateOf(HeadlessGame& game);

}  // namespace doors::playtest
