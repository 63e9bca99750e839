/*
 * Writes plain elements back out as SVG markup and has librsvg measure and draw it. A shape is cut
 * up into fragments when its pieces are first needed, and each fragment brings the definitions it
 * refers to. Drawing joins the fragments in sight into one document and renders that. Markup also
 * serves as the key for shapes and fragments, so equal text leads to the same object and its
 * stored measurements.
 */
#include "platform/pictures/svg_shape.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace doors::platform {

namespace {

/// A group of more shapes than this is cut up into its parts.
constexpr int heaviestFragment = 24;

// Writes numeric references, such as "&#38;" for '&'. That is enough for text and for values in
// double quotes, the two places it is used.
std::string escaped(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            safe += "&#" + std::to_string(c) + ";";
        } else {
            safe += c;
        }
    }
    return safe;
}

void writeAttribute(std::string& out, std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"").append(escaped(value)).append("\"");
}

/// Leaves out the `data-` attributes, the ids inside the element, and the named attributes of the element itself.
void write(std::string& out, Element element, const std::vector<std::string_view>& leftOut) {
    if (element.type() != pugi::node_element) {
        out += escaped(element.value());
        return;
    }
    out.append("<").append(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") || std::ranges::count(leftOut, name) > 0) continue;
        writeAttribute(out, name, attribute.value());
    }
    out += ">";
    // Inner elements keep their transform and opacity, whatever was left out of the outer one.
    // Without ids, copies that differ only there give the same markup.
    for (const Element child : element.children()) write(out, child, {"id"});
    out.append("</").append(element.name()).append(">");
}

/// The element in its own coordinates, with what it inherits.
std::string markupOf(const PlainElement& plain) {
    // The transform is in plain.matrix and would otherwise count twice. The x and y of a `use` are
    // a translation in SVG and go with it.
    std::vector<std::string_view> leftOut{"id", "transform"};
    if (is(plain.element, "use")) leftOut.insert(leftOut.end(), {"x", "y"});
    if (!plain.withOpacity) leftOut.emplace_back("opacity");

    std::string markup;
    write(markup, plain.element, leftOut);
    if (plain.style.empty()) return markup;
    // Inherited style goes on a group around the element, so that the element's own attributes
    // still win.
    std::string group = "<g";
    for (const auto& [name, value] : plain.style) writeAttribute(group, name, value);
    return group + ">" + markup + "</g>";
}

std::string transformed(const std::string& markup, const Matrix& m) {
    std::string group = "<g transform=\"matrix(";
    for (const double number : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        std::array<char, 32> digits{};
        // std::to_chars ignores the locale, so there is no decimal comma, and its shortest form of
        // a double fits in 32 characters. The last space then becomes the bracket: "matrix(2 0 0 2
        // 0 0)" for a scale of 2.
        group.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr).append(" ");
    }
    group.back() = ')';
    return group + "\">" + markup + "</g>";
}

// Takes over the error: the message is copied before the error is freed, and then thrown.
void check(bool succeeded, GError* error) {
    if (succeeded) return;
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw std::runtime_error("cannot draw a shape: " + message);
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The inner `svg` makes percentages mean the same, whatever the size of the surface.
Document load(const std::set<const std::string*>& definitions, const std::string& body) {
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linecap="round" stroke-linejoin="round" )"
                       R"(font-family="Noto Sans"><defs>)";
    for (const std::string* definition : definitions) text += *definition;
    // The id "all" is what measure asks for. It can't clash with a definition's id, which has a
    // folder and a dot in front. The visible overflow keeps shapes beyond 1280 by 720 from being
    // cut off.
    text += R"(</defs><svg id="all" width="1280" height="720" overflow="visible">)" + body + "</svg></svg>";
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    check(handle != nullptr, error);
    return {handle, g_object_unref};
}

Box measure(const std::set<const std::string*>& definitions, const std::string& body) {
    const RsvgRectangle viewport{0, 0, 1, 1};  // measuring draws, so the smaller the cheaper
    RsvgRectangle ink{};
    GError* error = nullptr;
    constexpr double zoom = 8;  // at their own size, strokes of half a unit or less measure nothing
    const Document document = load(definitions, transformed(body, Matrix::scaling(zoom, zoom)));
    const bool done = rsvg_handle_get_geometry_for_layer(document.get(), "#all", &viewport, &ink, nullptr, &error);
    check(done, error);
    // Takes the zoom out again: a stroke 0.5 wide is measured as 4 and reported as 0.5.
    return {ink.x / zoom, ink.y / zoom, ink.width / zoom, ink.height / zoom};
}

}  // namespace

Box Fragment::bounds() const {
    if (!measured) {
        const Box whole = measure(definitions, markup);
        // A clipped fragment can show no more than its clip does, so the smaller box leaves it out
        // of a drawing more often.
        measured = clipMarkup.empty() ? whole : whole.intersected(measure(definitions, clipMarkup));
    }
    return *measured;
}

SvgShape::SvgShape(ShapeStore& store, std::vector<PlainElement> elements)
    : store_(store), elements_(std::move(elements)) {
    static std::atomic<std::uint64_t> shapesMade;
    // Counts from 1, so no shape has the serial 0. The counter is atomic because it is shared by
    // the whole process.
    serial_ = ++shapesMade;
}

const std::vector<SvgShape::Piece>& SvgShape::pieces() const {
    if (!pieces_) {
        // Filled on the side, so that an exception from cutUp leaves the shape without pieces
        // instead of with half of them.
        std::vector<Piece> pieces;
        for (const PlainElement& plain : elements_) store_.cutUp(plain, pieces);
        pieces_ = std::move(pieces);
    }
    return *pieces_;
}

Box SvgShape::bounds() const {
    if (!bounds_) {
        Box around;
        for (const Piece& piece : pieces()) around = around.united(piece.matrix.map(piece.fragment->bounds()));
        bounds_ = around;
    }
    return *bounds_;
}

void SvgShape::draw(cairo_surface_t* surface, const Matrix& toPixels) const {
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
                                 static_cast<double>(cairo_image_surface_get_height(surface))};
    // Leaves one pixel of leeway on each side: a surface 100 wide reaches from -1 to 101.
    const Box inSight{-1, -1, viewport.width + 2, viewport.height + 2};
    std::set<const std::string*> definitions;
    std::string body;
    for (const auto& [fragment, matrix] : pieces()) {
        if (!(toPixels * matrix).map(fragment->bounds()).overlaps(inSight)) continue;
        // Pointers to shared definitions are equal, so a gradient used by ten fragments is written
        // once.
        definitions.insert(fragment->definitions.begin(), fragment->definitions.end());
        body += transformed(fragment->markup, toPixels * matrix);
    }
    // With nothing in sight, the cost of parsing a document is saved.
    if (body.empty()) return;

    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface), cairo_destroy);
    GError* error = nullptr;
    // The temporary document lives until the end of this statement, and so through the rendering.
    const bool done = rsvg_handle_render_document(load(definitions, body).get(), cairo.get(), &viewport, &error);
    check(done, error);
}

// The key holds style, matrix and full ids, so runs with equal text draw the same. References to
// the entries stay valid as the std::unordered_map grows.
const SvgShape& ShapeStore::shapeOf(const std::vector<PlainElement>& run) {
    std::string markup;
    for (const PlainElement& plain : run) markup += transformed(markupOf(plain), plain.matrix);
    return shapes_.try_emplace(std::move(markup), *this, run).first->second;
}

void ShapeStore::cutUp(const PlainElement& plain, std::vector<SvgShape::Piece>& pieces) {
    const Element element = plain.element;
    // A matrix that can't be inverted, such as a scale of 0, flattens the element to nothing worth
    // drawing.
    if (!plain.matrix.invertible()) return;
    const SvgLibrary::Contents contents = library_.contentsOf(element);
    // These act on the group as a whole. With opacity applied to each part instead, overlapping
    // parts would show through one another.
    const bool indivisible = element.attribute("clip-path") || element.attribute("mask") ||
                             element.attribute("display") || (plain.withOpacity && element.attribute("opacity"));
    // Also cuts up light groups with a `clip-path` inside, so that the clipped element becomes a
    // fragment whose bounds can heed it. A group of 30 shapes in two halves of 15 becomes two
    // pieces.
    if ((contents.shapes > heaviestFragment || contents.clipped) && !indivisible) {
        const Style style = styleInside(element, plain.style);
        for (const Element part : library_.partsOf(element)) {
            cutUp({part, style, plain.matrix * library_.placeOf(part)}, pieces);
        }
        return;
    }

    pieces.push_back({&fragmentOf(plain), plain.matrix});
}

// The key leaves out the matrix, so the same prop in ten places is one fragment, measured once.
const Fragment& ShapeStore::fragmentOf(const PlainElement& plain) {
    Fragment fragment{.markup = markupOf(plain)};
    if (const auto known = fragments_.find(fragment.markup); known != fragments_.end()) return known->second;

    collectDefinitions(plain.element, fragment.definitions);
    // Inherited values such as fill="url(#id)" aren't on the element itself, so their targets are
    // added separately.
    for (const auto& inherited : plain.style) define(library_.target(inherited.second), fragment.definitions);
    const Element clipPath = library_.target(plain.element.attribute("clip-path"));
    // By default a `clipPath` uses the coordinates of the clipped element, which are those of the
    // markup. If it names its units, the bounds are left unclipped.
    if (clipPath && !clipPath.attribute("clipPathUnits")) {
        std::string shapes;
        for (const Element shape : clipPath.children()) write(shapes, shape, {"id"});
        fragment.clipMarkup = transformed(shapes, library_.placeOf(clipPath));
    }
    return fragments_.emplace(fragment.markup, fragment).first->second;
}

void ShapeStore::collectDefinitions(Element element, std::set<const std::string*>& definitions) {
    for (const pugi::xml_attribute attribute : element.attributes()) define(library_.target(attribute), definitions);
    for (const Element child : element.children()) collectDefinitions(child, definitions);
}

void ShapeStore::define(Element target, std::set<const std::string*>& definitions) {
    if (!target) return;
    // The set holds pointers to these strings, which stay put in a std::map while the recursion
    // adds more.
    std::string& markup = definitions_[target];
    if (markup.empty()) write(markup, target, {});
    // Goes on only for a target that is new to the set, so definitions that refer to each other
    // don't recurse without end.
    if (definitions.insert(&markup).second) collectDefinitions(target, definitions);
}

}  // namespace doors::platform
