// Lays the bitmaps of a display list over each other.
#pragma once

#include <span>

#include "platform/pictures/display_list.h"

namespace doors::platform {

/// Paints `area` of the screen on a canvas whose corner is that area's.
void composite(const Canvas& canvas, const PixelBox& area, std::span<const Entry> entries);

/// The same on a black ground, starting at the topmost entry that hides all below it.
void compositeOnBlack(const Canvas& canvas, const PixelBox& area, std::span<const Entry> entries);

}  // namespace doors::platform
