// Parts that follow the pointer: by position (Clip::startDrag) or by angle.
#pragma once

#include "stage/clip.h"

namespace doors::rooms {

/// From now on the part hears every move of the pointer, wherever it is, until it is released or let go.
void followPointer(Clip& part, Handler onMove, Handler onRelease);

/// Ends that, and the part's drag, without a release.
void letGo(Clip& part);

/// Turns the part to the pointer's direction from the origin of `centre`, in whole degrees, plus an offset.
void turnTowardsPointer(Clip& part, const Clip& centre, double offsetDegrees);

}  // namespace doors::rooms
