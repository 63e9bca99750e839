// The clips that lead out of the game: link buttons, promo buttons and the more-games panel.
#pragma once

#include "stage/clip.h"
#include "stage/device.h"

namespace doors::shell {

/// Makes a button open one of the addresses of the settings.
void makeLink(Clip& button, Device& device, std::string_view address, Input input = Input::click);

/// The behaviour of the more-games panel, a promo button or the blink clip. Empty for any other class.
Behaviour storeLinkBehaviour(std::string_view className, Device& device);

}  // namespace doors::shell
