/*
 * Works out a game's data folder from the environment, then from the user database; it only builds
 * the path and creates nothing.
 */
#include "platform/store/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace doors::platform {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> absolute(const char* path) {
    if (path && fs::path(path).is_absolute()) return path;
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> dataFolder(std::string_view game) {
    if (const auto chosen = absolute(std::getenv("XDG_DATA_HOME"))) return *chosen / game;
    auto home = absolute(std::getenv("HOME"));
    if (!home) {
        const passwd* user = getpwuid(getuid());
        // A user id without an entry gives null, which absolute() turns into no home.
        home = absolute(user ? user->pw_dir : nullptr);
    }
    if (!home) return std::nullopt;
    return *home / ".local/share" / game;
}

}  // namespace doors::platform
