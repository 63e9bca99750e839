// Where the game keeps its files on this machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace doors::platform {

/// `$XDG_DATA_HOME/<game>`, else `<home>/.local/share/<game>`, where the home folder is `$HOME`, else the user's in
/// the user database. A path that is not absolute counts as unset. None if there is no home folder.
std::optional<std::filesystem::path> dataFolder(std::string_view game);

}  // namespace doors::platform
