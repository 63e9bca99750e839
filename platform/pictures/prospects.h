// What the next pictures are likely to need.
#pragma once

#include <vector>

#include "platform/pictures/projection.h"
#include "platform/pictures/svg_shape.h"
#include "stage/stage.h"

namespace doors::platform {

/// A shape that is not shown now, and how it will lie when it is.
struct Prospect {
    const SvgShape* shape = nullptr;
    Projection view;
};

using Prospects = std::vector<Prospect>;

/// The clips that are out of sight, such as panels, and then the other frames of those in sight: the likeliest come
/// last. Labelled frames are left out. Those are screens and views, and too many to keep.
Prospects prospectsOf(const Stage& stage, const PixelBox& screen);

}  // namespace doors::platform
