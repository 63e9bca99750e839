// The SVG files as trees, read a folder at a time, with every reference resolved.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/built_in.h"
#include "stage/geometry.h"

namespace doors::platform {

using Element = pugi::xml_node;

inline bool is(Element element, std::string_view tag) {
    return element.name() == tag;
}

/// On reading, ids and references get their folder in front ("common.knob"), so that they are unique in the game.
class SvgLibrary {
public:
    explicit SvgLibrary(std::span<const File> files) : files_(files) {}

    /// Looks in the folder, then in "common". Null if neither has it.
    Element find(std::string_view folder, std::string_view id);
    /// What an `href` or a `url()` names. Null for any other attribute.
    Element target(pugi::xml_attribute attribute) const;
    /// What a value of the form "url(#id)" names. Null for any other value.
    Element target(std::string_view url) const;
    /// What a group draws, or the one element that a `use` refers to. Nothing for a shape.
    std::vector<Element> partsOf(Element element) const;

    struct Contents {
        int shapes = 0;        ///< how many it draws, as a measure of the work
        bool marked = false;   ///< a `data-` attribute lies somewhere inside it
        bool clipped = false;  ///< a `clip-path` lies somewhere inside it
    };
    Contents contentsOf(Element element, int depth = 0);

    /// The same as the free function, but a malformed transform fails with its place in the file.
    Matrix placeOf(Element element) const;

    /// Throws, naming the file, the line and the nearest id.
    [[noreturn]] void fail(Element element, const std::string& problem) const;

private:
    void read(std::string_view folder);
    void define(Element element, const std::string& folder);
    void resolve(Element element, const std::string& folder);
    Element lookUp(std::string_view folder, std::string_view id) const;

    std::span<const File> files_;
    std::set<std::string, std::less<>> foldersRead_;
    std::map<const File*, pugi::xml_document> documents_;
    std::unordered_map<std::string, Element> ids_;
    std::map<Element, Contents> contents_;
};

/// The element itself has a `data-` attribute.
bool isMarked(Element element);

}  // namespace doors::platform
