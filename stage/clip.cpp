// A clip's place in the tree, its frames, its looks and its timers.
#include "stage/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/stage.h"

namespace doors {

namespace {

double drawnRotation(const Matrix& matrix) {
    return directionOf({matrix.a, matrix.b});
}

// Returns owning copies, so a caller can run scripts on the children while those scripts add or
// remove layers.
std::vector<std::shared_ptr<Clip>> childrenOf(const Clip& clip) {
    std::vector<std::shared_ptr<Clip>> children;
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) children.push_back(layer.clip);
    }
    return children;
}

}  // namespace

// Builds the whole subtree of frame 1 but runs no script; that waits for start(). Depths from the
// number of placements upwards are left for children added by code.
Clip::Clip(Stage& stage, Clip* holder, const Symbol& symbol, std::string name)
    : stage_(stage),
      holder_(holder),
      symbol_(symbol),
      name_(std::move(name)),
      topDepth_(static_cast<int>(symbol.placements.size())),
      field_(symbol.field) {
    layOut();
}

std::string Clip::path() const {
    const std::string above = holder_ ? holder_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + "." + name_;
}

int Clip::number() const {
    return numberIn(name_);
}

// A direct child wins over one of the same name inside an unnamed clip. Named children are not
// searched, since a path has to spell them out.
Clip* Clip::findChild(std::string_view name) const {
    for (const Layer& layer : layers_) {
        if (layer.clip && layer.clip->name_ == name) return layer.clip.get();
    }
    for (const Layer& layer : layers_) {
        if (!layer.clip || !layer.clip->name_.empty()) continue;
        if (Clip* inside = layer.clip->findChild(name)) return inside;
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Clip* first = findChild(path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    missing("clip '" + std::string(path) + "'");
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return child(numbered(prefix, number));
}

void Clip::missing(const std::string& what) const {
    throw Missing("no " + what + " in '" + path() + "' on frame " + std::to_string(frame_) + " " +
                  std::string(label()));
}

// The class name must be set before start(), which looks up the behaviour. If this clip is already
// removed, the new child is retired at once and its start() does nothing.
Clip& Clip::addChild(const Symbol& symbol, std::string name, const Behaviour& prepare) {
    const auto added = std::make_shared<Clip>(stage_, this, symbol, std::move(name));
    added->className_ = symbol.className;
    layers_.push_back({.depth = topDepth_++, .clip = added});
    if (removed_) added->retire();
    if (prepare) prepare(*added);
    added->start();
    return *added;
}

void Clip::raise() {
    if (!holder_ || removed_) return;
    auto& siblings = holder_->layers_;
    const auto own = std::ranges::find(siblings, shared_from_this(), &Layer::clip);
    own->depth = holder_->topDepth_++;
    // Moves the clip to the end and keeps the others in order: depths 0, 3, 5 become 3, 5, 6 when
    // the first is raised. layOut() relies on this sorting.
    std::rotate(own, own + 1, siblings.end());
}

void Clip::remove() {
    if (!holder_ || removed_) return;
    // The holder's layer may be the last owner, so this reference keeps the clip alive until
    // retire() is done.
    const auto self = shared_from_this();
    std::erase_if(holder_->layers_, [&](const Layer& layer) { return layer.clip == self; });
    retire();
}

// The flag is set first, so a removal handler that comes back here changes nothing. Parts retire
// before this clip's own handlers run, and the handlers are moved out of the list so that each
// runs once.
void Clip::retire() {
    if (removed_) return;
    removed_ = true;
    playTimer_ = 0;
    stage_.forget(*this);
    for (const auto& part : childrenOf(*this)) part->retire();
    for (const Handler& handler : std::exchange(removalHandlers_, {})) handler();
}

void Clip::onRemoved(Handler handler) {
    removalHandlers_.push_back(std::move(handler));
}

int Clip::frameOf(std::string_view label) const {
    const auto found = symbol_.labels.find(label);
    if (found == symbol_.labels.end()) missing("label '" + std::string(label) + "'");
    return found->second;
}

std::string_view Clip::label() const {
    for (const auto& [text, labelled] : symbol_.labels) {
        if (labelled == frame_) return text;
    }
    return {};
}

void Clip::requireFrame(int frame) const {
    if (frame < 1 || frame > frameCount()) missing("frame " + std::to_string(frame));
}

void Clip::gotoAndStop(int frame) {
    requireFrame(frame);
    // A clip not yet started first gets its behaviour, and with it its frame scripts. stop() comes
    // before show(), so that a script of the new frame may set the clip playing again.
    start();
    stop();
    show(frame);
}

void Clip::gotoAndPlay(int frame) {
    requireFrame(frame);
    start();
    // Of 3 frames, 1 leads to 2, 2 to 3 and 3 back to 1. The timer exists before show() runs, so a
    // script on the target frame can stop it.
    if (!playing()) playTimer_ = everyFrame([this] { show(frame_ % frameCount() + 1); });
    show(frame);
}

void Clip::stop() {
    cancel(std::exchange(playTimer_, 0));
}

void Clip::onFrame(int frame, Handler script) {
    requireFrame(frame);
    frameScripts_.emplace_back(frame, std::move(script));
}

// Starting the children may send this clip to another frame. That inner call has then run the
// newer frame's scripts, and the visit count keeps the old ones from running after them.
void Clip::show(int frame) {
    if (removed_ || frame == frame_) return;
    frame_ = frame;
    const auto thisVisit = ++visit_;
    layOut();
    startChildren();
    if (visit_ == thisVisit) runFrameScripts();
}

// Brings the layers in line with the frame. New children are whole before any script runs, so that a script
// finds its clip's siblings.
void Clip::layOut() {
    // Children added by code have no placement, so they stay through every change of frame.
    const auto leaves = [this](const Layer& layer) {
        return layer.placement && !layer.placement->frames.contains(frame_);
    };
    std::vector<std::shared_ptr<Clip>> leaving;
    for (const Layer& layer : layers_) {
        if (layer.clip && leaves(layer)) leaving.push_back(layer.clip);
    }
    std::erase_if(layers_, leaves);

    for (std::size_t depth = 0; depth < symbol_.placements.size(); ++depth) {
        const Placement& placement = symbol_.placements[depth];
        if (!placement.frames.contains(frame_)) continue;
        // A placement that spans both frames keeps its clip and state. With a single pose it is
        // not posed again, so a position set by a script survives.
        const auto standing = std::ranges::find(layers_, &placement, &Layer::placement);
        if (standing != layers_.end()) {
            if (standing->clip && placement.poses.size() > 1) standing->clip->takePose(placement.poseOn(frame_));
            continue;
        }
        Layer layer{.depth = static_cast<int>(depth), .placement = &placement};
        if (placement.symbol) {
            layer.clip = std::make_shared<Clip>(stage_, this, *placement.symbol, placement.name);
            layer.clip->className_ = placement.className;
            layer.clip->takePose(placement.poseOn(frame_));
        }
        // Inserting by depth keeps the layers sorted: depth 2 goes between 1 and 5.
        const auto place = std::ranges::upper_bound(layers_, layer.depth, {}, &Layer::depth);
        layers_.insert(place, std::move(layer));
    }
    // Retired last, so that removal handlers find the new frame's layers complete.
    for (const auto& clip : leaving) clip->retire();
}

// The flag is set before anything runs, because a behaviour that calls gotoAndStop() comes back
// here. If it moved the clip, show() has run the scripts of the new frame, and those of frame 1
// are skipped.
void Clip::start() {
    if (started_ || removed_) return;
    started_ = true;
    const auto firstVisit = visit_;
    startChildren();
    if (!className_.empty() && !removed_) behaviour()(*this);
    if (visit_ == firstVisit) runFrameScripts();
}

void Clip::startChildren() {
    for (const auto& part : childrenOf(*this)) part->start();
}

Behaviour Clip::behaviour() const {
    // The search begins at the holder, as a clip's own table serves only the clips inside it. A
    // class unknown to the nearest table throws, and tables further out are not asked.
    const Clip* scope = holder_;
    while (scope && !scope->classes_) scope = scope->holder_;
    Behaviour found = scope ? scope->classes_(className_) : Behaviour{};
    if (!found) missing("class '" + className_ + "'");
    return found;
}

void Clip::runFrameScripts() {
    // Once a script moves or removes the clip, the remaining scripts of this visit are dropped.
    const auto thisVisit = visit_;
    // By index and by copy, since a script may add scripts.
    for (std::size_t i = 0; i < frameScripts_.size() && visit_ == thisVisit && !removed_; ++i) {
        if (frameScripts_[i].first == frame_) Handler(frameScripts_[i].second)();
    }
}

// Discards any turn, scale or alpha set by code: the pose becomes the new base, at scale 1.
void Clip::takePose(const Pose& pose) {
    drawn_ = matrix_ = pose.matrix;
    rotation_ = drawnRotation(drawn_);
    scale_ = 1;
    alpha_ = pose.alpha;
}

void Clip::updateMatrix() {
    const Point place = position();
    // Starts from the drawn matrix each time, so repeated changes do not add up. A clip drawn at
    // 30 degrees and set to 50 is turned by 20. The product also alters the position, which is why
    // it is put back afterwards.
    matrix_ = Matrix::rotation(rotation_ - drawnRotation(drawn_)) * drawn_ * Matrix::scaling(scale_, scale_);
    setPosition(place);
}

void Clip::setPosition(Point position) {
    matrix_.e = position.x;
    matrix_.f = position.y;
}

void Clip::setRotation(double degrees) {
    // 270 becomes -90, and -180 becomes 180.
    rotation_ = degrees - 360 * std::ceil((degrees - 180) / 360);
    updateMatrix();
}

void Clip::setScale(double scale) {
    scale_ = scale;
    updateMatrix();
}

bool Clip::shown() const {
    return !removed_ && visible_ && (!holder_ || holder_->shown());
}

void Clip::requireField() const {
    if (!field_) missing("text field");
}

const std::string& Clip::text() const {
    requireField();
    return field_->text;
}

void Clip::setText(std::string text) {
    requireField();
    field_->text = std::move(text);
}

void Clip::appendText(std::string_view text) {
    requireField();
    field_->text += text;
}

TextFormat& Clip::textFormat() {
    requireField();
    return field_->format;
}

TimerId Clip::after(Millis delay, Handler handler) {
    return stage_.addTimer({this, Stage::Timer::Repeat::never, delay, std::move(handler)});
}

TimerId Clip::afterOnThisFrame(Millis delay, Handler handler) {
    return after(delay, [this, thisVisit = visit_, due = std::move(handler)] {
        // Compares visits, not frames, so leaving the frame and returning to it before the delay
        // ends also drops the handler.
        if (visit_ == thisVisit) due();
    });
}

TimerId Clip::every(Millis interval, Handler handler) {
    return stage_.addTimer({this, Stage::Timer::Repeat::interval, interval, std::move(handler)});
}

TimerId Clip::everyFrame(Handler handler) {
    return stage_.addTimer({this, Stage::Timer::Repeat::eachFrame, {}, std::move(handler)});
}

void Clip::cancel(TimerId timer) {
    if (timer != 0) stage_.cancel(timer);
}

void Clip::tween(const TweenTarget& target, Millis duration, Handler done) {
    if (!removed_) stage_.startTween(*this, target, duration, std::move(done));
}

void Clip::stopTween() {
    stage_.stopTween(*this);
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

int numberIn(std::string_view name) {
    // If there is no other character, the search gives npos, and adding 1 wraps to 0, so a name of
    // digits alone is taken whole.
    const std::string digits(name.substr(name.find_last_not_of("0123456789") + 1));
    if (digits.empty()) throw Missing("no number in the name '" + std::string(name) + "'");
    return std::stoi(digits);
}

void makeCheckBox(Clip& clip) {
    clip.on(Input::click, [&clip] { clip.gotoAndStop(clip.frame() == 1 ? 2 : 1); });
}

}  // namespace doors
