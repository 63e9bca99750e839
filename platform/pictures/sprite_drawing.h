// Draws the sprites that the entries of a display list need, on several threads.
#pragma once

#include <memory>
#include <span>

#include "platform/pictures/display_list.h"
#include "platform/pictures/workers.h"

namespace doors::platform {

/// A blank sprite, and the entry of a display list whose look it is to get.
struct Commission {
    const Entry* entry = nullptr;
    std::shared_ptr<Sprite> sprite;
};

/// In the order of their list. The members of a glow must hold their sprites, be they still blank.
void drawSprites(std::span<const Commission> commissions, Workers& workers);

}  // namespace doors::platform
