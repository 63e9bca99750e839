/*
 * Paints a back-to-front list of entries into a bitmap, cut to one area. Both entry points end in
 * `paint`, which walks the top-level entries; a group goes back through `composite` to get a
 * bitmap of its members, which is then laid on the target as one. Sprites must be filled in
 * beforehand, since nothing here draws them. Boxes are in screen pixels until `Target` or `within`
 * shifts them.
 */
#include "platform/pictures/compositor.h"

namespace doors::platform {

namespace {

/// A bitmap, and where it lies on the screen.
struct Target {
    Bitmap& bitmap;
    PixelBox place;

    /// On a part of the screen, with the origin at that part's corner.
    Canvas canvas(const PixelBox& part) const { return {bitmap, part.moved(-place.x, -place.y)}; }
};

/// How many of the following entries are painted as part of this one.
std::size_t enclosedBy(const Entry& entry) {
    // A glow has members too, but they are painted after it as entries of their own, so it counts
    // none.
    return std::holds_alternative<Group>(entry.what) ? entry.members : 0;
}

/// A part of the screen, in the pixels of the entry's place.
PixelBox within(const Entry& entry, const PixelBox& part) {
    return part.moved(-entry.place.x, -entry.place.y);
}

void paintGroup(const Target& target, const PixelBox& part, const Entry& entry, std::span<const Entry> members) {
    // The alpha must apply once to the whole: two opaque members that overlap, each painted at
    // 0.5, would cover 0.75 there.
    const Bitmap together = composite(part, members);
    const Canvas canvas = target.canvas(part);
    // Cairo ties a source to the coordinates in force when it is set, so this comes before the
    // transform, which is meant for the mask alone.
    canvas.setSource(together, 0, 0);
    if (const std::optional<Box>& mask = std::get<Group>(entry.what).mask) {
        canvas.transform(fromCornerOf(within(entry, part)) * entry.matrix);
        canvas.addRectangle(*mask);
        cairo_clip(canvas);
    }
    cairo_paint_with_alpha(canvas, entry.alpha);
}

void paintLine(const Target& target, const PixelBox& part, const Entry& entry) {
    const Line& line = std::get<Line>(entry.what);
    const Canvas canvas = target.canvas(part);
    canvas.transform(fromCornerOf(within(entry, part)) * entry.matrix);
    canvas.setColour(line.colour, entry.alpha);
    cairo_set_line_width(canvas, line.width);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(canvas, line.from.x, line.from.y);
    cairo_line_to(canvas, line.to.x, line.to.y);
    cairo_stroke(canvas);
}

void paintSprite(const Target& target, const PixelBox& part, const Entry& entry) {
    const PixelBox onTarget = entry.place.moved(-target.place.x, -target.place.y);
    for (const Strip& strip : entry.sprite->strips) {
        strip.paint(within(entry, part), target.bitmap, onTarget.x, onTarget.y, entry.alpha);
    }
}

void paint(const Target& target, const PixelBox& area, std::span<const Entry> entries) {
    for (std::size_t i = 0; i < entries.size(); i += 1 + enclosedBy(entries[i])) {
        const Entry& entry = entries[i];
        const PixelBox part = entry.seen.intersected(area);
        if (part.empty()) continue;
        if (std::holds_alternative<Group>(entry.what)) {
            paintGroup(target, part, entry, entries.subspan(i + 1, entry.members));
        } else if (std::holds_alternative<Line>(entry.what)) {
            paintLine(target, part, entry);
        } else {
            paintSprite(target, part, entry);
        }
    }
}

bool hides(const Entry& entry, const PixelBox& area) {
    return entry.sprite && entry.alpha >= 1 && entry.seen.covers(area) &&
           entry.sprite->solid.covers(within(entry, area));
}

}  // namespace

Bitmap composite(const PixelBox& area, std::span<const Entry> entries) {
    Bitmap bitmap(area.width, area.height);
    paint({bitmap, area}, area, entries);
    return bitmap;
}

void repaint(Bitmap& screen, const PixelBox& area, std::span<const Entry> entries) {
    std::optional<std::size_t> cover;
    for (std::size_t i = 0; i < entries.size(); i += 1 + enclosedBy(entries[i])) {
        // The list runs back to front, so the last hit is the topmost. Members of a group are
        // stepped over, as starting inside one would lose its mask and alpha.
        if (hides(entries[i], area)) cover = i;
    }
    if (!cover) {
        constexpr std::uint32_t black = 0xFF000000;
        // The rows are filled without clipping, so the area must lie within the screen.
        for (int y = area.y; y < area.bottom(); ++y) std::fill_n(screen.row(y) + area.x, area.width, black);
    }
    paint({screen, screen.box()}, area, entries.subspan(cover.value_or(0)));
}

}  // namespace doors::platform
