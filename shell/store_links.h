// What leads out of the game: the store's pages, promo buttons and the more-games panel.
#pragma once

#include "stage/clip.h"
#include "stage/device.h"

namespace doors::shell {

/// Opens the game's own page in the store.
void rateFun(Device& device);
/// Opens the maker's page in the store.
void tryFun(Device& device);

/// The behaviour of the more-games panel, a promo button or the blink clip. Empty for any other class.
Behaviour storeLinkBehaviour(std::string_view className, Device& device);

}  // namespace doors::shell
