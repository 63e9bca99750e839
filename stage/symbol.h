// Pictures as data: what a loader makes of the drawings, and what clips are made from.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace doors {

/// A programming error: a clip, frame, label, class, picture or flag that does not exist was asked for.
struct Missing : std::logic_error {
    using std::logic_error::logic_error;
};

/// 0xRRGGBB
using Colour = std::uint32_t;

/// A piece of plain drawing. Only the device knows what is in it.
class Shape {
public:
    virtual ~Shape() = default;
    /// In the shape's own coordinates. Unpainted geometry, such as a hotspot's rectangle, counts.
    virtual Box bounds() const = 0;
};

struct FrameRange {
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

/// The frames on which something stands.
struct Frames {
    std::vector<FrameRange> ranges{FrameRange{}};

    bool contains(int frame) const;
};

struct Pose {
    Matrix matrix;
    double alpha = 1;
};

struct Symbol;

/// One thing drawn in a symbol: either a shape or a child clip.
struct Placement {
    const Shape* shape = nullptr;
    const Symbol* symbol = nullptr;
    std::string name;
    std::string className;
    Frames frames;
    /// One pose if it rests; else one for each frame of the holder, the last of them kept from there on.
    std::vector<Pose> poses{Pose{}};

    const Pose& poseOn(int frame) const;
};

struct TouchArea {
    Box box;
    Matrix matrix;  ///< from the box's coordinates to the clip's
    Frames frames;
};

struct TextFormat {
    enum class Align { left, centre, right };

    double size = 24;
    Colour colour = 0;
    Align align = Align::centre;
    bool bold = false;
    bool italic = false;
    bool serif = false;
    /// Too long a text is cut off at the box. Otherwise it wraps and shrinks to fit.
    bool cutOff = false;
    /// A BCP 47 tag, which chooses among the letter forms of a script.
    std::string language = "en";

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextField {
    Box box;
    std::string text;
    TextFormat format;

    friend bool operator==(const TextField&, const TextField&) = default;
};

/// The drawing of a clip, on all its frames.
struct Symbol {
    std::string className;  ///< for a clip that code makes of it; a placement has its own
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> placements;  ///< back to front
    std::vector<TouchArea> touchAreas;  ///< on their frames, they replace the clip's own box
    std::optional<Box> mask;            ///< nothing of the clip is seen or touched outside it
    std::optional<TextField> field;     ///< drawn above the placements
    bool blocker = false;               ///< takes touches even without a handler
    bool button = false;                ///< frames 1, 2 and 3 are its up, over and down pictures
};

/// The game's drawings, by folder and id. Symbols live as long as the library.
class Pictures {
public:
    virtual ~Pictures() = default;
    /// Looks in the folder, then in "common". Null if neither has it.
    virtual const Symbol* find(std::string_view folder, std::string_view id) = 0;
    const Symbol& get(std::string_view folder, std::string_view id);
};

}  // namespace doors
