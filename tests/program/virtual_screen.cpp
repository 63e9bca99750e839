/*
 * Runs Xvfb as a child process and reaches it in two ways: the picture is read over an Xlib
 * connection, while clicks and keys go through an xdotool process started for each. The
 * constructor must learn the display's name from Xvfb before it can connect, and the same name
 * later tells xdotool where to act.
 */
#include "virtual_screen.h"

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

VirtualScreen::VirtualScreen() : connection_(std::make_unique<Connection>()) {
    // Xvfb finds a free display, and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [reading, writing] = ends;
    const std::string size = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(writing), "-screen", "0", size,
                                             "-nolisten", "tcp", "-nocursor"});
    // With this copy of the writing end open, the loop below would wait forever if Xvfb ended
    // without a word.
    close(writing);
    name_ = ":";
    // Reads up to the line's end: "99" and a newline give ":99". If nothing comes, the name stays
    // ":" and the check after XOpenDisplay throws.
    for (char digit = 0; read(reading, &digit, 1) == 1 && digit != '\n';) name_ += digit;
    close(reading);

    connection_->display.reset(XOpenDisplay(name_.c_str()));
    if (!connection_->display) throw std::runtime_error("cannot start Xvfb");
}

// Defaulted here because unique_ptr needs the complete Connection to delete it. Members go in
// reverse order, so the connection closes before the server's Process is destroyed.
VirtualScreen::~VirtualScreen() = default;

std::vector<std::uint32_t> VirtualScreen::picture() const {
    Display* display = connection_->display.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
    return pixels;
}

void VirtualScreen::click(Point onStage) const {
    xdotool({"mousemove", std::to_string(std::lround(onStage.x * width / stageBox.width)),
             std::to_string(std::lround(onStage.y * height / stageBox.height)), "click", "1"});
}

void VirtualScreen::pressKey(const std::string& key) const {
    xdotool({"key", "--delay", "0", key});
}

void VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    // DISPLAY is set for this one child; the environment of the tests stays as it was.
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    if (Process(arguments).exitStatus() != 0) throw std::runtime_error("xdotool has failed");
}

}  // namespace doors
