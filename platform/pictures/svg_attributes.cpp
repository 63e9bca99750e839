/*
 * Turns the text of SVG attributes into matrices, boxes, frame ranges, text formats and moving
 * poses. Transform lists pass through parseSteps(), whose steps placeOf() multiplies into one
 * matrix, while Motion stores them per key and blends them for a frame. Fields, step names and
 * styles are views into the text they came from, so that text must outlive them.
 */
#include "platform/pictures/svg_attributes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace doors::platform {

namespace {

using Step = Motion::Step;

[[noreturn]] void reject(const std::string& what, std::string_view text) {
    throw std::invalid_argument("bad " + what + " '" + std::string(text) + "'");
}

std::string_view trimmed(std::string_view text, std::string_view blanks = " \t\r\n") {
    // If there are only blanks, the search finds nothing and the whole text is removed. The next
    // search then yields npos, and npos + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // A plus is skipped like a blank because from_chars does not accept one. Numbers need no
    // separator if the sign or point shows where the next begins: "10-5" gives 10 and -5.
    for (std::string_view rest = text; !(rest = trimmed(rest, " \t\r\n,+")).empty();) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), numbers.emplace_back());
        if (error != std::errc{}) reject("number", text);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    return numbers;
}

double parseNumber(std::string_view text, double absent) {
    // "12px" gives 12. Empty text gives the caller's default, and two numbers are rejected.
    if (text.ends_with("px")) text.remove_suffix(2);
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() > 1) reject("number", text);
    return numbers.empty() ? absent : numbers[0];
}

std::vector<Step> parseSteps(std::string_view text) {
    static const std::map<std::string_view, std::size_t> numberCounts{
        {"translate", 2}, {"scale", 2}, {"rotate", 3}, {"skewX", 1}, {"skewY", 1}, {"matrix", 6}, {"opacity", 1}};
    std::vector<Step> steps;
    // The closing bracket ends a call and the opening one parts its name from its numbers. As
    // split() leaves out empty fields, "rotate()" has one side only and is rejected.
    for (const std::string_view call : split(text, ')')) {
        const auto sides = split(call, '(');
        if (sides.size() != 2) reject("transform", text);
        // Functions may be separated by commas, which are then left in front of the next name.
        Step step{trimmed(sides[0], " \t\r\n,"), parseNumbers(sides[1])};
        // The optional numbers are filled in, so that matrixOf() can index them and two keys have
        // equally many: scale(2) becomes 2, 2, translate(5) becomes 5, 0 and rotate(90) becomes
        // 90, 0, 0.
        if (step.numbers.size() == 1) {
            if (step.name == "scale") step.numbers.push_back(step.numbers[0]);
            if (step.name == "translate") step.numbers.resize(2);
            if (step.name == "rotate") step.numbers.resize(3);
        }
        const auto count = numberCounts.find(step.name);
        if (count == numberCounts.end() || count->second != step.numbers.size()) reject("transform", text);
        steps.push_back(std::move(step));
    }
    return steps;
}

Matrix matrixOf(const Step& step) {
    const std::vector<double>& n = step.numbers;
    if (step.name == "translate") return Matrix::translation({n[0], n[1]});
    if (step.name == "scale") return Matrix::scaling(n[0], n[1]);
    if (step.name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (step.name == "rotate") {
        // The rightmost matrix acts first: the centre is moved to the origin, the turn is made,
        // and the centre is moved back.
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    }
    // An opacity step also gets this far and is rejected below, so it is valid in poses but not in
    // a transform.
    const double slope = std::tan(n[0] * std::numbers::pi / 180);
    if (step.name == "skewX") return {.c = slope};
    if (step.name == "skewY") return {.b = slope};
    reject("transform", step.name);
}

Colour parseColour(std::string_view text) {
    std::string digits(text.substr(text.empty() ? 0 : 1));
    // Short colours have their digits doubled: "#3CF" is read as 33CCFF. Colour names are rejected
    // below.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    Colour colour = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, colour, 16).ptr == end;
    if (!text.starts_with('#') || digits.size() != 6 || !whole) reject("text colour", text);
    return colour;
}

bool isInherited(std::string_view name) {
    // These match as prefixes, so "fill" also covers fill-opacity and "font" covers font-size. A
    // plain opacity matches nothing here and is not passed on.
    constexpr std::array families{"fill", "stroke", "font", "marker", "color", "text-"};
    constexpr std::array others{"letter-spacing", "word-spacing", "paint-order",  "clip-rule",
                                "visibility",     "direction",    "writing-mode", "shape-rendering"};
    return std::ranges::any_of(families, [name](const char* family) { return name.starts_with(family); }) ||
           std::ranges::count(others, name) > 0;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        if (const auto field = trimmed(text.substr(0, length)); !field.empty()) fields.push_back(field);
        // The separator is skipped as well; the last field has none, hence the limit.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return fields;
}

int parseFrame(std::string_view text) {
    int frame = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number. Empty or overflowing text leaves the frame at 0, so the
    // check for less than 1 rejects it too.
    if (std::from_chars(text.data(), end, frame).ptr != end || frame < 1) reject("frame", text);
    return frame;
}

Frames parseFrames(std::string_view text) {
    Frames frames;
    frames.ranges.clear();
    for (const std::string_view field : split(text, ',')) {
        // "5" gives 5 to 5, and "5-" keeps the default end of a FrameRange. "-5" has nothing
        // before the dash, which parseFrame() rejects.
        const std::size_t dash = field.find('-');
        FrameRange range{.first = parseFrame(trimmed(field.substr(0, dash)))};
        if (dash == std::string_view::npos) {
            range.last = range.first;
        } else if (dash + 1 < field.size()) {
            range.last = parseFrame(trimmed(field.substr(dash + 1)));
        }
        if (range.last < range.first) reject("frames", text);
        frames.ranges.push_back(range);
    }
    if (frames.ranges.empty()) reject("frames", text);
    return frames;
}

Frames narrowed(const Frames& outer, const Frames& inner) {
    Frames both;
    both.ranges.clear();
    // Each pair of ranges gives its overlap: 1-4 and 8-12 narrowed by 3-9 leave 3-4 and 8-9.
    // Without any overlap the result has no ranges, which parseFrames() would reject.
    for (const FrameRange a : outer.ranges) {
        for (const FrameRange b : inner.ranges) {
            const FrameRange common{std::max(a.first, b.first), std::min(a.last, b.last)};
            if (common.first <= common.last) both.ranges.push_back(common);
        }
    }
    std::ranges::sort(both.ranges, {}, &FrameRange::first);
    return both;
}

Matrix placeOf(pugi::xml_node element) {
    Matrix matrix;
    // The matrices are multiplied in the order of the list, so the last function acts on a point
    // first. A missing attribute reads as empty text and adds no step.
    for (const Step& step : parseSteps(element.attribute("transform").value())) matrix = matrix * matrixOf(step);
    if (element.name() != std::string_view("use")) return matrix;
    const Box offset = boxOf(element);
    // The offset stands rightmost, so it is applied before the element's own transform.
    return matrix * Matrix::translation({offset.x, offset.y});
}

Box boxOf(pugi::xml_node rect) {
    const auto number = [rect](const char* name) { return parseNumber(rect.attribute(name).value(), 0); };
    return {number("x"), number("y"), number("width"), number("height")};
}

double opacityOf(pugi::xml_node element) {
    return parseNumber(element.attribute("opacity").value(), 1);
}

Style styleInside(pugi::xml_node element, Style around) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // The element's own value replaces the one from around it, while "inherit" leaves that in
        // force. `around` is a copy, so the caller's style is still right for the siblings.
        if (isInherited(attribute.name()) && value != "inherit") around[attribute.name()] = value;
    }
    return around;
}

TextFormat textFormatOf(const Style& style) {
    const auto value = [&style](std::string_view name, std::string_view absent = {}) {
        const auto found = style.find(name);
        return found == style.end() ? absent : found->second;
    };
    TextFormat format;
    format.size = parseNumber(value("font-size"), format.size);
    // "currentColor" refers to the color attribute. If the attribute looked up is missing, the
    // text is black.
    format.colour = parseColour(value(value("fill") == "currentColor" ? "color" : "fill", "#000"));
    if (value("text-anchor") == "start") format.align = TextFormat::Align::left;
    if (value("text-anchor") == "end") format.align = TextFormat::Align::right;
    format.bold = value("font-weight") == "bold" || value("font-weight") == "700";
    format.italic = value("font-style") == "italic";
    format.serif = value("font-family").find("Serif") != std::string_view::npos;
    return format;
}

Motion::Motion(std::string_view text) {
    for (const std::string_view field : split(text, ';')) {
        const std::size_t colon = field.find(':');
        if (colon == std::string_view::npos) reject("pose", field);
        Key key;
        for (Step& step : parseSteps(field.substr(colon + 1))) {
            // The opacity is kept apart from the steps, so a key may leave it out, and then has an
            // alpha of 1.
            if (step.name == "opacity") {
                key.alpha = step.numbers[0];
            } else {
                key.steps.push_back(std::move(step));
            }
        }
        // poseOn() pairs the steps of two keys by position, so the keys must name the same
        // functions in the same order.
        if (!keys_.empty() &&
            !std::ranges::equal(key.steps, keys_.begin()->second.steps, {}, &Step::name, &Step::name)) {
            reject("pose, whose functions differ from the first key's,", field);
        }
        // The keys may come in any order, as the map sorts them by frame.
        if (!keys_.emplace(parseFrame(trimmed(field.substr(0, colon))), key).second) reject("second pose", field);
    }
    // poseOn() and lastFrame() need at least one key.
    if (keys_.empty()) reject("poses", text);
}

Pose Motion::poseOn(int frame) const {
    // Before the first key and after the last, the pose stands still.
    frame = std::clamp(frame, keys_.begin()->first, lastFrame());
    // These are the last key at or before the frame and the first at or after it. On a key both
    // are the same, and the share is 0 rather than 0 / 0. With keys at 1 and 11, frame 4 has a
    // share of 3 / 10.
    const auto& [start, from] = *std::prev(keys_.upper_bound(frame));
    const auto& [end, to] = *keys_.lower_bound(frame);
    const double share = start == end ? 0 : static_cast<double>(frame - start) / (end - start);

    Pose pose{.alpha = std::lerp(from.alpha, to.alpha, share)};
    for (std::size_t i = 0; i < from.steps.size(); ++i) {
        Step step = from.steps[i];
        // The numbers are blended, not the matrices, so rotate(0) to rotate(360) makes a full
        // turn, although both ends have the same matrix. With a share of 0.3, translate(0, 0) to
        // translate(10, 0) gives 3, 0.
        std::ranges::transform(step.numbers, to.steps[i].numbers, step.numbers.begin(),
                               [share](double a, double b) { return std::lerp(a, b, share); });
        pose.matrix = pose.matrix * matrixOf(step);
    }
    return pose;
}

}  // namespace doors::platform
