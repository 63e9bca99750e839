// The values of the attributes that place and time a drawing. A malformed one throws std::invalid_argument.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "stage/symbol.h"

namespace doors::platform {

/// The trimmed fields between the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

/// "1,5-"
Frames parseFrames(std::string_view text);
int parseFrame(std::string_view text);
/// The frames that are in both.
Frames narrowed(const Frames& outer, const Frames& inner);

/// From the element's coordinates to those around it: its `transform` and, for a `use`, its `x` and `y`.
Matrix placeOf(pugi::xml_node element);
Box boxOf(pugi::xml_node rect);
double opacityOf(pugi::xml_node element);

/// The inherited presentation attributes that are in force. It points into the library's documents.
using Style = std::map<std::string_view, std::string_view>;
Style styleInside(pugi::xml_node element, Style around);
TextFormat textFormatOf(const Style& style);

/// The keys of a `data-poses`.
class Motion {
public:
    explicit Motion(std::string_view text);

    int lastFrame() const { return keys_.rbegin()->first; }
    Pose poseOn(int frame) const;

    /// One function of a transform list, with its optional numbers filled in.
    struct Step {
        std::string_view name;
        std::vector<double> numbers;
    };

private:
    struct Key {
        std::vector<Step> steps;
        double alpha = 1;
    };
    std::map<int, Key> keys_;
};

}  // namespace doors::platform
