// The pictures, language tables and music that are built into the program.
#pragma once

#include <span>
#include <string_view>

namespace doors {

struct File {
    std::string_view
        path;  ///< below assets/, such as "level1/room.svg"; the language tables are "lang/EN.txt" and so on
    std::string_view bytes;
};

/// Sorted by path.
std::span<const File> builtInFiles();

}  // namespace doors
