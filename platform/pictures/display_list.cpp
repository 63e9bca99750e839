/*
 * Flattens a tree of clips, or a single shape, into entries in screen pixels, and finds what
 * differs between two such lists. `ListBuilder` walks the tree with a projection for each level;
 * contents are appended first, and a group or glow is then inserted in front of the entries it
 * takes in. Each entry gets a digest of what decides its pixels, free of its position on the
 * screen, so that sprites can be found again after a move. `damageBetween` relies on the same
 * digests.
 */
#include "platform/pictures/display_list.h"

#include <concepts>
#include <span>
#include <utility>

#include "platform/pictures/glow.h"
#include "platform/pictures/text.h"

namespace doors::platform {

namespace {

/// A shape is drawn whole, and can then slide anywhere, if that takes at most this many times the pixels in sight.
constexpr double worthwhileExcess = 1.1;
/// Of a larger one that has moved, what is in sight is drawn out to a grid of this many pixels.
constexpr double slideGrid = 512;

/// A 64-bit digest of all that decides some pixels.
class Look {
public:
    template <class... Values>
    explicit Look(const Values&... values) {
        (add(values), ...);
    }
    operator std::uint64_t() const { return digest_; }

private:
    template <std::integral Number>
    void add(Number number) {
        // Each value is mixed into the digest so far, so the order of the values counts as well.
        digest_ = (digest_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        digest_ ^= digest_ >> 29;
    }
    /// Rounded, so that the noise of arithmetic makes no new look.
    void add(double number) { add(std::llround(number * 65536)); }
    // The standard promises equal hashes only within one run of the program, so a look must not
    // outlive it.
    void add(const std::string& text) { add(std::hash<std::string>{}(text)); }
    void add(const Matrix& m) { add(Look(m.a, m.b, m.c, m.d, m.e, m.f).digest_); }
    void add(const Box& box) { add(Look(box.x, box.y, box.width, box.height).digest_); }
    void add(const PixelBox& box) { add(Look(box.x, box.y, box.width, box.height).digest_); }

    std::uint64_t digest_ = 0x243F6A8885A308D3;
};

class ListBuilder {
public:
    explicit ListBuilder(const PixelBox& screen) : screen_(screen), whole_(Projection::ofStage(screen)) {}

    // The list is moved out at the end, so a builder serves for one build. The overlay comes
    // second and thus lies on top.
    DisplayList build(const Stage& stage) {
        for (const Clip* top : {&stage.root(), &stage.overlay()}) addClip(*top, whole_.inner(top->matrix(), nullptr));
        return std::move(list_);
    }

    DisplayList build(const SvgShape& shape, Projection view) {
        const PixelBox place = PixelBox::around(view.snapped.map(shape.bounds()));
        // The corner moves to the origin by whole pixels. The fraction in the offset stays, and
        // with it the way the edges are smoothed.
        if (place.intersected(screen_).empty()) view.snapped = fromCornerOf(place) * view.snapped;
        addShape(shape, 1, view);
        return std::move(list_);
    }

private:
    // The order of the steps matters: the mask cuts the contents, the glow follows the masked
    // outline, and the alpha fades all of it. Each step takes in everything from `first` to the
    // end of the list.
    void addClip(const Clip& clip, Projection view) {
        if (!clip.visible() || clip.alpha() <= 0 || !view.exact.invertible()) return;
        const std::size_t first = list_.size();
        // The clip's own mask must not cut its glow, which is held only by the window from
        // outside.
        const PixelBox outerWindow = view.window;
        std::optional<Box> turnedMask = clip.symbol().mask;
        if (turnedMask && isUpright(view.exact)) {
            // Neighbours round their common edge alike, and so leave no seam.
            const Box box = view.exact.map(*std::exchange(turnedMask, std::nullopt));
            // The extra 0.001 absorbs noise around a half: 10.4999999 and 10.5 both go to 11.
            const auto edge = [](double at) { return std::floor(at + 0.501); };
            view.window = view.window.intersected(
                PixelBox::between(edge(box.x), edge(box.y), edge(box.right()), edge(box.bottom())));
        }

        addContents(clip, view);
        if (turnedMask) addGroup(first, {turnedMask}, view.snapped, 1);
        if (clip.glow()) addGlow(first, *clip.glow(), outerWindow);
        if (clip.alpha() >= 1) return;
        // A lone entry has nothing of the clip to show through it, so it can carry the alpha
        // itself and needs no bitmap for a group.
        if (list_.size() == first + 1) {
            list_.back().alpha *= clip.alpha();
        } else {
            addGroup(first, {}, {}, clip.alpha());
        }
    }

    void addContents(const Clip& clip, const Projection& view) {
        for (const Clip::Layer& layer : clip.layers()) {
            if (layer.clip) {
                addClip(*layer.clip, view.inner(layer.clip->matrix(), layer.placement));
                continue;
            }
            const Pose& pose = layer.placement->poseOn(clip.frame());
            addShape(shapeOf(*layer.placement), pose.alpha, view.inner(pose.matrix, layer.placement));
        }
        if (const auto& field = clip.field(); field && !field->text.empty()) {
            const TextFormat& f = field->format;
            // Sprites are looked up by this digest. Anything else that comes to affect the text's
            // pixels must be added here, or an outdated sprite would be found.
            const Look look(field->box, field->text, f.size, f.colour, static_cast<int>(f.align), f.bold, f.italic,
                            f.serif, f.cutOff, f.language);
            add({.what = &*field, .look = look}, reachOf(*field), view);
        }
        for (const Line& line : clip.lines()) {
            // A square around each end leaves room for half the width and the round caps: from (0,
            // 0) to (10, 0) at width 2, the box starts at (-1, -1) and measures 12 by 2.
            const auto around = [w = line.width](Point end) { return Box{end.x - w / 2, end.y - w / 2, w, w}; };
            const Look look(line.from.x, line.from.y, line.to.x, line.to.y, line.width, line.colour);
            add({.what = line, .look = look}, around(line.from).united(around(line.to)), view);
        }
    }

    void addShape(const SvgShape& shape, double alpha, const Projection& view) {
        add({.what = &shape, .alpha = alpha, .look = shape.serial()}, shape.bounds(), view);
    }

    void add(Entry entry, const Box& bounds, const Projection& view) {
        if (bounds.empty() || entry.alpha <= 0 || !view.snapped.invertible()) return;
        const Box exact = view.snapped.map(bounds);
        constexpr double rim = 1.01;  // for smoothed edges; not whole, so that noise cannot tip it over a pixel's edge
        entry.place = PixelBox::around({exact.x - rim, exact.y - rim, exact.width + 2 * rim, exact.height + 2 * rim});
        // The place is cut before the matrix and look are made, since both depend on its final
        // corner and size.
        entry.place = partToDraw(entry.place, view);
        entry.seen = entry.place.intersected(view.window);
        if (entry.seen.empty()) return;
        entry.matrix = fromCornerOf(entry.place) * view.snapped;
        // The matrix counts from the place's corner, so a move by whole pixels leaves the look
        // alone. Alpha and `seen` stay out too, as they apply only when the sprite is laid on the
        // screen.
        entry.look = Look(entry.what.index(), entry.look, entry.matrix, entry.place.width, entry.place.height);
        list_.push_back(std::move(entry));
    }

    /// What rests is cut to the screen. What slides is drawn beyond it, so that its sprite lasts.
    PixelBox partToDraw(const PixelBox& whole, const Projection& view) const {
        // Snapping moves a thing by whole pixels from its resting place; rounding only removes the
        // noise of the subtraction.
        const double dx = std::round(view.snapped.e - view.resting.e);
        const double dy = std::round(view.snapped.f - view.resting.f);
        const PixelBox inSight = dx == 0 && dy == 0 ? whole.intersected(screen_) : screen_;
        if (whole.area() <= inSight.area() * worthwhileExcess) return whole;
        // Seen from the shape, the cut edges stay put until the shift crosses a grid line. On a
        // screen 1000 wide, a shift of 100 gives -412 to 1100 and one of 101 gives -411 to 1101:
        // both are -512 to 1000 from the shape, so the sprite is the same.
        const auto below = [](double shift) { return shift - std::ceil(shift / slideGrid) * slideGrid; };
        const auto above = [](double shift) { return shift - std::floor(shift / slideGrid) * slideGrid; };
        return whole.intersected(
            PixelBox::between(below(dx), below(dy), screen_.width + above(dx), screen_.height + above(dy)));
    }

    void addGroup(std::size_t first, const Group& group, const Matrix& matrix, double alpha) {
        const PixelBox box = seenFrom(first);
        if (box.empty()) return;
        Entry entry{.what = group, .members = list_.size() - first, .place = box, .seen = box, .alpha = alpha};
        entry.matrix = fromCornerOf(box) * matrix;
        // The members' looks are left out, because they follow in the list and are compared there
        // themselves.
        entry.look = Look(entry.members, entry.matrix, group.mask.value_or(Box{}));
        // `members` is a count, not an index, so the counts of groups and glows already in the
        // list survive the shift.
        list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(first), std::move(entry));
    }

    void addGlow(std::size_t first, Glow glow, const PixelBox& window) {
        const PixelBox source = seenFrom(first);
        if (source.empty()) return;
        // Only the stretch of the stage to the screen scales the blur, not the clip's own matrix:
        // at twice the stage's size, 6 becomes 12.
        glow.blurX *= whole_.exact.a;
        glow.blurY *= whole_.exact.d;
        const PixelBox box = reachOf(glow, source);
        Entry entry{.what = glow, .members = list_.size() - first, .place = box, .seen = box.intersected(window)};
        entry.look = Look(glow.colour, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality);
        for (const Entry& member : std::span(list_).subspan(first)) {
            // Unlike a group, a glow has a sprite made from its members, so all that shapes their
            // outline goes into its look. Positions count from the glow's corner, so that it can
            // move as a whole.
            entry.look = Look(entry.look, member.look, member.alpha, member.place.moved(-box.x, -box.y),
                              member.seen.moved(-box.x, -box.y));
        }
        list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(first), std::move(entry));
    }

    PixelBox seenFrom(std::size_t first) const {
        PixelBox all;
        for (const Entry& entry : std::span(list_).subspan(first)) all = all.united(entry.seen);
        return all;
    }

    PixelBox screen_;
    Projection whole_;
    DisplayList list_;
};

}  // namespace

DisplayList displayListOf(const Stage& stage, const PixelBox& screen) {
    return ListBuilder(screen).build(stage);
}

DisplayList displayListOf(const SvgShape& shape, const Projection& view, const PixelBox& screen) {
    return ListBuilder(screen).build(shape, view);
}

// Entries that both lists hold in the same order do no damage; all others do.
PixelBox damageBetween(const DisplayList& before, const DisplayList& after) {
    PixelBox damage;
    auto next = before.begin();
    for (const Entry& entry : after) {
        const auto same = std::find_if(next, before.end(), [&entry](const Entry& old) {
            // The old list's `what` must not be read here, since the stage may have changed under
            // it.
            return old.look == entry.look && old.place == entry.place && old.seen == entry.seen &&
                   old.alpha == entry.alpha;
        });
        if (same == before.end()) {
            damage = damage.united(entry.seen);
            continue;
        }
        // Old entries passed over are gone or out of order. From A B C to A C B, B is damaged
        // here, and again as a new entry when the search from the end fails.
        for (; next != same; ++next) damage = damage.united(next->seen);
        ++next;
    }
    for (; next != before.end(); ++next) damage = damage.united(next->seen);
    return damage;
}

}  // namespace doors::platform
