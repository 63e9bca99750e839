/*
 * Parses the SVG files of a folder into pugixml trees and answers questions about their elements.
 * A folder is read in two passes: define puts the folder in front of the ids in its trees and
 * records them, and then resolve rewrites references to those full ids, so a reference may point
 * forward or into another file. The later queries depend on this, since target looks up full ids
 * directly. The parsed documents stay in the library because the recorded elements are handles
 * into them.
 */
#include "platform/pictures/svg_library.h"

#include <algorithm>
#include <array>

#include "platform/pictures/svg_attributes.h"
#include "stage/symbol.h"

namespace doors::platform {

namespace {

constexpr std::string_view commonFolder = "common";
constexpr int deepestNesting = 200;
constexpr std::array marks{"data-name",        "data-class",   "data-frames",  "data-label",
                           "data-frame-count", "data-poses",   "data-touch",   "data-mask",
                           "data-text",        "data-cut-off", "data-blocker", "data-button"};
constexpr std::array drawnTags{"g",    "use",      "path",    "rect", "circle", "ellipse",
                               "line", "polyline", "polygon", "text", "svg"};

// The result is a view into the value. For "url(#a)" the bracket is at 6, so 6 - 5 = 1 character
// is taken. Without a closing bracket the length is huge and substr takes the rest.
std::string_view idInUrl(std::string_view value) {
    constexpr std::string_view opening = "url(#";
    return value.starts_with(opening) ? value.substr(opening.size(), value.find(')') - opening.size()) : "";
}

/// The id in href="#id" or in any="url(#id)", as a part of the attribute's value.
std::string_view referenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    // A bare '#' means an id in href alone; in fill="#fff" it starts a colour.
    if (value.starts_with('#') && attribute.name() == std::string_view("href")) return value.substr(1);
    return idInUrl(value);
}

// The outermost element counts as a group whatever its tag, since its parent is the document
// itself.
bool isGroup(Element element) {
    return is(element, "g") || element.parent() == element.root();
}

std::string placeIn(const File& file, std::ptrdiff_t offset) {
    const auto before = file.bytes.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return std::string(file.path) + ":" + std::to_string(std::ranges::count(before, '\n') + 1);
}

/// Leaves one way to say each thing: `href` for `xlink:href`, and attributes for the declarations in `style`.
void normalise(Element element) {
    element.attribute("xlink:href").set_name("href");
    // Copied, because removing the attribute invalidates its value.
    const std::string style = element.attribute("style").value();
    element.remove_attribute("style");
    for (const std::string_view declaration : split(style, ';')) {
        const auto sides = split(declaration, ':');
        if (sides.size() != 2) continue;
        const std::string name(sides[0]);
        // A declaration in `style` wins over an attribute of the same name, as in CSS. Removing
        // the old one first avoids having the name twice.
        element.remove_attribute(name.c_str());
        element.append_attribute(name.c_str()).set_value(std::string(sides[1]).c_str());
    }
}

}  // namespace

bool isMarked(Element element) {
    return std::any_of(element.attributes_begin(), element.attributes_end(),
                       [](pugi::xml_attribute a) { return std::string_view(a.name()).starts_with("data-"); });
}

Element SvgLibrary::find(std::string_view folder, std::string_view id) {
    // Comes first because references in the other folder may lead into "common", and resolve needs
    // those ids to be there.
    read(commonFolder);
    read(folder);
    return lookUp(folder, id);
}

// The folder's own id hides one of the same name in "common".
Element SvgLibrary::lookUp(std::string_view folder, std::string_view id) const {
    for (const std::string_view place : {folder, commonFolder}) {
        const auto found = ids_.find(std::string(place) + "." + std::string(id));
        if (found != ids_.end()) return found->second;
    }
    return {};
}

void SvgLibrary::read(std::string_view folder) {
    if (foldersRead_.contains(folder)) return;
    // Ids left over from a failed attempt would otherwise be reported as defined twice. The dot
    // keeps "hall" from also erasing the ids of "hallway".
    const std::string name(folder);
    // A folder that failed before is read anew, and so fails again.
    std::erase_if(ids_, [&](const auto& entry) { return entry.first.starts_with(name + "."); });

    std::vector<Element> roots;
    for (const File& file : files_) {
        if (!file.path.starts_with(name + "/") || !file.path.ends_with(".svg")) continue;
        pugi::xml_document& document = documents_[&file];
        // The space between two spans of a text counts.
        const auto parsed =
            document.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) throw Missing(placeIn(file, parsed.offset) + ": bad XML: " + parsed.description());
        roots.push_back(document.document_element());
        define(roots.back(), name);
    }
    // Starts only when define has been through the folder's last file, as references may cross
    // files.
    for (const Element root : roots) resolve(root, name);
    // Reached only if nothing threw, so a faulty folder never counts as read.
    foldersRead_.insert(name);
}

// Must run once per parsed tree, as a second run would put the folder in front again.
void SvgLibrary::define(Element element, const std::string& folder) {
    normalise(element);
    if (pugi::xml_attribute id = element.attribute("id")) {
        id.set_value((folder + "." + id.value()).c_str());
        if (!ids_.emplace(id.value(), element).second) fail(element, "the id is defined twice in " + folder);
    }
    for (const Element child : element.children()) define(child, folder);
}

void SvgLibrary::resolve(Element element, const std::string& folder) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-")) {
            if (std::ranges::count(marks, name) == 0) fail(element, "unknown attribute " + std::string(name));
        } else if (const std::string_view id = referenceIn(attribute); !id.empty()) {
            const Element found = lookUp(folder, id);
            if (!found) fail(element, "unknown id '" + std::string(id) + "'");
            std::string value = attribute.value();
            // With href="#knob" in folder "hall" and the id found in "common", the value becomes
            // "#common.knob". The view `id` points into the old value, so set_value has to come
            // last.
            value.replace(value.find('#') + 1, id.size(), found.attribute("id").value());
            attribute.set_value(value.c_str());
        }
    }
    // Checked after the loop, when href already holds a full id; before that, target would not
    // find it.
    if (is(element, "use") && !target(element.attribute("href"))) fail(element, "a use needs href=\"#id\"");
    for (const Element child : element.children()) resolve(child, folder);
}

Element SvgLibrary::target(pugi::xml_attribute attribute) const {
    const std::string_view id = referenceIn(attribute);
    return id.empty() ? Element{} : ids_.at(std::string(id));
}

Element SvgLibrary::target(std::string_view url) const {
    const std::string_view id = idInUrl(url);
    return id.empty() ? Element{} : ids_.at(std::string(id));
}

Matrix SvgLibrary::placeOf(Element element) const {
    try {
        // The qualified name reaches the free function; without it this method would call itself.
        return platform::placeOf(element);
    } catch (const std::invalid_argument& error) {
        fail(element, error.what());
    }
}

std::vector<Element> SvgLibrary::partsOf(Element element) const {
    if (is(element, "use")) return {target(element.attribute("href"))};
    std::vector<Element> parts;
    if (!isGroup(element)) return parts;
    for (const Element child : element.children()) {
        // Leaves out children that draw nothing where they stand, such as `defs` or `clipPath`.
        if (std::ranges::count(drawnTags, std::string_view(child.name())) > 0) parts.push_back(child);
    }
    return parts;
}

// Counts what is drawn, not what is written: three uses of a group of five shapes make 15. The
// element's own marks are not included, only those of its parts and below.
SvgLibrary::Contents SvgLibrary::contentsOf(Element element, int depth) {
    if (!isGroup(element) && !is(element, "use")) return {.shapes = 1};
    if (const auto known = contents_.find(element); known != contents_.end()) return known->second;
    // A result is stored only once complete, so a cycle of uses finds none and goes deeper until
    // it ends here.
    if (depth > deepestNesting) fail(element, "it uses itself");
    Contents all;
    for (const Element part : partsOf(element)) {
        const Contents inside = contentsOf(part, depth + 1);
        all.shapes += inside.shapes;
        all.marked = all.marked || inside.marked || isMarked(part);
        all.clipped = all.clipped || inside.clipped || part.attribute("clip-path");
    }
    return contents_[element] = all;
}

void SvgLibrary::fail(Element element, const std::string& problem) const {
    std::string place;
    for (const auto& [file, document] : documents_) {
        if (document == element.root()) place = placeIn(*file, element.offset_debug());
    }
    while (element && !element.attribute("id")) element = element.parent();
    // The id shown is the one written in the file, without its folder: "common.knob" is reported
    // as 'knob'.
    const std::string id = element.attribute("id").value();
    throw Missing(place + (id.empty() ? "" : ", in '" + id.substr(id.find('.') + 1) + "'") + ": " + problem);
}

}  // namespace doors::platform
