#include "platform/pictures/sprite_drawing.h"

#include "platform/pictures/compositor.h"
#include "platform/pictures/glow.h"
#include "platform/pictures/text.h"

namespace doors::platform {

namespace {

using Jobs = std::vector<Workers::Job>;

/// librsvg reads a shape anew for each of its strips, which is not worth it for fewer pixels than this.
constexpr double smallestStrip = 50'000;

const SvgShape* shapeIn(const Entry& entry) {
    const auto* shape = std::get_if<const SvgShape*>(&entry.what);
    return shape ? *shape : nullptr;
}

void drawField(const Entry& entry, Sprite& sprite) {
    const Bitmap bitmap(entry.place.width, entry.place.height);
    const Canvas canvas(bitmap);
    canvas.transform(entry.matrix);
    drawText(canvas, *std::get<const TextField*>(entry.what));
    sprite.strips.emplace_back(bitmap, 0);
}

void drawGlow(const Entry& entry, Sprite& sprite) {
    Bitmap bitmap = composite(entry.place, {&entry + 1, entry.members});
    turnIntoGlow(bitmap, std::get<Glow>(entry.what));
    sprite.strips.emplace_back(bitmap, 0);
}

void addDrawing(Jobs& jobs, const Entry& entry, Sprite& sprite) {
    const auto bands = bandsOf({0, 0, entry.place.width, entry.place.height}, smallestStrip, Workers::shares());
    sprite.strips.resize(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        jobs.emplace_back([&entry, &strip = sprite.strips[i], band = bands[i]] {
            const Bitmap bitmap(band.width, band.height);
            shapeIn(entry)->draw(Canvas(bitmap).surface(), fromCornerOf(band) * entry.matrix);
            strip = Strip(bitmap, band.y);
        });
    }
}

/// Repeats the outermost pixels of `inner` out to `outer`, which is at most a pixel larger on each side.
void spreadEdges(Strip& strip, PixelBox inner, PixelBox outer) {
    const PixelBox band = strip.box();
    Bitmap bitmap(band.width, band.height);
    strip.paint(band, bitmap, 0, -band.y);
    inner = inner.intersected(band).moved(0, -band.y);
    outer = outer.intersected(band).moved(0, -band.y);
    if (inner.empty()) return;
    for (int y = inner.y; y < inner.bottom(); ++y) {
        bitmap.row(y)[outer.x] = bitmap.row(y)[inner.x];
        bitmap.row(y)[outer.right() - 1] = bitmap.row(y)[inner.right() - 1];
    }
    for (int x = outer.x; x < outer.right(); ++x) {
        bitmap.row(outer.y)[x] = bitmap.row(inner.y)[x];
        bitmap.row(outer.bottom() - 1)[x] = bitmap.row(inner.bottom() - 1)[x];
    }
    strip = Strip(bitmap, band.y);
}

/// If a shape fills its upright box, this notes it and makes the smoothed pixels at its edges opaque.
/// Two such edges side by side, as between the tiles of a puzzle, would let the ground shine through.
void addSealing(Jobs& jobs, const Entry& entry, Sprite& sprite) {
    if (!isUpright(entry.matrix)) return;
    constexpr double noise = 0.02;
    const Box box = entry.matrix.map(shapeIn(entry)->bounds());
    const Box exact{box.x + noise, box.y + noise, box.width - 2 * noise, box.height - 2 * noise};
    const PixelBox outer = PixelBox::around(exact).intersected({0, 0, entry.place.width, entry.place.height});
    const PixelBox inner = PixelBox::between(std::ceil(box.x - noise), std::ceil(box.y - noise),
                                             std::floor(box.right() + noise), std::floor(box.bottom() + noise))
                               .intersected(outer);
    constexpr int thinnestTile = 8;
    if (std::min(inner.width, inner.height) < thinnestTile) return;
    if (!std::ranges::all_of(sprite.strips, [&](const Strip& strip) { return strip.isOpaque(inner); })) return;
    sprite.solid = outer;
    for (Strip& strip : sprite.strips) {
        if (!strip.isOpaque(outer)) jobs.emplace_back([=, &strip] { spreadEdges(strip, inner, outer); });
    }
}

}  // namespace

void drawSprites(std::span<const Commission> commissions, Workers& workers) {
    // Text is the first job, which this thread takes: so the fonts of all languages are loaded only once.
    Jobs drawing{[commissions] {
        for (const auto& [entry, sprite] : commissions) {
            if (std::holds_alternative<const TextField*>(entry->what)) drawField(*entry, *sprite);
        }
    }};
    for (const auto& [entry, sprite] : commissions) {
        if (shapeIn(*entry)) addDrawing(drawing, *entry, *sprite);
    }
    workers.run(drawing);

    Jobs sealing;
    for (const auto& [entry, sprite] : commissions) {
        if (shapeIn(*entry)) addSealing(sealing, *entry, *sprite);
    }
    workers.run(sealing);

    // A glow is made from the sprites of its members, which may be glows themselves.
    for (auto last = commissions.rbegin(); last != commissions.rend(); ++last) {
        if (std::holds_alternative<Glow>(last->entry->what)) drawGlow(*last->entry, *last->sprite);
    }
}

}  // namespace doors::platform
