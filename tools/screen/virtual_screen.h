// An X display of its own, without a window manager: its picture, its mouse and its keyboard.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "tools/screen/process.h"

namespace doors {

class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    ~VirtualScreen();

    /// The command that runs the game on this screen, with its data in that folder and that SDL audio driver.
    std::vector<std::string> command(const std::string& program, const std::filesystem::path& dataFolder,
                                     const std::string& audioDriver) const;

    /// 0xRRGGBB, row by row.
    std::vector<std::uint32_t> picture() const;
    /// Whether anything has been painted in the middle of it yet.
    bool lit() const;

    void click(Point onStage) const;
    /// By its X name, such as "Escape".
    void pressKey(const std::string& key) const;

private:
    struct Connection;

    void xdotool(std::vector<std::string> arguments) const;

    int width_;
    int height_;
    std::optional<Process> server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace doors
