// Text fields, shaped and set by Pango.
#pragma once

#include "platform/pictures/bitmap.h"
#include "stage/symbol.h"

namespace doors::platform {

/// Draws in the field's own coordinates.
void drawText(const Canvas& canvas, const TextField& field);

/// All that drawText() may touch: tall accents and overhanging letters reach a little beyond the field's box.
Box reachOf(const TextField& field);

}  // namespace doors::platform
