// The mouse and the fingers, made into the stage's one pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "stage/stage.h"

union SDL_Event;

namespace doors::platform {

/// Whichever presses first, the left button or a finger, is the pointer until it lifts.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// Ignores events of other kinds. The window's size is in the units of mouse events.
    void handle(const SDL_Event& event, Point windowSize);
    /// For a window that loses the focus, and may never hear of the lifting.
    void letGo() { holder_.reset(); }

private:
    /// A touch screen and a finger on it.
    using Source = std::pair<std::int64_t, std::int64_t>;
    static constexpr Source mouse{-1, -1};

    void down(Source source, Point at);
    void move(Source source, Point to);
    void up(Source source, Point at);

    Stage& stage_;
    std::optional<Source> holder_;
};

}  // namespace doors::platform
