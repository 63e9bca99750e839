// Lays the sprites of a display list over each other.
#pragma once

#include <span>

#include "platform/pictures/display_list.h"

namespace doors::platform {

/// A new bitmap of that area of the screen, clear where the entries leave it so.
Bitmap composite(const PixelBox& area, std::span<const Entry> entries);

/// Repaints an area of the screen on a black ground, starting at the topmost entry that hides all below it.
void repaint(Bitmap& screen, const PixelBox& area, std::span<const Entry> entries);

}  // namespace doors::platform
