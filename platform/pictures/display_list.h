// What the stage shows, as a flat list in screen pixels that can be compared with the one before.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/pictures/projection.h"
#include "platform/pictures/sprite.h"
#include "platform/pictures/svg_shape.h"
#include "stage/stage.h"

namespace doors::platform {

/// The members that follow it, painted together and then cut to a turned mask or made translucent as one.
struct Group {
    std::optional<Box> mask;
};

struct Entry {
    /// A glow, like a group, is followed by its members: the entries that give it its outline.
    std::variant<const SvgShape*, const TextField*, Line, Glow, Group> what;
    std::size_t members = 0;
    Matrix matrix;   ///< from its own coordinates to the pixels of `place`
    PixelBox place;  ///< where its sprite lies on the screen
    PixelBox seen;   ///< the part of `place` that the screen and upright masks leave
    double alpha = 1;
    /// Entries with the same look have the same pixels, wherever they lie.
    std::uint64_t look = 0;
    std::shared_ptr<const Sprite> sprite;  ///< filled in when it is painted
};

/// Back to front. `what` points into the stage, and is good only until that changes.
using DisplayList = std::vector<Entry>;

DisplayList displayListOf(const Stage& stage, const PixelBox& screen);
/// Of one shape alone. If it lies off the screen, then as it will be once it has slid in.
DisplayList displayListOf(const SvgShape& shape, const Projection& view, const PixelBox& screen);

/// Around all pixels that may differ between the two.
PixelBox damageBetween(const DisplayList& before, const DisplayList& after);

}  // namespace doors::platform
