// The glows that several rooms share.
#pragma once

#include "stage/clip.h"

namespace doors::rooms {

/// The selection's highlight in most rooms, and the glow of buttons and running lights.
inline constexpr Glow whiteGlow{0xFFFFFF, 7, 7, 7, 7, 7};
/// A picked token or dial, and the selected icon in rooms with the pair glow.
inline constexpr Glow thinGlow{0xFFFFFF, 1, 5, 5, 4, 4};
/// A picked tile.
inline constexpr Glow softGlow{0xFFFFFF, 1, 10, 10, 3, 3};

}  // namespace doors::rooms
