// Where a clip is on the stage, and how touches find it.
#include <algorithm>

#include "stage/clip.h"
#include "stage/stage.h"

namespace doors {

// Takes points and boxes between the stage's coordinates and each clip's own, and finds the clip
// that a touch falls on. A clip's matrix leads to its holder, so going up the tree multiplies
// matrices and going down inverts them. Boxes are gathered from the layers upwards, while hit()
// descends through the layers until one claims the point. Handlers belong to the clip, but the
// list of clips that listen anywhere and the single drag belong to the Stage.
Matrix Clip::stageMatrix() const {
    return holder_ ? holder_->stageMatrix() * matrix_ : matrix_;
}

Point Clip::pointer() const {
    return stageMatrix().inverse().map(stage_.pointer());
}

// Around all that the clip shows on this frame, in its own coordinates.
Box Clip::ownBox() const {
    Box around = field_ ? field_->box : Box{};
    for (const Layer& layer : layers_) {
        if (!layer.clip) {
            around = around.united(layer.placement->poseOn(frame_).matrix.map(layer.placement->shape->bounds()));
        } else if (layer.clip->visible_) {
            around = around.united(layer.clip->boxUnder(layer.clip->matrix_));
        }
    }
    return symbol_.mask ? around.intersected(*symbol_.mask) : around;
}

std::vector<TouchArea> Clip::touchAreas() const {
    if (touchArea_) return {{.box = *touchArea_}};
    std::vector<TouchArea> areas;
    for (const TouchArea& area : symbol_.touchAreas) {
        if (area.frames.contains(frame_)) areas.push_back(area);
    }
    // With no area on this frame the whole visible box serves, so the result is never an empty
    // list.
    if (areas.empty()) areas.push_back({.box = ownBox()});
    return areas;
}

Box Clip::boxUnder(const Matrix& matrix) const {
    Box around;
    for (const TouchArea& area : touchAreas()) around = around.united((matrix * area.matrix).map(area.box));
    return around;
}

bool Clip::takesTouches() const {
    const auto onTheClip = {Input::press, Input::release, Input::click, Input::move, Input::over, Input::out};
    return symbol_.blocker || handCursor_ || std::ranges::any_of(onTheClip, [this](Input i) { return answers(i); });
}

Clip* Clip::hit(Point inHolder) {
    // A clip scaled to nothing has no inverse, and so no local point to test.
    if (!visible_ || !touchable_ || !matrix_.invertible()) return nullptr;
    const Point local = matrix_.inverse().map(inHolder);
    if (symbol_.mask && !symbol_.mask->contains(local)) return nullptr;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        // Front to back. A part that takes no touches returns null, which lets the layers behind
        // it and then this clip have the touch.
        if (Clip* part = layer->clip ? layer->clip->hit(local) : nullptr) return part;
    }
    const auto under = [local](const TouchArea& area) { return area.box.contains(area.matrix.inverse().map(local)); };
    return takesTouches() && std::ranges::any_of(touchAreas(), under) ? this : nullptr;
}

void Clip::on(Input input, Handler handler) {
    if (removed_) return;
    handlers_[static_cast<std::size_t>(input)] = std::move(handler);
    if (input != Input::moveAnywhere && input != Input::releaseAnywhere) return;
    // Erased first, so that a clip that binds both inputs is listed once and told once.
    std::erase(stage_.listeners_, shared_from_this());
    if (answers(Input::moveAnywhere) || answers(Input::releaseAnywhere))
        stage_.listeners_.push_back(shared_from_this());
}

void Clip::fire(Input input) {
    // A copy, since the handler may unbind itself.
    if (const Handler handler = handlers_[static_cast<std::size_t>(input)]; handler && !removed_) handler();
}

void Clip::startDrag(bool originOnPointer) {
    if (removed_ || !holder_) return;
    // In the holder's coordinates. A clip at (100, 50) gripped at (110, 60) keeps the offset (-10,
    // -10), so a pointer at (200, 200) puts it at (190, 190).
    stage_.drag_ = {this, originOnPointer ? Point{} : position() - holder_->pointer()};
    stage_.followDrag();
}

void Clip::stopDrag() {
    if (stage_.drag_ && stage_.drag_->clip == this) stage_.drag_.reset();
}

}  // namespace doors
