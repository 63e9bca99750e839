/*
 * Looks up saved values, puts the banner on the stage's overlay and serves built-in files by path;
 * an unknown key gives nullopt, an unknown file throws.
 */
#include "tools/headless/headless_device.h"

#include <algorithm>

#include "assets/built_in.h"

namespace doors {

std::optional<Store::Value> MemoryStore::get(std::string_view key) const {
    const auto found = record_.find(key);
    if (found == record_.end()) return std::nullopt;
    return found->second;
}

void HeadlessAdvertising::showBanner(std::string_view, const Box& place) {
    if (const Symbol* banner = stage_.pictures().find("ads", "banner")) {
        stage_.overlay().addChild(*banner, "banner").setPosition({place.x, place.y});
    }
}

std::string_view HeadlessDevice::file(std::string_view path) const {
    const auto files = builtInFiles();
    const auto found = std::ranges::find(files, path, &File::path);
    // startMusic in the header calls this too, so a wrong music path throws there.
    if (found == files.end()) throw Missing("no built-in file '" + std::string(path) + "'");
    return found->bytes;
}

}  // namespace doors
