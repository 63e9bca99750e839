// The built-in settings: names, advertising units and every address that the game opens.
#pragma once

#include <array>
#include <string_view>

#include "shell/progress.h"

namespace doors::shell::settings {

// The constants in this header are views of string literals, which last for the whole run, so a
// view may be copied and kept without owning anything. Being inline, each has a single definition
// however many source files include the header.
inline constexpr std::string_view storeName = "Orrisk";
inline constexpr std::string_view bgSound = "music/bgSound.ogg";

inline constexpr std::string_view bannerID = "thirteen-doors/banner";
inline constexpr std::string_view fullID = "thirteen-doors/interstitial";

// Opened by rateFun(). It goes to the device just as it stands here, so it has to be a complete
// address, scheme included.
inline constexpr std::string_view gamePage = "https://store.example.com/games/thirteen-doors";
// Opened by tryFun(). The maker's id is spelled out both here and in makerSearch, so a change of
// id has to be made in both.
inline constexpr std::string_view makerPage = "https://store.example.com/makers/thirteen-doors-studio";
// Opened by the button on a promo clip. The id is a query value here, so a character with a
// meaning in queries, such as an ampersand, would have to be percent-encoded.
inline constexpr std::string_view makerSearch = "https://store.example.com/search?maker=thirteen-doors-studio";
// Opened by a click on the other promo clip. It is no entry of linkArray, so another game can be
// promoted by changing this line alone.
inline constexpr std::string_view promotedGame = "https://store.example.com/games/the-cosy-parlour";

/// The videos of levels 1 to 13.
inline constexpr std::array<std::string_view, levelCount> walkthroughs{
    "https://video.example.com/thirteen-doors/level-1",  "https://video.example.com/thirteen-doors/level-2",
    "https://video.example.com/thirteen-doors/level-3",  "https://video.example.com/thirteen-doors/level-4",
    "https://video.example.com/thirteen-doors/level-5",  "https://video.example.com/thirteen-doors/level-6",
    "https://video.example.com/thirteen-doors/level-7",  "https://video.example.com/thirteen-doors/level-8",
    "https://video.example.com/thirteen-doors/level-9",  "https://video.example.com/thirteen-doors/level-10",
    "https://video.example.com/thirteen-doors/level-11", "https://video.example.com/thirteen-doors/level-12",
    "https://video.example.com/thirteen-doors/level-13",
};

/// The maker's other games: links 1 to 17 of the more-games panel.
inline constexpr std::array<std::string_view, 17> linkArray{
    "https://store.example.com/games/moonlit-manor",    "https://store.example.com/games/harbour-lights",
    "https://store.example.com/games/the-lost-crown",   "https://store.example.com/games/pine-cabin",
    "https://store.example.com/games/desert-tomb",      "https://store.example.com/games/star-station",
    "https://store.example.com/games/frozen-lodge",     "https://store.example.com/games/the-jewel-vault",
    "https://store.example.com/games/dragon-forge",     "https://store.example.com/games/clock-tower",
    "https://store.example.com/games/haunted-attic",    "https://store.example.com/games/castle-keep",
    "https://store.example.com/games/sunken-ship",      "https://store.example.com/games/mushroom-hollow",
    "https://store.example.com/games/the-last-letter",  "https://store.example.com/games/alchemists-cellar",
    "https://store.example.com/games/captains-compass",
};

}  // namespace doors::shell::settings
