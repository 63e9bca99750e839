/*
 * Looks up what stands on a frame, counted from 1, and fetches pictures that must exist.
 */
#include "stage/symbol.h"

#include <algorithm>

namespace doors {

bool Frames::contains(int frame) const {
    return std::ranges::any_of(ranges, [frame](FrameRange r) { return r.first <= frame && frame <= r.last; });
}

const Pose& Placement::poseOn(int frame) const {
    // With three poses, frame 2 takes the second and frame 9 keeps the third.
    return poses[std::min(static_cast<std::size_t>(frame), poses.size()) - 1];
}

const Symbol& Pictures::get(std::string_view folder, std::string_view id) {
    if (const Symbol* symbol = find(folder, id)) return *symbol;
    throw Missing("no picture '" + std::string(id) + "' in " + std::string(folder));
}

}  // namespace doors
