// The sewing parlour: sixteen pieces make a picture, whose case holds what the lamp and the letter board lack. From
// their code on, each lock holds the clue to the next, and the last one the key.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level10 {

enum Item {
    casket = 1,
    firstPiece = 2,  ///< the picture's bottom right corner
    lastPiece = 17,  ///< its top left corner
    knob = 19,
    bulb = 20,
    letterTiles = 21,
    card = 23,
    cloth = 24,
    patternSheet = 25,
    doorKey = 26,
};

/// The picture board has a place for each piece. They are the use targets 1 to 16.
constexpr int boardPlaces = lastPiece - firstPiece + 1;

const RoomPlan& plan();

MainView mainView();
std::vector<CloseUp> closeUps();
/// What the clips in the room's views and panels do.
Classes classes();

/// Shows the pieces on the parts `prefix`1 to `prefix`16, where they were first put.
Action placedPieces(const std::string& prefix);
/// The knob and all four tiles are on the letter board.
Condition letterBoardFull();

}  // namespace doors::rooms::level10
