// The lacquer bedroom: three flowers open the chest, its notebook the mirror, and the mirror's card the bed's drawer.
// From there one tool leads to the next, until an oily rag frees the window behind the cupboard's leaves.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level4 {

enum Item {
    vase = 1,
    coffeeCup = 2,
    hammer = 3,
    shard = 4,
    trowel = 5,
    tin = 6,
    doll = 7,
    jadeKey = 8,
    cupOfSand = 9,
    oilLamp = 10,
    spoon = 11,
    screwdriver = 12,
    flowers = 13,  ///< gathered from the pick-ups 13, 14 and 15
    notebook = 16,
    card = 17,
    doorHandle = 18,
    oilBottle = 19,
    oilyRag = 20,
    bundle = 21,
    dryRag = 22,
};

const RoomPlan& plan();

MainView mainView();
std::vector<CloseUp> closeUps();
/// What the clips in the room's views and panels do.
Classes classes();

}  // namespace doors::rooms::level4
