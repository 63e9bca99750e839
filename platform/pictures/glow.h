// The outer glow of a clip. Its blur is given in pixels here.
#pragma once

#include "platform/pictures/bitmap.h"
#include "stage/clip.h"

namespace doors::platform {

/// The box that the glow of something in `box` lights.
PixelBox reachOf(const Glow& glow, const PixelBox& box);

/// Replaces a picture by its glow.
void turnIntoGlow(Bitmap& bitmap, const Glow& glow);

}  // namespace doors::platform
