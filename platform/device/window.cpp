/*
 * Starts SDL's video, opens a borderless window over the first display and copies the painter's
 * pixels into its surface. Each show() paints the stage, sends only the damaged part unless the
 * window was invalidated, then updates the cursor and carries out a pending wish for full screen.
 * SDL's lifetime is tied to a member, so it encloses those of the window and the cursor.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace doors::platform {

namespace {

using namespace std::string_literals;

/// The game takes no text, so Xlib is spared reading its table of composed characters, which takes some 15 ms.
bool startVideo() {
    constexpr const char* table = "XCOMPOSEFILE";
    // A value that the user has set is left alone, and is not removed below either.
    const bool overridden = !std::getenv(table) && setenv(table, "/dev/null", 0) == 0;
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (overridden) unsetenv(table);  // a browser that the game starts would inherit it
    return started;
}

SDL_Window* openWindow(const char* title) {
    // The stage's own size is the fallback if SDL cannot tell the display's bounds.
    SDL_Rect screen{0, 0, static_cast<int>(stageBox.width), static_cast<int>(stageBox.height)};
    SDL_GetDisplayBounds(0, &screen);
    SDL_Window* window = SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h,
                                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error("cannot open a window: "s + SDL_GetError());
    return window;
}

void copyPixels(const Painter& painter, const SDL_Rect& part, SDL_Surface& surface) {
    constexpr std::ptrdiff_t bytesPerPixel = 4;
    const std::ptrdiff_t x = part.x;
    const std::ptrdiff_t y = part.y;
    // Both sides start at the same pixel but count bytes on their own terms, since pitch and pixel
    // size may differ. For x = 10 and y = 2 the source begins 2 strides and 40 bytes in.
    const auto* from = painter.pixels() + y * painter.stride() + x * bytesPerPixel;
    auto* to = static_cast<std::byte*>(surface.pixels) + y * surface.pitch + x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_XRGB8888, from, painter.stride(), surface.format->format, to,
                      surface.pitch);
}

}  // namespace

Window::Video::Video() {
    // The hints come before startVideo(), because SDL reads such settings while its video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the game asks to keep awake
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back to drivers that show nothing. SDL_VIDEODRIVER overrides this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    const std::string_view driver = startVideo() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // The destructor does not run for a constructor that throws, so SDL has to be ended by
        // hand here.
        SDL_Quit();
        throw std::runtime_error("no display: start the game from a graphical desktop");
    }
    // X11 takes pixels as they are. Going through OpenGL would cost start-up time and much memory.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

// The Video member is declared first, so SDL is running before openWindow() is called, and ends
// only after the cursor and the window are destroyed.
Window::Window(const char* title) : window_(openWindow(title), SDL_DestroyWindow), hand_(nullptr, SDL_FreeCursor) {}

bool Window::show(const Stage& stage) {
    const bool changed = present(stage);
    showHand(stage.showsHandCursor());
    if (std::exchange(fullScreenWanted_, false)) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    return changed;
}

bool Window::present(const Stage& stage) {
    // Asked for anew at each picture, because SDL replaces the surface when the window changes
    // size. The painter then follows its measures.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) throw std::runtime_error("cannot draw in the window: "s + SDL_GetError());
    painter_.resize(surface->w, surface->h);

    const PixelBox damage = painter_.paint(stage);
    if (damage.empty() && !invalid_) return false;
    // An invalidated window gets the whole surface even if the stage is unchanged. The flag starts
    // out true, so the first picture is sent in full.
    const SDL_Rect part = std::exchange(invalid_, false) ? SDL_Rect{0, 0, surface->w, surface->h}
                                                         : SDL_Rect{damage.x, damage.y, damage.width, damage.height};
    copyPixels(painter_, part, *surface);
    SDL_UpdateWindowSurfaceRects(window_.get(), &part, 1);
    return true;
}

void Window::showHand(bool hand) {
    if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    // SDL hears only of changes: the exchange stores the new state and compares the old one with
    // it.
    if (std::exchange(handShown_, hand) != hand) SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::chrono::nanoseconds Window::refreshPeriod() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // A rate of 0 means that SDL does not know it, and the zeroed mode gives the same if the query
    // fails. At 60 the whole-number division yields 16,666,666 ns.
    return std::chrono::nanoseconds(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate);
}

}  // namespace doors::platform
