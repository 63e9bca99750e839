/*
 * Binds a part's move and release handlers for the pointer, and ends a follow through letGo
 * whether the pointer is released or the owner calls it off.
 */
#include "rooms/framework/pointer_drag.h"

#include <cmath>

namespace doors::rooms {

void followPointer(Clip& part, Handler onMove, Handler onRelease) {
    part.on(Input::moveAnywhere, std::move(onMove));
    part.on(Input::releaseAnywhere, [&part, released = std::move(onRelease)] {
        letGo(part);
        if (released) released();
    });
}

void letGo(Clip& part) {
    part.stopDrag();
    part.off(Input::moveAnywhere);
    part.off(Input::releaseAnywhere);
}

void turnTowardsPointer(Clip& part, const Clip& centre, double offsetDegrees) {
    // Halves round up, so 44.5 gives 45 and -44.5 gives -44; the offset is added afterwards and
    // keeps its fraction.
    part.setRotation(std::floor(directionOf(centre.pointer()) + 0.5) + offsetDegrees);
}

}  // namespace doors::rooms
