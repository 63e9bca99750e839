// The game's window: a plain surface that takes the painter's pixels.
#pragma once

#include <chrono>
#include <memory>

#include "platform/pictures/painter.h"
#include "stage/stage.h"

struct SDL_Cursor;
struct SDL_Window;

namespace doors::platform {

class Window {
public:
    /// Starts SDL and opens a window as large as the screen. Throws std::runtime_error if there is no display.
    explicit Window(const char* title);

    /// Takes effect once a picture has been shown, because SDL waits a while for the window manager's answer.
    void enterFullScreen() { fullScreenWanted_ = true; }
    /// Paints and shows what has changed, and sets the cursor. False if nothing had.
    bool show(const Stage& stage);
    /// One short step of preparing later pictures. False if none is left.
    bool drawAhead(const Stage& stage) { return painter_.drawAhead(stage); }
    /// The window has lost its pixels: the next show() sends them all.
    void invalidate() { invalid_ = true; }

    /// In the units of mouse events, which need not be pixels.
    Point size() const;
    /// The time between two pictures of the screen.
    std::chrono::nanoseconds refreshPeriod() const;

private:
    /// SDL itself, from start to end.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool present(const Stage& stage);
    void showHand(bool hand);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand_;
    Painter painter_{1, 1};
    bool invalid_ = true;
    bool handShown_ = false;
    bool fullScreenWanted_ = false;
};

}  // namespace doors::platform
