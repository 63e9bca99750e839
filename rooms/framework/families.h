// The families of puzzle widgets. Each word makes a widget on the scene's clip: as its class, or in a frame's script.
// Pieces and controls are the parts `prefix`1, `prefix`2 and so on; a prefix may be a path ("puz.s").
// The eighth family, parts that follow the pointer, is in pointer_drag.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/puzzle.h"

namespace doors::rooms {

/// A press turns a dial to its next frame, and from the last to the first.
struct DialLock {
    struct Arrows {
        std::string up;
        std::string down;
    };

    std::string dials = "s";
    std::vector<int> answer;
    /// If given, one pair for each dial: they turn it instead, and show its frame too.
    std::vector<Arrows> arrows;
};
Action dialLock(const DialLock& lock, const Solving& solving);

/// A first press picks a tile, and a second one exchanges the two tiles' frames.
struct TileSwap {
    enum class Start { shuffled, asShown };
    enum class Test { afterEveryPress, afterSecondPress, afterExchange };
    /// A button that exchanges two fixed tiles. It goes on answering after the solve.
    struct Shortcut {
        std::string button;
        int first = 0;
        int second = 0;
    };

    std::string tiles = "s";
    std::vector<int> goal;
    /// For a fixed start, deal() the frames first.
    Start start = Start::shuffled;
    Test test = Test::afterEveryPress;
    /// For each tile, those it may be exchanged with. Without a table, any.
    std::vector<std::vector<int>> neighbours;
    std::optional<Glow> pickMark;
    Condition exchangesWhile;
    std::vector<Shortcut> shortcuts;
};
Action tileSwap(const TileSwap& board, const Solving& solving);
/// The frames 1 to `count`, as a goal.
std::vector<int> inOrder(int count);
/// A neighbour table of closed rings of that many tiles each, with spokes from each ring to the next or without.
std::vector<std::vector<int>> rings(int count, int tilesEach, bool spokes = false);

/// Three by three cells, of which the one on frame 1 is blank. A press slides a cell into the blank beside it.
struct SlidingPuzzle {
    std::string cells = "s";
    std::vector<int> start;
    std::vector<int> goal;
};
Action slidingPuzzle(const SlidingPuzzle& board, const Solving& solving);

/// Each button toggles its set of lights between frame 1 and frame 2. The goal is all on.
struct LightSwitches {
    std::string buttons = "b";
    std::string lights = "l";
    int lightCount = 0;
    std::vector<std::vector<int>> toggles;
};
Action lightSwitches(const LightSwitches& board, const Solving& solving);

/// At a button's press, each piece of its cycle takes the frame of the next one, and the last that of the first.
struct RotationPuzzle {
    std::string buttons = "s";
    std::string pieces = "l";
    std::vector<std::vector<int>> cycles;
    std::vector<int> start;
    std::vector<int> goal;
};
Action rotationPuzzle(const RotationPuzzle& board, const Solving& solving);

/// Buttons to press in an order. A pressed button shows `litFrame`; frame 1 is dark.
struct SequencePuzzle {
    enum class WrongPress {
        ignored,
        resets,           ///< all go dark
        resetsAndStays,   ///< all but the pressed one go dark; so they do at the order's first press
        resetsAndReplays  ///< all go dark, and the order is shown again
    };
    /// The order is shown first, one light every 1500 ms.
    struct Show {
        /// It glows while it waits, and shows frame 2 at its press. Without one, any button starts the show.
        std::string startButton;
        /// Between the last light and the first answer.
        std::optional<Millis> answerAfter;
    };

    std::string buttons = "s";
    int count = 0;
    /// Without one, it is drawn anew for each show.
    std::vector<int> order;
    int litFrame = 2;
    WrongPress wrongPress = WrongPress::resets;
    /// For each button, the others that light with it when it is pressed in its turn.
    std::vector<std::vector<int>> alsoLit;
    std::optional<Show> show;
};
Action sequencePuzzle(const SequencePuzzle& board, const Solving& solving);

/// Digit keys, a display and a clear key. The gate is read when the code has been typed, and again at Enter.
struct Keypad {
    std::string keys = "n";
    int lowestDigit = 0;
    std::string display;
    std::string clearKey;
    /// Without one, typing the code solves it.
    std::string enterKey;
    /// With an enter key: the flag that remembers that the code has been typed.
    std::string acceptedFlag;
    std::string code;
    int maxDigits = 0;
    /// A press that the full display no longer takes tries the code too, so a code typed before its gate opened is
    /// taken at any further press. Otherwise it must be cleared and typed again.
    bool triesWhenFull = false;
};
Action keypad(const Keypad& pad, const Solving& solving);

}  // namespace doors::rooms
