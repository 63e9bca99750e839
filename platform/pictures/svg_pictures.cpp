/*
 * Builds symbols from SVG elements and keeps them by element, inherited style and role. A Builder
 * walks one clip from back to front, handing style, frames, poses and alpha down in a Context. An
 * inner clip becomes a placement of a symbol with a Builder of its own, while neighbouring plain
 * elements that move alike are gathered into a run and placed as one shape. A run has to be closed
 * before anything is placed in front of it, or the drawing order would change.
 */
#include "platform/pictures/svg_pictures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/pictures/svg_shape.h"

namespace doors::platform {

namespace {

/// What an element takes over from those between it and the clip around it.
struct Context {
    /// A posed element, and the way from it to the posed element or the clip around it.
    struct Joint {
        Matrix place;
        std::shared_ptr<const Motion> motion;

        // Motions compare by pointer, so two elements with the same `data-poses` text are still
        // different joints. Elements inside one posed element share its joint.
        friend bool operator==(const Joint&, const Joint&) = default;
    };

    Style style;
    Frames frames;
    std::vector<Joint> joints;
    Matrix matrix;  ///< to the innermost joint, or to the clip
    double alpha = 1;

    // Tells whether two elements may share a run. Style and matrix don't matter here, because each
    // plain element carries its own.
    bool movesAndStandsWith(const Context& other) const {
        const auto same = [](FrameRange a, FrameRange b) { return a.first == b.first && a.last == b.last; };
        return joints == other.joints && alpha == other.alpha &&
               std::ranges::equal(frames.ranges, other.frames.ranges, same);
    }

    // Gives one pose per frame up to the end of the longest motion, or a single pose without
    // joints. Joints run from the outermost inwards, so for two of them the matrix is place1 *
    // own1 * place2 * own2 * innermost. Motions ending at frames 4 and 10 give 10 poses, the first
    // motion being asked for frames beyond its last.
    std::vector<Pose> poses(const Matrix& innermost) const {
        int last = 1;
        for (const Joint& joint : joints) last = std::max(last, joint.motion->lastFrame());
        std::vector<Pose> all;
        for (int frame = 1; frame <= last; ++frame) {
            Pose pose{.alpha = alpha};
            for (const Joint& joint : joints) {
                const Pose own = joint.motion->poseOn(frame);
                pose = {pose.matrix * joint.place * own.matrix, pose.alpha * own.alpha};
            }
            all.push_back({pose.matrix * innermost, pose.alpha});
        }
        return all;
    }
};

// These elements get a symbol of their own; others are drawn as part of the symbol around them.
bool isClip(Element element) {
    return element.attribute("data-name") || element.attribute("data-class") || element.attribute("data-blocker") ||
           element.attribute("data-button");
}

}  // namespace

class SvgPictures::Store {
public:
    /// A clip's element gives its transform and opacity to its placement; a drawing asked for by id keeps them.
    enum class Role { placed, asked };

    explicit Store(std::span<const File> files) : library(files), shapes(library) {}
    const Symbol& symbolOf(Element element, const Style& style, Role role);

    SvgLibrary library;
    ShapeStore shapes;

private:
    class Builder;
    // Placements point to symbols in here, which is sound because a std::map doesn't move its
    // entries when others are added.
    std::map<std::tuple<Element, Style, Role>, Symbol> symbols_;
};

/// Makes one symbol, walking its elements from back to front.
class SvgPictures::Store::Builder {
public:
    explicit Builder(Store& store) : store_(store), library_(store.library) {}

    Symbol build(Element element, const Style& style, Role role) {
        blaming(element, [&] {
            Context context{.style = style};
            // This replaces the whole context, the style included. Nothing is lost, as find passes
            // an empty style with this role.
            if (role == Role::asked) context = {.matrix = placeOf(element), .alpha = opacityOf(element)};
            // Goes straight to the contents: for a placed clip, the transform and opacity are
            // already in its placement.
            addContents(element, context, true);
            endRun();
            symbol_.className = trait(element, "data-class").value();
            // For pugixml, empty() asks whether the attribute is absent, not whether its text is
            // empty. So data-blocker="" switches this on as well.
            symbol_.blocker = !trait(element, "data-blocker").empty();
            symbol_.button = !trait(element, "data-button").empty();
            // A button has at least three frames, even if its drawing mentions fewer.
            if (symbol_.button) mention(3);
            // Comes last because an explicit count replaces the one gathered so far, even with a
            // lower number.
            if (const auto count = trait(element, "data-frame-count")) symbol_.frameCount = parseFrame(count.value());
        });
        return std::move(symbol_);
    }

private:
    // The parsers throw std::invalid_argument without knowing where the text stood; this adds the
    // place of the element.
    template <class Work>
    void blaming(Element element, const Work& work) const {
        try {
            work();
        } catch (const std::invalid_argument& error) {
            library_.fail(element, error.what());
        }
    }

    /// What a clip's `use` refers to is the body of that same clip, unless it has a name of its own.
    Element bodyOf(Element element) const {
        const Element target = is(element, "use") ? library_.target(element.attribute("href")) : Element{};
        return target.attribute("data-name") ? Element{} : target;
    }

    // Follows a chain of uses until one has the attribute, so a clip's `use` can take its class
    // from what it refers to. The clip's own attribute wins. The result is null if the chain ends
    // without one.
    pugi::xml_attribute trait(Element clip, const char* name) const {
        while (clip && !clip.attribute(name)) clip = bodyOf(clip);
        return clip.attribute(name);
    }

    void mention(int frame) { symbol_.frameCount = std::max(symbol_.frameCount, frame); }

    // The context is a copy, so changes made here reach the element's inside but not its siblings.
    // A hidden element returns before its timing is read, and so adds no frames or labels.
    void add(Element element, Context context, bool isBody) {
        if (element.attribute("display").value() == std::string_view("none")) return;
        context.matrix = context.matrix * placeOf(element);
        // Needs the matrix with the element's own transform in it, since a joint takes that over
        // as its place.
        takeTiming(element, context);
        if (isClip(element) && !isBody) {
            endRun();
            context.alpha *= opacityOf(element);
            const Symbol& symbol = store_.symbolOf(element, context.style, Role::placed);
            symbol_.placements.push_back({.symbol = &symbol,
                                          .name = element.attribute("data-name").value(),
                                          .className = trait(element, "data-class").value(),
                                          .frames = context.frames,
                                          .poses = context.poses(context.matrix)});
            return;
        }
        if (const auto count = element.attribute("data-frame-count")) mention(parseFrame(count.value()));
        // A group with marks inside is taken apart, so its opacity must travel down as alpha.
        // Otherwise the opacity stays in the markup of the plain element.
        if (library_.contentsOf(element).marked) context.alpha *= opacityOf(element);
        addContents(element, context, isBody, true);
    }

    void takeTiming(Element element, Context& context) {
        if (const auto text = element.attribute("data-frames")) {
            const Frames own = parseFrames(text.value());
            for (const FrameRange range : own.ranges)
                mention(range.last == FrameRange{}.last ? range.first : range.last);
            context.frames = narrowed(context.frames, own);
        }
        if (const auto label = element.attribute("data-label"); label && !context.frames.ranges.empty()) {
            // The label goes to the first frame left after narrowing. It may be repeated for that
            // same frame, but not for another.
            const int frame = context.frames.ranges.front().first;
            if (symbol_.labels.emplace(label.value(), frame).first->second != frame) {
                library_.fail(element, "two frames have the label '" + std::string(label.value()) + "'");
            }
        }
        if (const auto poses = element.attribute("data-poses")) {
            context.joints.push_back({context.matrix, std::make_shared<const Motion>(poses.value())});
            // What lies inside starts afresh from this joint; the way travelled so far is kept in
            // its place.
            context.matrix = {};
            mention(context.joints.back().motion->lastFrame());
        }
    }

    void addContents(Element element, Context context, bool ofTheClip, bool withOpacity = false) {
        if (element.attribute("data-touch") || element.attribute("data-mask") || element.attribute("data-text")) {
            addArea(element, context);
        } else if (!library_.contentsOf(element).marked && element.parent() != element.root()) {
            // When the run is empty, runContext_ is left over from an earlier one, and endRun does
            // nothing.
            if (!context.movesAndStandsWith(runContext_)) endRun();
            if (run_.empty()) runContext_ = context;
            run_.push_back({element, context.style, context.matrix, withOpacity});
        } else {
            // Taking the group apart keeps only its parts, so the clipping would be lost.
            if (element.attribute("clip-path"))
                library_.fail(element, "clip-path around clips or frames: use data-mask");
            context.style = styleInside(element, context.style);
            for (const Element part : library_.partsOf(element)) {
                // Only the target of a clip's own `use` can be its body; for an ordinary group
                // bodyOf is null and equals no part.
                blaming(part, [&] { add(part, context, ofTheClip && part == bodyOf(element)); });
            }
        }
    }

    void addArea(Element rect, const Context& context) {
        const Box box = boxOf(rect);
        if (!is(rect, "rect") || box.empty()) library_.fail(rect, "a touch area, mask or text field must be a rect");
        if (rect.attribute("data-touch")) addTouchArea(box, context);
        if (!rect.attribute("data-mask") && !rect.attribute("data-text")) return;

        // Comparing with a context that has just this alpha demands default frames and no joints,
        // while allowing opacity.
        if (!context.movesAndStandsWith({.alpha = context.alpha})) {
            library_.fail(rect, "a mask or text field with frames or poses needs a clip of its own");
        }
        if (rect.attribute("data-mask")) {
            if (symbol_.mask) library_.fail(rect, "a second mask in one clip");
            symbol_.mask = context.matrix.map(box);
        }
        if (const auto text = rect.attribute("data-text")) {
            if (symbol_.field) library_.fail(rect, "a second text field in one clip");
            TextFormat format = textFormatOf(styleInside(rect, context.style));
            // Scales the size by the length of the transformed vertical unit. With c = 0 and d =
            // 2, a size of 12 becomes 24, and a rotation leaves it as it is.
            format.size *= std::hypot(context.matrix.c, context.matrix.d);
            format.cutOff = !rect.attribute("data-cut-off").empty();
            symbol_.field = {context.matrix.map(box), text.value(), format};
        }
    }

    /// A posed area is one area for each frame.
    void addTouchArea(const Box& box, const Context& context) {
        const std::vector<Pose> poses = context.poses(context.matrix);
        int frame = 1;
        for (const Pose& pose : poses) {
            // Three poses give areas for frame 1, for frame 2 and from frame 3 on. An area without
            // poses has just the last kind.
            const FrameRange held{frame, &pose == &poses.back() ? FrameRange{}.last : frame};
            symbol_.touchAreas.push_back({box, pose.matrix, narrowed(context.frames, {{held}})});
            ++frame;
        }
    }

    void endRun() {
        if (run_.empty()) return;
        symbol_.placements.push_back(
            {.shape = &store_.shapes.shapeOf(run_), .frames = runContext_.frames, .poses = runContext_.poses({})});
        run_.clear();
    }

    Store& store_;
    SvgLibrary& library_;
    Symbol symbol_;
    std::vector<PlainElement> run_;
    Context runContext_;
};

// An element that uses itself doesn't recurse here forever: addContents asks for its contents
// before walking into it, and that fails on a cycle.
const Symbol& SvgPictures::Store::symbolOf(Element element, const Style& style, Role role) {
    const std::tuple key{element, style, role};
    if (const auto known = symbols_.find(key); known != symbols_.end()) return known->second;
    return symbols_.emplace(key, Builder(*this).build(element, style, role)).first->second;
}

SvgPictures::SvgPictures(std::span<const File> files) : store_(std::make_unique<Store>(files)) {}

// Defined here, where Store is complete, as std::unique_ptr needs that to delete it.
SvgPictures::~SvgPictures() = default;

// The pointer stays valid as long as this object, and asking again gives the same one.
const Symbol* SvgPictures::find(std::string_view folder, std::string_view id) {
    const Element element = store_->library.find(folder, id);
    return element ? &store_->symbolOf(element, {}, Store::Role::asked) : nullptr;
}

}  // namespace doors::platform
