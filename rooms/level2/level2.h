// The terraced house: a living room and a hall. The front door has an electric lock, a card taped over its keyhole
// and a keypad, whose code is half in a book and half on a cloth.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level2 {

enum Item {
    cup = 1,
    bowl = 2,
    waterBottle = 3,
    cloth = 4,
    book = 5,
    kettle = 6,
    spoon = 7,
    parcel = 8,
    pencil = 9,
    sachet = 10,
    brassKey = 11,
    handbag = 12,
    redKey = 13,
    snapshot = 14,
    craftKnife = 15,
    doorKnob = 16,
    greenKey = 17,
    steelKey = 18,
    card = 19,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

/// A wall's own copy of a clip leaves the bar's highlights alone.
enum class Seen { closeUp, onWall };

Action yellowBoxDial();
Action safeKeypad();
Action powerSwitches();
Action doorKeypad();
Action frontDoor(Seen seen, const Condition& lockNeeds = {});

}  // namespace doors::rooms::level2
