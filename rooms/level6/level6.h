// The detective's office: a picture leads to the clock's face, a flip-book and a neon sign open the filing cabinet,
// and a fingerprint lifted from the mirror opens the door.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level6 {

enum Item {
    album = 1,
    sketch = 2,
    clockFace = 3,
    deskKey = 4,
    binoculars = 5,
    redBox = 6,
    crank = 7,
    redKey = 8,
    binderClip = 9,
    packet = 10,
    powderBrush = 11,
    tin = 12,
    carton = 13,
    tapeDispenser = 14,
    codeBook = 15,
    photos = 16,
    tapeStrip = 17,
    liftedPrint = 18,
};

const RoomPlan& plan();

Inventory inventory();
Examining examining();
/// What the clips in the room's views and panels do.
Classes classes();
/// On the main view: the clock's case stands open and leads to its close-up.
Action openClock();
/// On the main view: draws the picture's next start position, which its close-up deals.
Action shufflePicture();
/// The picture's tiles, which start from that position.
Action pictureTiles();

}  // namespace doors::rooms::level6
