#include "platform/pictures/compositor.h"

namespace doors::platform {

namespace {

/// How many of the following entries are painted as part of this one.
std::size_t enclosedBy(const Entry& entry) {
    return std::holds_alternative<Group>(entry.what) ? entry.members : 0;
}

void paintGroup(const Canvas& canvas, const PixelBox& area, const Entry& entry, std::span<const Entry> members) {
    cairo_push_group(canvas);
    composite(canvas, area, members);
    cairo_pop_group_to_source(canvas);
    if (const std::optional<Box>& mask = std::get<Group>(entry.what).mask) {
        canvas.transform(fromCornerOf(area.moved(-entry.place.x, -entry.place.y)) * entry.matrix);
        canvas.addRectangle(*mask);
        cairo_clip(canvas);
    }
    cairo_paint_with_alpha(canvas, entry.alpha);
}

void paintLine(const Canvas& canvas, const PixelBox& area, const Entry& entry) {
    const Line& line = std::get<Line>(entry.what);
    canvas.transform(fromCornerOf(area.moved(-entry.place.x, -entry.place.y)) * entry.matrix);
    canvas.setColour(line.colour, entry.alpha);
    cairo_set_line_width(canvas, line.width);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(canvas, line.from.x, line.from.y);
    cairo_line_to(canvas, line.to.x, line.to.y);
    cairo_stroke(canvas);
}

bool hides(const Entry& entry, const PixelBox& area) {
    return entry.bitmap && entry.alpha >= 1 &&
           entry.bitmap->solid.moved(entry.place.x, entry.place.y).intersected(entry.seen).covers(area);
}

}  // namespace

void composite(const Canvas& canvas, const PixelBox& area, std::span<const Entry> entries) {
    for (std::size_t i = 0; i < entries.size(); i += 1 + enclosedBy(entries[i])) {
        const Entry& entry = entries[i];
        const PixelBox part = entry.seen.intersected(area);
        if (part.empty()) continue;
        cairo_save(canvas);
        cairo_rectangle(canvas, part.x - area.x, part.y - area.y, part.width, part.height);
        cairo_clip(canvas);
        if (std::holds_alternative<Group>(entry.what)) {
            paintGroup(canvas, area, entry, entries.subspan(i + 1, entry.members));
        } else if (std::holds_alternative<Line>(entry.what)) {
            paintLine(canvas, area, entry);
        } else {
            if (hides(entry, part)) cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
            canvas.setSource(*entry.bitmap, entry.place.x - area.x, entry.place.y - area.y);
            cairo_paint_with_alpha(canvas, entry.alpha);
        }
        cairo_restore(canvas);
    }
}

void compositeOnBlack(const Canvas& canvas, const PixelBox& area, std::span<const Entry> entries) {
    std::optional<std::size_t> cover;
    for (std::size_t i = 0; i < entries.size(); i += 1 + enclosedBy(entries[i])) {
        if (hides(entries[i], area)) cover = i;
    }
    if (!cover) {
        canvas.setColour(0x000000);
        cairo_paint(canvas);
    }
    composite(canvas, area, entries.subspan(cover.value_or(0)));
}

}  // namespace doors::platform
