#include "platform/pictures/text.h"

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/pictures/text_fit.h"

namespace doors::platform {

namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// From baseline to baseline, in font sizes. The fonts' own spacing differs widely between scripts.
constexpr double lineHeight = 1.3;
/// From the middle of a line down to its baseline, in font sizes: half the height of a capital.
constexpr double baselineDrop = 0.36;
constexpr double setSize = 64;
constexpr double shrinkStep = 0.94;
constexpr double smallestShare = 0.2;

std::string_view withoutOuterSpaces(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    return text.substr(0, text.find_last_not_of(spaces) + 1);
}

/// Unhinted, so that a text breaks and fits alike on every screen.
Owned<PangoLayout> layoutOf(const TextField& field) {
    const Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                      g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(field.format.language.c_str()));

    // Each new size costs a search through the system's fonts, so all text is set at one size and then scaled.
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, field.format.serif ? "Noto Serif" : "Noto Sans");
    pango_font_description_set_weight(font, field.format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, field.format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, setSize * PANGO_SCALE);
    Owned<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    const std::string_view text = withoutOuterSpaces(field.text);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_single_paragraph_mode(layout.get(), field.format.cutOff);
    return layout;
}

double widthOf(PangoLayoutLine* line) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(line, nullptr, &logical);
    return pango_units_to_double(logical.width);
}

/// Wraps the layout for text of that size, and tells whether it then lies within the box.
bool wrap(PangoLayout* layout, const Box& box, double size) {
    const double room = box.width * setSize / size;
    pango_layout_set_width(layout, pango_units_from_double(room));
    const int lines = pango_layout_get_line_count(layout);
    for (int i = 0; i < lines; ++i) {
        if (widthOf(pango_layout_get_line_readonly(layout, i)) > room) return false;
    }
    return size * (1 + (lines - 1) * lineHeight) <= box.height;
}

/// Leaves the layout wrapped for the size that it gives.
double shrinkToFit(PangoLayout* layout, const TextField& field) {
    double size = field.format.size;
    while (!field.format.cutOff && !wrap(layout, field.box, size) && size > field.format.size * smallestShare) {
        size *= shrinkStep;
    }
    return size;
}

}  // namespace

TextFit fitOf(const TextField& field) {
    const Owned<PangoLayout> layout = layoutOf(field);
    return {shrinkToFit(layout.get(), field), pango_layout_get_unknown_glyphs_count(layout.get())};
}

Box reachOf(const TextField& field) {
    const double margin = field.format.size / 2;
    const double side = field.format.cutOff ? 0 : margin;
    return {field.box.x - side, field.box.y - margin, field.box.width + 2 * side, field.box.height + 2 * margin};
}

void drawText(const Canvas& canvas, const TextField& field) {
    const TextFormat& format = field.format;
    if (withoutOuterSpaces(field.text).empty() || format.size <= 0) return;
    const Owned<PangoLayout> layout = layoutOf(field);
    const double size = shrinkToFit(layout.get(), field);

    cairo_save(canvas);
    canvas.addRectangle(reachOf(field));
    cairo_clip(canvas);
    canvas.setColour(format.colour);
    const double scale = size / setSize;
    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        const double spare = field.box.width - widthOf(line) * scale;
        double share = format.align == TextFormat::Align::left ? 0 : format.align == TextFormat::Align::right ? 1 : 0.5;
        // A line that is cut off keeps its beginning.
        if (spare < 0) share = line->resolved_dir == PANGO_DIRECTION_RTL ? 1 : 0;
        cairo_save(canvas);
        cairo_translate(canvas, field.box.x + spare * share,
                        field.box.centre().y + size * (baselineDrop + (i - (lines - 1) / 2.0) * lineHeight));
        cairo_scale(canvas, scale, scale);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_layout_line_path(canvas, line);
        cairo_fill(canvas);
        cairo_restore(canvas);
    }
    cairo_restore(canvas);
}

}  // namespace doors::platform
