/*
 * Describes the game as it stands in one line of JSON. stateOf walks the clips from the root with
 * listParts, which asks boxOnStage whether a clip is in sight and describe for its entry. Outside
 * a room, the room's own entries stay in the answer with null, empty or zero values, so a reader
 * finds the same keys on each screen.
 */
#include "tools/playtest/state.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace doors::playtest {

namespace {

using Json = nlohmann::ordered_json;

// To a thousandth, and without a fraction where it has none.
Json number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // 0.12345 becomes 0.123, while 12.0004 rounds to 12 and is written as a whole number.
    return rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json place(Point point) {
    return {number(point.x), number(point.y)};
}

Json textOrNull(std::string_view text) {
    return text.empty() ? Json() : Json(text);
}

Json describe(const Clip& clip, const Box& box) {
    // HeadlessGame::tap makes the same search, so a null point here means that a tap by this path
    // would throw.
    const auto point = clip.stage().pointReaching(clip);
    return {
        {"path", clip.path()},
        {"frame", clip.frame()},
        {"box", {number(box.x), number(box.y), number(box.width), number(box.height)}},
        {"origin", place(clip.toStage({}))},
        {"point", point ? place(*point) : Json()},
        {"text", clip.field() ? Json(clip.text()) : Json()},
        {"glow", clip.glow().has_value()},
        {"alpha", number(clip.alpha())},
    };
}

// A clip that shows nothing on its frame is a point at its origin.
std::optional<Box> boxOnStage(const Clip& clip) {
    // The origin counts only for an empty box; one that has a size but lies off the stage is out
    // of sight at once.
    if (const Box box = clip.box(); !box.empty()) return box.overlaps(stageBox) ? std::optional(box) : std::nullopt;
    const Point origin = clip.toStage({});
    return stageBox.contains(origin) ? std::optional(Box{origin.x, origin.y, 0, 0}) : std::nullopt;
}

// Back to front. An unnamed clip has no path of its own, so only its parts are listed.
void listParts(const Clip& holder, Json& clips) {
    for (const Clip::Layer& layer : holder.layers()) {
        if (!layer.clip || !layer.clip->visible()) continue;
        const auto box = boxOnStage(*layer.clip);
        if (!layer.clip->name().empty() && box) clips.push_back(describe(*layer.clip, *box));
        // The parts are visited even if their holder is not listed, since they may be in sight
        // when it is not.
        listParts(*layer.clip, clips);
    }
}

Json flagsOf(rooms::Room& room) {
    // Made an object from the start, so that a room without flags gives {} and not null.
    Json flags = Json::object();
    for (const auto& flag : room.flags().all()) {
        flags[flag.name] = flag.counter ? Json(flag.value) : Json(flag.value != 0);
    }
    return flags;
}

}  // namespace

std::string stateOf(HeadlessGame& game) {
    rooms::Room* room = game.room();
    Json clips = Json::array();
    listParts(game.stage().root(), clips);
    const Json state{
        {"screen", textOrNull(game.screen())},
        {"level", game.shell().lev()},
        {"view", room ? textOrNull(room->view()) : Json()},
        {"flags", room ? flagsOf(*room) : Json::object()},
        {"bar", room ? Json(room->bar().items()) : Json::array()},
        {"page", room ? room->bar().scount1() : 0},
        {"interstitials", game.interstitials()},
        {"opened", game.device().opened},
        {"music", game.device().musicPlaying},
        {"ended", game.device().ended},
        {"clips", std::move(clips)},
    };
    // An indent of -1 keeps all of it on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace doors::playtest
