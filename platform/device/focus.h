// Whether the game has the focus.
#pragma once

#include "stage/stage.h"

namespace doors::platform {

/// The game has the focus while its window has it and nothing covers it. The stage hears only of changes.
class Focus {
public:
    explicit Focus(Stage& stage) : stage_(stage) {}

    void setWindowFocused(bool focused) { change(windowFocused_, focused); }
    void setCovered(bool covered) { change(covered_, covered); }

private:
    bool held() const { return windowFocused_ && !covered_; }
    void change(bool& cause, bool value) {
        const bool before = held();
        cause = value;
        if (held() != before) stage_.setFocus(held());
    }

    Stage& stage_;
    bool windowFocused_ = true;
    bool covered_ = false;
};

}  // namespace doors::platform
