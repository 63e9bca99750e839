/*
 * Lists the shapes that may come into sight next, each with the projection it would have.
 * `addClip` walks the root's clips and sorts finds into two lists: other frames of clips in sight,
 * and the present frame of clips that are hidden or off the stage. The painter takes from the
 * back, so whatever is added last is drawn first.
 */
#include "platform/pictures/prospects.h"

namespace doors::platform {

namespace {

/// Of all that does not stand on the frame shown, which is 0 for a clip that is not there yet.
void addOtherFrames(const Symbol& symbol, int shownFrame, const Projection& view, Prospects& prospects) {
    // A symbol with labels is passed over here, but `addClip` still descends into the clips it
    // shows.
    if (!symbol.labels.empty()) return;
    for (auto placement = symbol.placements.rbegin(); placement != symbol.placements.rend(); ++placement) {
        // This also keeps `front()` below from being called on an empty list of ranges.
        if (placement->frames.ranges.empty() || placement->frames.contains(shownFrame)) continue;
        const Pose& first = placement->poseOn(placement->frames.ranges.front().first);
        const Projection inner = view.inner(first.matrix, &*placement);
        if (placement->symbol) {
            addOtherFrames(*placement->symbol, 0, inner, prospects);
        } else {
            prospects.push_back({&shapeOf(*placement), inner});
        }
    }
}

/// Of all that a clip would show if it came into sight now.
void addPresentFrame(const Clip& clip, const Projection& view, Prospects& prospects) {
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) {
            addPresentFrame(*layer.clip, view.inner(layer.clip->matrix(), layer.placement), prospects);
        } else {
            const Pose& pose = layer.placement->poseOn(clip.frame());
            prospects.push_back({&shapeOf(*layer.placement), view.inner(pose.matrix, layer.placement)});
        }
    }
}

void addClip(const Clip& clip, const Projection& view, Prospects& otherFrames, Prospects& outOfSight) {
    // A clip out of sight is taken as it stands, with all its descendants, and its other frames
    // are not considered.
    if (!clip.visible() || !clip.box().overlaps(stageBox)) return addPresentFrame(clip, view, outOfSight);
    addOtherFrames(clip.symbol(), clip.frame(), view, otherFrames);
    for (const Clip::Layer& layer : clip.layers()) {
        // Shapes on this layer stand on the frame shown, so there is nothing to prepare.
        if (!layer.clip) continue;
        addClip(*layer.clip, view.inner(layer.clip->matrix(), layer.placement), otherFrames, outOfSight);
    }
}

}  // namespace

Prospects prospectsOf(const Stage& stage, const PixelBox& screen) {
    Prospects otherFrames;
    Prospects all;
    addClip(stage.root(), Projection::ofStage(screen).inner(stage.root().matrix(), nullptr), otherFrames, all);
    // Other frames go to the back, and so are drawn before what is out of sight.
    all.insert(all.end(), otherFrames.begin(), otherFrames.end());
    return all;
}

}  // namespace doors::platform
