#include "platform/pictures/painter.h"

#include <utility>

#include "platform/pictures/compositor.h"
#include "platform/pictures/heap.h"
#include "platform/pictures/prospects.h"
#include "platform/pictures/sprite_cache.h"
#include "platform/pictures/sprite_drawing.h"

namespace doors::platform {

namespace {

/// The sizes of the two caches, in plain bitmaps of the screen. As sprites they hold about six times as many.
constexpr std::size_t screensSeen = 5;
constexpr std::size_t screensSpare = 1;
constexpr std::size_t smallestScreenBytes = 3 << 20;
/// Fewer pixels than this are not worth another thread.
constexpr double smallestBand = 60'000;

using Fragments = std::set<const Fragment*>;

void collectUnmeasured(const SvgShape& shape, Fragments& fragments) {
    for (const SvgShape::Piece& piece : shape.pieces()) {
        if (!piece.fragment->measured) fragments.insert(piece.fragment);
    }
}

void collectUnmeasured(const Clip& clip, Fragments& fragments) {
    if (!clip.visible() || clip.alpha() <= 0) return;
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) {
            collectUnmeasured(*layer.clip, fragments);
        } else {
            collectUnmeasured(shapeOf(*layer.placement), fragments);
        }
    }
}

}  // namespace

struct Painter::State {
    State(int width, int height)
        : picture(width, height),
          seen(screensSeen * std::max(picture.bytes(), smallestScreenBytes)),
          spare(screensSpare * std::max(picture.bytes(), smallestScreenBytes)) {}

    /// Each labelled frame of the root has sprites and fonts of its own. If the last one had many, they are let go.
    void noteScene(std::string_view label);
    /// Does on all threads what making a display list would do on one.
    void measure(const Fragments& fragments);
    /// Returns whether it had to draw any.
    bool provideSprites(DisplayList& list);
    void keepSprites(const DisplayList& list, bool tweening);

    Bitmap picture;
    std::string scene;
    SpriteCache seen;
    /// What was drawn ahead or in the midst of a tween may never be shown again, and must not push out a view.
    SpriteCache spare;
    std::optional<DisplayList> shown;
    /// What is left to draw ahead, the next one last. Nothing until it is first asked for.
    std::optional<Prospects> prospects;
    std::size_t bytesAhead = 0;
    Workers workers;
};

void Painter::State::noteScene(std::string_view label) {
    if (std::exchange(scene, label) == label || seen.bytes() < seen.budget() / 4) return;
    shown.reset();
    seen.clear();
    spare.clear();
    workers.dismiss();
    trimHeap();
}

void Painter::State::measure(const Fragments& fragments) {
    std::vector<Workers::Job> jobs;
    for (const Fragment* fragment : fragments) jobs.emplace_back([fragment] { fragment->bounds(); });
    workers.run(jobs);
}

bool Painter::State::provideSprites(DisplayList& list) {
    std::vector<Commission> fresh;
    for (Entry& entry : list) {
        if (std::holds_alternative<Group>(entry.what) || std::holds_alternative<Line>(entry.what)) continue;
        entry.sprite = seen.find(entry.look);
        if (!entry.sprite) entry.sprite = spare.find(entry.look);
        if (entry.sprite) continue;
        auto twin = std::ranges::find(fresh, entry.look, [](const Commission& other) { return other.entry->look; });
        if (twin == fresh.end()) twin = fresh.insert(twin, {&entry, std::make_shared<Sprite>()});
        entry.sprite = twin->sprite;
    }
    drawSprites(fresh, workers);
    return !fresh.empty();
}

void Painter::State::keepSprites(const DisplayList& list, bool tweening) {
    for (const Entry& entry : list) {
        if (!entry.sprite || seen.has(entry.look)) continue;
        spare.drop(entry.look);
        (tweening ? spare : seen).keep(entry.look, entry.sprite);
    }
}

Painter::Painter(int width, int height) : state_(std::make_unique<State>(width, height)) {
    tuneHeap();
}

Painter::~Painter() = default;

PixelBox Painter::paint(const Stage& stage) {
    State& state = *state_;
    state.noteScene(stage.root().label());
    Fragments unmeasured;
    for (const Clip* top : {&stage.root(), &stage.overlay()}) collectUnmeasured(*top, unmeasured);
    state.measure(unmeasured);
    DisplayList list = displayListOf(stage, state.picture.box());
    const PixelBox damage = state.shown ? damageBetween(*state.shown, list) : state.picture.box();
    if (damage.empty()) return {};

    state.shown.reset();
    state.prospects.reset();
    state.bytesAhead = 0;
    state.provideSprites(list);
    state.keepSprites(list, stage.tweening());
    std::vector<Workers::Job> jobs;
    for (const PixelBox& band : bandsOf(damage, smallestBand, Workers::shares())) {
        jobs.emplace_back([&, band] { repaint(state.picture, band, list); });
    }
    state.workers.run(jobs);
    state.shown = std::move(list);
    return damage;
}

bool Painter::drawAhead(const Stage& stage) {
    State& state = *state_;
    if (!state.prospects) state.prospects = prospectsOf(stage, state.picture.box());
    // It stops short of the budget, beyond which the likeliest sprites would be the first to go.
    while (!state.prospects->empty() && state.bytesAhead < state.spare.budget() * 9 / 10) {
        const auto [shape, view] = state.prospects->back();
        // Measuring is a step of its own, so that a touch waits for as little as possible.
        Fragments unmeasured;
        collectUnmeasured(*shape, unmeasured);
        state.measure(unmeasured);
        if (!unmeasured.empty()) return true;

        state.prospects->pop_back();
        DisplayList list = displayListOf(*shape, view, state.picture.box());
        if (list.empty() || state.seen.has(list.front().look)) continue;
        const bool drew = state.provideSprites(list);
        state.spare.keep(list.front().look, list.front().sprite);
        state.bytesAhead += list.front().sprite->bytes();
        if (drew) return true;
    }
    return false;
}

void Painter::resize(int width, int height) {
    if (width != this->width() || height != this->height()) state_ = std::make_unique<State>(width, height);
}

const std::uint8_t* Painter::pixels() const {
    return reinterpret_cast<const std::uint8_t*>(state_->picture.row(0));
}

int Painter::stride() const {
    return state_->picture.stride();
}

int Painter::width() const {
    return state_->picture.width();
}

int Painter::height() const {
    return state_->picture.height();
}

void Painter::writePng(const std::string& path) const {
    state_->picture.writePng(path);
}

}  // namespace doors::platform
