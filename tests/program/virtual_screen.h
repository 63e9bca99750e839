// An X display of its own, without a window manager: its picture, its mouse and its keyboard.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "stage/geometry.h"

namespace doors {

class VirtualScreen {
public:
    /// Not the stage's proportions, so that the stretching is tried too.
    static constexpr int width = 1024;
    static constexpr int height = 768;

    VirtualScreen();
    ~VirtualScreen();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }
    /// 0xRRGGBB, row by row.
    std::vector<std::uint32_t> picture() const;

    void click(Point onStage) const;
    /// By its X name, such as "Escape".
    void pressKey(const std::string& key) const;

private:
    struct Connection;

    void xdotool(std::vector<std::string> arguments) const;

    std::optional<Process> server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace doors
