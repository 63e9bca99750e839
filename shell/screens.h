// The labels of the root clip's frames. Frames 1 and 2, the loading screen, have none.
#pragma once

#include <string_view>

namespace doors::shell::screens {

inline constexpr std::string_view playPage = "playPage";      ///< the title menu
inline constexpr std::string_view levelpage = "levelpage";    ///< the level select
inline constexpr std::string_view addlevel = "addlevel";      ///< a room is played
inline constexpr std::string_view escapepage = "escapepage";  ///< the score of one of levels 1 to 12
inline constexpr std::string_view scorepage = "scorepage";    ///< the totals, after level 13
inline constexpr std::string_view compage = "compage";        ///< the closing screen

}  // namespace doors::shell::screens
