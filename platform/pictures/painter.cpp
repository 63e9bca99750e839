#include "platform/pictures/painter.h"

#include "platform/pictures/bitmap_cache.h"
#include "platform/pictures/compositor.h"
#include "platform/pictures/glow.h"
#include "platform/pictures/text.h"
#include "platform/pictures/workers.h"

namespace doors::platform {

namespace {

constexpr std::size_t cachedScreens = 6;
constexpr std::size_t smallestCache = 16 << 20;
/// Fewer pixels than this are not worth another thread.
constexpr double smallestBand = 120'000;

/// Cuts a box into bands, one above the other, for the workers to share.
std::vector<PixelBox> bandsOf(const PixelBox& box) {
    const int count = std::clamp(static_cast<int>(box.area() / smallestBand), 1, Workers::count());
    std::vector<PixelBox> bands;
    for (int i = 0; i < count; ++i) {
        const int top = box.height * i / count;
        bands.push_back({box.x, box.y + top, box.width, box.height * (i + 1) / count - top});
    }
    return bands;
}

bool isOpaque(const Bitmap& bitmap, const PixelBox& box) {
    for (int y = box.y; y < box.bottom(); ++y) {
        std::uint32_t all = ~0U;
        for (const std::uint32_t pixel : std::span(bitmap.row(y) + box.x, box.width)) all &= pixel;
        if (all >> 24 != 0xFF) return false;
    }
    return true;
}

/// If a shape fills its upright box, this notes it and makes the smoothed pixels at its edges opaque.
/// Two such edges side by side, as between the tiles of a puzzle, would let the ground shine through.
void sealEdges(Bitmap& bitmap, const Box& box) {
    constexpr double noise = 0.02;
    const Box exact{box.x + noise, box.y + noise, box.width - 2 * noise, box.height - 2 * noise};
    const PixelBox outer = PixelBox::around(exact).intersected(bitmap.box());
    const PixelBox inner = PixelBox::between(std::ceil(box.x - noise), std::ceil(box.y - noise),
                                             std::floor(box.right() + noise), std::floor(box.bottom() + noise))
                               .intersected(outer);
    constexpr int thinnestTile = 8;
    if (std::min(inner.width, inner.height) < thinnestTile || !isOpaque(bitmap, inner)) return;
    for (int y = inner.y; y < inner.bottom(); ++y) {
        bitmap.row(y)[outer.x] = bitmap.row(y)[inner.x];
        bitmap.row(y)[outer.right() - 1] = bitmap.row(y)[inner.right() - 1];
    }
    for (int x = outer.x; x < outer.right(); ++x) {
        bitmap.row(outer.y)[x] = bitmap.row(inner.y)[x];
        bitmap.row(outer.bottom() - 1)[x] = bitmap.row(inner.bottom() - 1)[x];
    }
    bitmap.solid = outer;
}

}  // namespace

struct Painter::State {
    State(int width, int height)
        : screen(width, height), cache(std::max(screen.bytes() * cachedScreens, smallestCache)) {}

    void measure(const Stage& stage);
    void provideBitmaps(DisplayList& list);
    void draw(const std::vector<Entry*>& fresh);

    Bitmap screen;
    BitmapCache cache;
    std::optional<DisplayList> shown;
    Workers workers;
};

void Painter::State::measure(const Stage& stage) {
    std::vector<Workers::Job> jobs;
    for (const Fragment* fragment : unmeasuredFragments(stage)) jobs.emplace_back([fragment] { fragment->bounds(); });
    workers.run(jobs);
}

void Painter::State::provideBitmaps(DisplayList& list) {
    // All that is cached is taken first, so that no new bitmap pushes it out.
    for (Entry& entry : list) entry.bitmap = cache.find(entry.look);
    std::vector<Entry*> fresh;
    for (Entry& entry : list) {
        if (std::holds_alternative<Group>(entry.what) || std::holds_alternative<Line>(entry.what)) continue;
        entry.bitmap = cache.find(entry.look);
        if (entry.bitmap) continue;
        entry.bitmap = cache.add(entry.look, entry.place.width, entry.place.height);
        fresh.push_back(&entry);
    }
    try {
        draw(fresh);
    } catch (...) {
        cache.clear();
        throw;
    }
}

void Painter::State::draw(const std::vector<Entry*>& fresh) {
    // Text is the first job, which this thread takes: so the fonts of all languages are loaded only once.
    std::vector<Workers::Job> jobs{[&fresh] {
        for (const Entry* entry : fresh) {
            if (const auto* field = std::get_if<const TextField*>(&entry->what)) {
                const Canvas canvas(*entry->bitmap);
                canvas.transform(entry->matrix);
                drawText(canvas, **field);
            }
        }
    }};
    for (const Entry* entry : fresh) {
        const auto* shape = std::get_if<const SvgShape*>(&entry->what);
        if (!shape) continue;
        for (const PixelBox& band : bandsOf(entry->bitmap->box())) {
            jobs.emplace_back(
                [=] { (*shape)->draw(Canvas(*entry->bitmap, band).surface(), fromCornerOf(band) * entry->matrix); });
        }
    }
    workers.run(jobs);

    for (const Entry* entry : fresh) {
        const auto* shape = std::get_if<const SvgShape*>(&entry->what);
        if (shape && isUpright(entry->matrix)) sealEdges(*entry->bitmap, entry->matrix.map((*shape)->bounds()));
    }
    // A glow is made from the bitmaps of its members, which may be glows themselves.
    for (auto entry = fresh.rbegin(); entry != fresh.rend(); ++entry) {
        if (const auto* glow = std::get_if<Glow>(&(*entry)->what)) {
            composite(Canvas(*(*entry)->bitmap), (*entry)->place, {*entry + 1, (*entry)->members});
            turnIntoGlow(*(*entry)->bitmap, *glow);
        }
    }
}

Painter::Painter(int width, int height) : state_(std::make_unique<State>(width, height)) {}

Painter::~Painter() = default;

PixelBox Painter::paint(const Stage& stage) {
    State& state = *state_;
    state.measure(stage);
    DisplayList list = displayListOf(stage, state.screen.box());
    const PixelBox damage = state.shown ? damageBetween(*state.shown, list) : state.screen.box();
    if (damage.empty()) return {};

    state.shown.reset();
    state.provideBitmaps(list);
    std::vector<Workers::Job> jobs;
    for (const PixelBox& band : bandsOf(damage)) {
        jobs.emplace_back([&, band] { compositeOnBlack(Canvas(state.screen, band), band, list); });
    }
    state.workers.run(jobs);
    state.shown = std::move(list);
    return damage;
}

void Painter::resize(int width, int height) {
    if (width != this->width() || height != this->height()) state_ = std::make_unique<State>(width, height);
}

const std::uint8_t* Painter::pixels() const {
    return reinterpret_cast<const std::uint8_t*>(state_->screen.row(0));
}

int Painter::stride() const {
    return state_->screen.stride();
}

int Painter::width() const {
    return state_->screen.width();
}

int Painter::height() const {
    return state_->screen.height();
}

void Painter::writePng(const std::string& path) const {
    state_->screen.writePng(path);
}

}  // namespace doors::platform
