/*
 * Runs programs on an X display without a monitor, and looks at and touches what they show. The
 * constructor starts Xvfb and connects to it. command() builds a command line that sends a program
 * to that display, picture() and lit() read the root window through the connection, and clicks and
 * keys go through xdotool. All of them rely on the display's name, which the constructor learns
 * from Xvfb.
 */
#include "tools/screen/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace doors {

struct VirtualScreen::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{nullptr, XCloseDisplay};
};

VirtualScreen::VirtualScreen(int width, int height)
    : width_(width), height_(height), connection_(std::make_unique<Connection>()) {
    // Xvfb finds a free display, and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    // Both ends stay open across fork and exec, so Xvfb can write to the descriptor whose number
    // it is given.
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [reading, writing] = ends;
    const std::string size = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(writing), "-screen", "0", size,
                                             "-nolisten", "tcp", "-nocursor"});
    // With this copy left open, the loop below would wait for ever if Xvfb ended without writing.
    close(writing);
    name_ = ":";
    // "99" and a newline make the name ":99".
    for (char digit = 0; read(reading, &digit, 1) == 1 && digit != '\n';) name_ += digit;
    close(reading);

    connection_->display.reset(XOpenDisplay(name_.c_str()));
    if (!connection_->display) throw std::runtime_error("cannot start Xvfb");
}

// Defined here because deleting connection_ needs the complete Connection.
VirtualScreen::~VirtualScreen() = default;

std::vector<std::string> VirtualScreen::command(const std::string& program, const std::filesystem::path& dataFolder,
                                                const std::string& audioDriver) const {
    return {"env",
            "--chdir=" + dataFolder.string(),
            "DISPLAY=" + name_,
            "XDG_DATA_HOME=" + dataFolder.string(),
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=" + audioDriver,
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            program};
}

std::vector<std::uint32_t> VirtualScreen::picture() const {
    Display* display = connection_->display.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, width_, height_, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height_; ++y) {
        // Pixels go row by row, so (x, y) is at y * width_ + x: on a screen 100 wide, (5, 2) is at
        // 205.
        for (int x = 0; x < width_; ++x) pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
    return pixels;
}

bool VirtualScreen::lit() const {
    Display* display = connection_->display.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), width_ / 2, height_ / 2, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the 24 bits of colour and drops whatever lies above them.
    const bool black = (XGetPixel(image, 0, 0) & 0xFFFFFFU) == 0;
    XDestroyImage(image);
    return !black;
}

void VirtualScreen::click(Point onStage) const {
    // Stage units become screen pixels: on a screen half as wide as the stage, x = 200 is clicked
    // at 100.
    xdotool({"mousemove", std::to_string(std::lround(onStage.x * width_ / stageBox.width)),
             std::to_string(std::lround(onStage.y * height_ / stageBox.height)), "click", "1"});
}

void VirtualScreen::pressKey(const std::string& key) const {
    xdotool({"key", "--delay", "0", key});
}

void VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    // A run that outlasts the wait or is killed by a signal has no status, which also differs from
    // 0 and throws.
    if (Process(arguments).exitStatus() != 0) throw std::runtime_error("xdotool has failed");
}

}  // namespace doors
