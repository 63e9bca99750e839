/*
 * Reads small drawings through SvgPictures and checks the symbols, boxes, poses, text formats and
 * error messages that come out. Symbols are written as short strings, so a whole tree of clips is
 * compared at once. Boxes and poses are read from clips on a started stage, as these depend on the
 * transforms around them. The common drawing stands in a second file and shows how ids are found
 * across files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "fixture.h"

namespace doors {
namespace {

const std::string common = R"(
    <rect id='tile' width='10' height='20'/>
    <use id='tiled' href='#tile'/>
    <g id='dial' data-class='dial' data-blocker=''><use href='#tile' data-frames='1'/><use href='#tile' data-frames='3'/></g>
    <g id='named' data-name='inner' data-class='own'><use href='#tile'/></g>)";

/// "#" is a shape, "name:class(…)" a clip, "@1-2" its frames; then come the frame count and the labels.
std::string outline(const Symbol& symbol) {
    // Calls itself for each clip, so the brackets nest as the clips do, and the frame count closes
    // each level.
    std::ostringstream out;
    for (const Placement& part : symbol.placements) {
        out << (part.shape ? "#" : part.name) << (part.className.empty() ? "" : ":" + part.className);
        if (part.symbol) out << "(" << outline(*part.symbol) << ")";
        for (const auto [first, last] : part.frames.ranges) {
            // A default range has no end. One from frame 1 without end is a part that always
            // shows, so nothing is written for it; from 5 without end gives "@5-", and 4 to 4
            // gives "@4".
            const bool open = last == FrameRange{}.last;
            if (first > 1 || !open) out << "@" << first << (open ? "-" : last > first ? numbered("-", last) : "");
        }
        out << " ";
    }
    out << symbol.frameCount << (symbol.blocker ? " blocker" : "") << (symbol.button ? " button" : "");
    for (const auto& [label, frame] : symbol.labels) out << " " << label << "=" << frame;
    return out.str();
}

std::string rounded(const Box& box) {
    std::ostringstream out;
    // Rounding hides the tiny errors that rotation leaves, so boxes can be compared as text.
    for (const double number : {box.x, box.y, box.width, box.height}) out << std::lround(number) << " ";
    return out.str();
}

// Shapes next to each other join into one "#" until a clip, other frames or poses part them, and
// plain groups vanish. Frames narrow as they nest: "1,4-" inside "2-4" leaves only 4. The frame
// count is the highest frame named unless data-frame-count is given, and a button has three. An
// empty data-class takes away the class that the used drawing brings.
TEST(SvgPictures, FindsTheClipsAndFramesOfADrawing) {
    const std::pair<std::string, std::string> cases[] = {
        {"<rect/><g><circle/></g><rect data-name='a'/><rect/>", "# a(# 1) # 1"},
        {"<rect/><g transform='scale(2)'><rect/><rect data-name='a'/></g><defs><g data-name='b'/></defs>",
         "# a(# 1) 1"},
        {"<g data-frames='2-4' data-label='s2'><rect/><rect data-frames='1,4-'/></g>", "#@2-4 #@4 4 s2=2"},
        {"<rect data-frames='1,5-'/>", "#@1@5- 5"},
        {"<g data-name='a' data-frames='2' data-frame-count='9'><rect data-frames='3'/></g>", "a(#@3 9)@2 2"},
        {"<use data-name='a' href='#dial'/>", "a:dial(#@1 #@3 3 blocker) 1"},
        {"<use data-name='a' data-class='' href='#dial'/>", "a(#@1 #@3 3 blocker) 1"},
        {"<use href='#dial'/>", ":dial(#@1 #@3 3 blocker) 1"},
        {"<use data-name='a' href='#named'/>", "a(inner:own(# 1) 1) 1"},
        {"<rect data-name='a' data-button=''/>", "a(# 3 button) 1"},
        {"<rect/><rect data-poses='1: scale(1); 15: scale(2)'/><rect/>", "# # # 15"},
    };
    for (const auto& [drawing, expected] : cases) {
        EXPECT_EQ(outline(Fixture(drawing, common).symbol()), expected) << drawing;
    }
}

// The stroked path grows by half its width, 5, on each side and at its ends. Under rotate(90 10 0)
// a point (x, y) goes to (10 - y, x - 10), so the 10 by 20 tile becomes {-10, -10, 20, 10}. Half
// of the stage's 1280 is 640. A touch rect replaces the drawn box, while a mask or clip path cuts
// it: x from 0 to 10 within 5 to 45 leaves 5 to 10.
TEST(SvgPictures, GivesEachClipItsBox) {
    const std::pair<std::string, Box> cases[] = {
        {"<rect data-name='a' x='5' y='6' width='7' height='8' fill='none'/>", {5, 6, 7, 8}},
        {"<g stroke='#000' stroke-width='10'><path data-name='a' d='M0 0H100'/></g>", {-5, -5, 110, 10}},
        {"<use data-name='a' href='#tile' x='3' y='4' transform='scale(2)'/>", {6, 8, 20, 40}},
        {"<g transform='rotate(90 10 0)'><use data-name='a' href='#tile'/></g>", {-10, -10, 20, 10}},
        {"<rect data-name='a' x='-3000' y='2000' width='50%' height='10' opacity='.5'/>", {-3000, 2000, 640, 10}},
        {"<g data-name='a'><use href='#tile'/><rect data-touch='' width='4' height='4' transform='translate(50)'/></g>",
         {50, 0, 4, 4}},
        {"<g data-name='a'><use href='#tile'/><rect data-mask='' x='5' width='40' height='4'/></g>", {5, 0, 5, 4}},
        {"<clipPath id='c'><rect x='2' width='4' height='5'/></clipPath>"
         "<g data-name='a'><use href='#tile' x='100' clip-path='url(#c)'/></g>",
         {102, 0, 4, 5}},
        {"<rect data-name='a' data-text='' x='1' y='2' width='30' height='40'/>", {1, 2, 30, 40}},
        // An id is looked up from the file that refers to it.
        {"<defs><rect id='tile' width='1' height='2'/></defs><use data-name='a' href='#tile'/>", {0, 0, 1, 2}},
        {"<defs><rect id='tile' width='1' height='2'/></defs><use data-name='a' href='#tiled'/>", {0, 0, 10, 20}},
    };
    for (const auto& [drawing, expected] : cases) {
        // The fixture lives only until this statement ends, so the clip must be read within it and
        // no reference kept.
        EXPECT_EQ(rounded(Fixture(drawing, common).start().child("a").box()), rounded(expected)) << drawing;
    }
}

// The inner clip moves 10 a frame, from 110 at frame 1 to 120 at frame 2, while the outer group
// still holds its first key. At frame 4 the inner offset is 40 and the outer turn is halfway, 90
// degrees, which gives (100, 40); the opacity is .75 * .8 = .6, as a key that names none counts as
// 1. After the last key the pose holds: at frame 7 it is 100 - 40 = 60, and .5 * .8 = .4.
TEST(SvgPictures, PosesRunFromKeyToKeyInsideTheTransformAndNest) {
    Fixture fixture(R"svg(
        <g transform='translate(100 0)' data-poses='3: rotate(0); 5: rotate(180) opacity(.5)' data-frame-count='7'>
            <use data-name='a' href='#tile' x='10' opacity='.8' data-poses='1: translate(0); 4: translate(30 0)'/>
        </g>)svg",
                    common);
    Clip& root = fixture.start();
    const std::tuple<int, Point, double> expected[] = {
        {1, {110, 0}, 0.8}, {2, {120, 0}, 0.8}, {4, {100, 40}, 0.6}, {7, {60, 0}, 0.4}};
    for (const auto& [frame, position, alpha] : expected) {
        root.gotoAndStop(frame);
        EXPECT_NEAR(root.child("a").position().x, position.x, 1e-9) << frame;
        EXPECT_NEAR(root.child("a").position().y, position.y, 1e-9) << frame;
        EXPECT_NEAR(root.child("a").alpha(), alpha, 1e-9) << frame;
    }
}

TEST(SvgPictures, TextFieldsInheritTheirFormatThroughUseAndClips) {
    // Each level adds something: the group gives colour and size, the use gives the weight, and
    // the rect in the common file gives alignment and cut-off.
    Fixture fixture("<g fill='#f80' font-size='30'><use data-name='a' href='#label' font-weight='bold'/></g>",
                    "<rect id='label' data-text='0' data-cut-off='' width='9' height='8' style='text-anchor: end'/>");
    const TextFormat format{
        .size = 30, .colour = 0xFF8800, .align = TextFormat::Align::right, .bold = true, .cutOff = true};
    EXPECT_EQ(fixture.start().child("a").field(), (TextField{{0, 0, 9, 8}, "0", format}));
}

TEST(SvgPictures, IdenticalDrawingIsOneShape) {
    Fixture fixture(
        "<use data-name='a' href='#tile'/><use data-name='b' href='#tile' x='50'/>"
        "<use data-name='c' href='#tile' fill='#f00'/>",
        common);
    // Goes through the clip's own symbol to the first thing drawn in it, and compares the shapes
    // by identity, not by content.
    const auto shape = [&](int index) { return fixture.symbol().placements[index].symbol->placements[0].shape; };
    // A different place does not matter, since it belongs to the clip, but a different fill makes
    // another shape.
    EXPECT_EQ(shape(0), shape(1));
    EXPECT_NE(shape(0), shape(2));
}

TEST(SvgPictures, FaultsNameTheirPlaceEveryTime) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<g>", "test/root.svg:2: bad XML"},
        {"\n\n<use href='#nothing'/>", "test/root.svg:3, in 'root': unknown id 'nothing'"},
        {"<rect id='x' fill='url(#nothing)'/>", "in 'x': unknown id 'nothing'"},
        {"<g id='x'/><g id='x'/>", "in 'x': the id is defined twice"},
        {"<g id='x'><use href='#x'/></g>", "uses itself"},
        {"<g data-frame='2'/>", "unknown attribute data-frame"},
        {"<g id='x' data-frames='4-2'/>", "in 'x': bad frames '4-2'"},
        {"<g data-frames='0'/>", "bad frame '0'"},
        {"<g data-poses='1: scale(1); 2: rotate(3)'/>", "functions differ"},
        {"<g data-name='a' transform='turn(3)'/>", "bad transform"},
        {"<g data-frames='1' data-label='s'/><g data-frames='2' data-label='s'/>", "two frames have the label 's'"},
        {"<circle data-touch='' r='3'/>", "must be a rect"},
        {"<rect data-text='' width='1' height='1' fill='red'/>", "bad text colour 'red'"},
        {"<clipPath id='c'/><g clip-path='url(#c)'><g data-name='a'/></g>", "use data-mask"},
    };
    for (const auto& [drawing, expected] : cases) {
        Fixture fixture(drawing);
        // The second attempt on the same fixture must fail in the same way, so a failed symbol may
        // not be left behind half built and then handed out.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Stays empty if nothing is thrown, and then the search below fails.
            std::string message;
            try {
                fixture.symbol();
            } catch (const Missing& error) {
                message = error.what();
            }
            EXPECT_NE(message.find(expected), std::string::npos) << drawing << " gave: " << message;
        }
    }
}

}  // namespace
}  // namespace doors
