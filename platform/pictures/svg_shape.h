// Plain drawing, measured and drawn by librsvg.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pictures/svg_attributes.h"
#include "platform/pictures/svg_library.h"
#include "stage/symbol.h"

namespace doors::platform {

/// An element that holds neither clips nor frames.
struct PlainElement {
    Element element;
    Style style;    ///< inherited from around it
    Matrix matrix;  ///< from inside its own transform to the shape's coordinates
    /// False if the element is a clip, whose alpha stands for its `opacity`.
    bool withOpacity = true;
};

/// A prop or a few strokes: the unit that is measured once, wherever it is used, and left out when out of sight.
struct Fragment {
    std::string markup;
    std::string clipMarkup;                    ///< the shapes of its `clip-path`, which librsvg's bounds do not heed
    std::set<const std::string*> definitions;  ///< the markup of all that it refers to
    mutable std::optional<Box> measured;

    /// Different fragments may be measured on different threads at once.
    Box bounds() const;
};

class ShapeStore;

class SvgShape final : public Shape {
public:
    struct Piece {
        const Fragment* fragment = nullptr;
        Matrix matrix;
    };

    SvgShape(ShapeStore& store, std::vector<PlainElement> elements);

    /// No other shape of this process has it, even after this one is gone.
    std::uint64_t serial() const { return serial_; }
    /// Back to front.
    const std::vector<Piece>& pieces() const;
    Box bounds() const override;
    /// Draws what falls on an image surface. Once bounds() has been asked, several threads may draw at once.
    void draw(cairo_surface_t* surface, const Matrix& toPixels) const;

private:
    ShapeStore& store_;
    std::vector<PlainElement> elements_;
    std::uint64_t serial_;
    mutable std::optional<std::vector<Piece>> pieces_;
    mutable std::optional<Box> bounds_;
};

inline const SvgShape& shapeOf(const Placement& placement) {
    return dynamic_cast<const SvgShape&>(*placement.shape);
}

/// Makes shapes and their fragments, and keeps one of all that are alike.
class ShapeStore {
public:
    explicit ShapeStore(SvgLibrary& library) : library_(library) {}

    const SvgShape& shapeOf(const std::vector<PlainElement>& run);
    void cutUp(const PlainElement& plain, std::vector<SvgShape::Piece>& pieces);

private:
    const Fragment& fragmentOf(const PlainElement& plain);
    void collectDefinitions(Element element, std::set<const std::string*>& definitions);
    void define(Element target, std::set<const std::string*>& definitions);

    SvgLibrary& library_;
    std::unordered_map<std::string, SvgShape> shapes_;
    std::unordered_map<std::string, Fragment> fragments_;
    std::map<Element, std::string> definitions_;
};

}  // namespace doors::platform
