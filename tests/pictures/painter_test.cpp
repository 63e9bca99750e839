/*
 * Paints stages made from a few lines of SVG and reads the pixels back. Some tests check colours
 * at chosen points; others compare a painter that has lived through changes with a new one that
 * paints the same stage from nothing. A painter keeps its picture between paints and returns the
 * box it painted again, so the order of changes and paints matters. The stage is 1280 by 720
 * units, and a painter of another size scales it, each axis by itself.
 */
#include "platform/pictures/painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "fixture.h"
#include "platform/pictures/display_list.h"
#include "platform/pictures/prospects.h"

namespace doors::platform {
namespace {

// Copies the four bytes out, as the pixel buffer is addressed in bytes, and drops the top byte, so
// that the result compares with a plain RGB colour.
Colour colourAt(const Painter& painter, int x, int y) {
    Colour pixel = 0;
    std::memcpy(&pixel, painter.pixels() + y * painter.stride() + x * 4, sizeof pixel);
    return pixel & 0xFFFFFF;
}

/// Around all that is not black.
PixelBox inkOf(const Painter& painter) {
    // Starts empty and grows by one pixel at a time, so an all-black picture gives an empty box.
    PixelBox ink;
    for (int y = 0; y < painter.height(); ++y) {
        for (int x = 0; x < painter.width(); ++x) {
            if (colourAt(painter, x, y) != 0) ink = ink.united({x, y, 1, 1});
        }
    }
    return ink;
}

/// The largest difference of a channel, from what a new painter makes of the stage.
int errorOf(const Painter& painter, const Stage& stage) {
    Painter fresh(painter.width(), painter.height());
    fresh.paint(stage);
    int worst = 0;
    // Goes byte by byte, so each channel counts by itself: 0 means the same picture, 255 white
    // against black.
    for (int i = 0; i < painter.stride() * painter.height(); ++i) {
        worst = std::max(worst, std::abs(painter.pixels()[i] - fresh.pixels()[i]));
    }
    return worst;
}

// The painter has the size of the stage, so stage units are pixels. The first line ends at x = 45,
// and only its cap, 10 long, reaches the tested pixel. An opacity of .2 turns 255 into 51, or
// 0x33; the group with the red box must be blended as a whole, or red would shine through. Of the
// upright masks, the one 51 wide still holds pixel 50 and the one 50 wide does not. In the rotated
// clips the pixel lies near (71, 0), inside the first mask and outside the second, though the
// second's upright bounding box would hold it.
TEST(Painter, PaintsWhatTheFormatSays) {
    const std::string common = R"svg(
        <linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>
        <rect id='box' width='100' height='100'/>
        <use id='painted' href='#box' fill='url(#paint)'/>)svg";
    // Forty bars, each 2 high, fill x from 40 to 60 and y from 0 to 80. The gradient is found in
    // the common file, as the drawing has none of that name.
    std::string crowd = "<g fill='url(#paint)' transform='translate(40)'>";
    for (int i = 0; i < 40; ++i) crowd += "<rect width='20' height='2' y='" + std::to_string(2 * i) + "'/>";

    // The colour at (50, 50).
    const std::pair<std::string, Colour> cases[] = {
        {"<g color='#f00'><g data-name='a' fill='currentColor'><use href='#box'/></g></g>", 0xFF0000},
        {"<linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient><use href='#painted'/>", 0x0000FF},
        {crowd + "</g>", 0x0000FF},
        {"<path d='M0 50H45' stroke='#fff' stroke-width='20'/>", 0xFFFFFF},
        {"<path d='M0 1.25H2' fill='none' stroke='#fff' stroke-width='.3' transform='scale(40)'/>", 0xFFFFFF},
        {"<use href='#painted' data-name='a' opacity='.2'/>", 0x000033},
        {"<use href='#painted' data-frames='1' opacity='.2'/>", 0x000033},
        {"<use href='#painted' data-poses='1: opacity(.2)'/>", 0x000033},
        {"<g data-name='a' opacity='.2'><use href='#box' fill='#f00'/><use data-name='b' href='#painted'/></g>", 0x33},
        {"<use href='#painted'/><rect data-mask='' width='51' height='51'/>", 0x0000FF},
        {"<use href='#painted'/><rect data-mask='' width='50' height='51'/>", 0},
        {"<g data-name='a' transform='rotate(45)'><use href='#painted' y='-50'/>"
         "<rect data-mask='' y='-5' width='80' height='10'/></g>",
         0x0000FF},
        {"<g data-name='a' transform='rotate(45)'><use href='#painted' y='-50'/>"
         "<rect data-mask='' y='5' width='99' height='40'/></g>",
         0},
    };
    // One painter serves all the cases, so each picture must also replace what the stage before it
    // left behind.
    Painter painter(1280, 720);
    for (const auto& [drawing, expected] : cases) {
        Fixture fixture(drawing, common);
        fixture.start();
        painter.paint(fixture.stage);
        EXPECT_EQ(colourAt(painter, 50, 50), expected) << drawing;
    }
}

TEST(Painter, PaintsOnlyWhatHasChanged) {
    Fixture fixture("<rect width='1280' height='720' fill='#333'/><rect data-name='a' width='20' height='20'/>");
    Clip& small = fixture.start().child("a");
    // Half the width of the stage but its full height: the small square is 10 by 20 pixels here.
    Painter painter(640, 720);
    EXPECT_EQ(painter.paint(fixture.stage), (PixelBox{0, 0, 640, 720}));
    // Nothing has changed since the last paint, so nothing may be painted again.
    EXPECT_TRUE(painter.paint(fixture.stage).empty());

    small.setPosition({100, 0});
    const PixelBox damage = painter.paint(fixture.stage);
    // The square goes from x = 0 to 50 and is 10 wide, so the damage must hold both places, 0 to
    // 60. The larger box allows a few pixels for rounding outwards, but not a repaint of the whole
    // screen.
    EXPECT_TRUE(damage.covers({0, 0, 60, 20}) && (PixelBox{0, 0, 64, 24}).covers(damage));
    EXPECT_EQ(colourAt(painter, 5, 5), 0x333333U);
    EXPECT_EQ(colourAt(painter, 55, 5), 0U);

    // A new size leaves nothing to build on, so the next paint covers everything.
    painter.resize(320, 180);
    EXPECT_EQ(painter.paint(fixture.stage), (PixelBox{0, 0, 320, 180}));
    EXPECT_THROW(painter.writePng("/nonexistent/picture.png"), std::runtime_error);
}

// Makes 150 random changes to one stage, painting after each, and holds the result against a fresh
// painting. The clips overlap, nest, carry a mask and text, and reach beyond the screen, so a box
// of damage that is too small leaves stale pixels that are found at once.
TEST(Painter, RepaintingInPartGivesTheSamePictureAsPaintingAfresh) {
    Fixture fixture(R"svg(
        <circle data-name='c1' cx='600' cy='300' r='900' fill='#246'/>
        <g data-name='c2'><circle cx='300' cy='300' r='90' fill='#c33'/><circle data-frames='2' cx='350' cy='300' r='70'/></g>
        <g data-name='c3' transform='translate(400 300)'>
            <rect width='300' height='200' fill='#3c3'/><rect data-mask='' x='20' y='20' width='200' height='150'/>
            <rect data-name='c4' width='90' height='90' fill='#ff0' data-poses='1: rotate(0); 2: rotate(20)'/>
        </g>
        <rect data-name='c5' data-text='1' x='300' y='250' width='300' height='90' font-size='70' fill='#fff'/>)svg");
    Clip& root = fixture.start();
    Painter painter(500, 300);
    // The fixed seed, with a plain remainder in place of a library distribution, makes the same
    // steps everywhere, so a failing step can be run again.
    std::mt19937 random(1);
    const auto upTo = [&random](int limit) { return static_cast<double>(random() % limit); };
    for (int step = 0; step < 150; ++step) {
        Clip& clip = root.child(std::array{"c1", "c2", "c3", "c3.c4", "c5"}[random() % 5]);
        const Handler changes[] = {
            [&] {
                // Sevenths put the clip between pixels. The braces fix the order of the two draws,
                // which plain arguments would not.
                clip.setPosition({upTo(2000) / 7, upTo(1000) / 7});
            },
            [&] { clip.setRotation(upTo(2) * 25); },
            [&] { clip.setAlpha(std::min(1.0, upTo(5) / 2)); },
            [&] { clip.setVisible(upTo(4) > 0); },
            [&] { clip.setGlow(upTo(2) > 0 ? std::optional(Glow{.blurX = 20, .blurY = 20}) : std::nullopt); },
            [&] { clip.gotoAndStop(clip.frame() % clip.frameCount() + 1); },
            [&] { clip.raise(); },
            [&] {
                // Takes turns: a clip without lines gets one, and a clip with lines loses them.
                clip.lines().empty() ? clip.drawLine({{0, 0}, {400, 50}, 9, 0xFF00FF}) : clip.clearLines();
            },
            [&] { root.child("c5").setText(std::to_string(step)); },
        };
        changes[random() % std::size(changes)]();
        painter.paint(fixture.stage);
        // Cairo smooths an edge a little differently where a clip cuts it.
        ASSERT_LE(errorOf(painter, fixture.stage), 24) << "step " << step;
    }
}

TEST(Painter, ViewsThatOverflowTheCacheAreDrawnAgainUnspoilt) {
    // Fine stripes at a slant, which do not pack.
    std::string views =
        "<linearGradient id='stripes' x2='.02' y2='.01' spreadMethod='repeat'>"
        "<stop stop-color='#f00'/><stop offset='1' stop-color='#0ff'/></linearGradient>";
    // Twelve circles, wider than most of the screen, one to a frame, each 100 further right than
    // the last.
    for (int frame = 1; frame <= 12; ++frame) {
        views += numbered("<circle fill='url(#stripes)' cy='360' r='550' data-frames='", frame) +
                 numbered("' cx='", frame * 100) + "'/>";
    }
    Fixture fixture(views);
    Clip& root = fixture.start();
    Painter painter(1280, 720);
    for (int step = 0; step <= 24; ++step) {
        // Goes round the frames twice and back to the first, so views must come back after eleven
        // others were drawn.
        root.gotoAndStop(step % 12 + 1);
        painter.paint(fixture.stage);
        // Comparing is slow, so only every fourth step is checked, but the steps between are
        // painted and still use the cache.
        if (step % 4 != 0) continue;
        EXPECT_EQ(errorOf(painter, fixture.stage), 0) << step;
    }
}

// Collects the looks foreseen for what is out of sight: another frame, a clip above the screen and
// a hidden clip. Then it brings all three into sight and expects exactly those looks, no fewer and
// no more.
TEST(Painter, WhatIsDrawnAheadIsWhatComesIntoSightLater) {
    Fixture fixture(R"svg(
        <g data-name='lid' transform='translate(100.3 50.7)'>
            <circle data-frames='1' r='40' fill='#f00'/>
            <g data-name='key' data-frames='2' transform='rotate(20)'><circle cx='30' r='50' fill='#0f0'/></g>
        </g>
        <circle data-name='panel' transform='translate(600.4 -400.2)' r='200' fill='#00f'/>
        <circle data-name='hidden' cx='900' cy='500' r='70' fill='#ff0'/>)svg");
    Clip& root = fixture.start();
    root.child("hidden").setVisible(false);
    const PixelBox screen{0, 0, 500, 300};
    std::set<std::uint64_t> foreseen;
    for (const auto& [shape, view] : prospectsOf(fixture.stage, screen)) {
        for (const Entry& entry : displayListOf(*shape, view, screen)) foreseen.insert(entry.look);
    }
    Painter painter(screen.width, screen.height);
    painter.paint(fixture.stage);
    // Each call does a part of the work and tells whether to go on; the limit keeps a fault from
    // looping for ever.
    for (int steps = 0; painter.drawAhead(fixture.stage); ++steps) ASSERT_LT(steps, 10);
    // Drawing ahead must leave the visible picture alone.
    EXPECT_TRUE(painter.paint(fixture.stage).empty());

    root.child("lid").gotoAndStop(2);
    // In pixels the panel's x goes from about 234.5 to 195.3, another fraction, yet the look
    // foreseen for the old place must still fit.
    root.child("panel").setPosition({500, 333});
    root.child("hidden").setVisible(true);
    std::set<std::uint64_t> shown;
    for (const Entry& entry : displayListOf(fixture.stage, screen)) shown.insert(entry.look);
    EXPECT_EQ(shown, foreseen);
    painter.paint(fixture.stage);
    EXPECT_EQ(errorOf(painter, fixture.stage), 0);
}

// A tile is 67 * 470 / 1280 = 24.6 pixels wide, so shared edges mostly fall inside a pixel. Two
// smoothed edges that cover 0.6 and 0.4 of it would give only 0.76 of white over black, a visible
// seam. The three tiles are the same square, cut as a rect, by a clip path and by a mask.
TEST(Painter, TilesShowNoSeamWhereverTheyAreMoved) {
    const std::string tiles[] = {
        "<rect id='tile' width='67' height='67' fill='#fff'/>",
        "<clipPath id='c'><path d='M0 0H67V67H0Z'/></clipPath><circle id='tile' r='300' fill='#fff' "
        "clip-path='url(#c)'/>",
        "<g id='tile'><circle r='300' fill='#fff'/><rect data-mask='' width='67' height='67'/></g>"};
    for (const std::string& tile : tiles) {
        Fixture fixture("<use data-name='a' href='#tile'/><use data-name='b' href='#tile' x='67'/>", tile);
        Clip& root = fixture.start();
        Painter painter(470, 270);
        for (int place = 0; place < 12; ++place) {
            // The tiles leapfrog: at each place one stays and the other moves two tiles on, so
            // either can be on the left.
            root.child(place % 2 ? "b" : "a").setPosition({67.0 * place, 0});
            root.child(place % 2 ? "a" : "b").setPosition({67.0 * (place + 1), 0});
            painter.paint(fixture.stage);
            // The shared edge rounded down, 24 for the first place; two pixels on either side are
            // checked as well.
            const int seam = 67 * (place + 1) * 470 / 1280;
            for (int x = seam - 2; x <= seam + 2; ++x) EXPECT_EQ(colourAt(painter, x, 9), 0xFFFFFFU) << tile << place;
        }
    }
}

// The circle's outline crosses y = 200 at x = 300. Inside it the blue stays untouched; outside,
// red falls from above 0xA0 at 301 to about 0x28 at 308 and to none at 320. The point (295, 295)
// is inside the circle's box but 34 units from its outline, so it stays black. Points are given in
// stage units, so both scales must agree.
TEST(Painter, AGlowFadesOutwardsFromTheClipsOwnOutlineAndScalesWithTheScreen) {
    Fixture fixture("<circle data-name='a' cx='200' cy='200' r='100' fill='#00f'/>");
    fixture.start().child("a").setGlow(Glow{0xFF0000, 7, 7, 7, 7, 7});
    for (const int scale : {1, 2}) {
        Painter painter(1280 * scale, 720 * scale);
        painter.paint(fixture.stage);
        const auto at = [&](int x, int y) { return colourAt(painter, x * scale, y * scale); };
        EXPECT_EQ(at(298, 200), 0x0000FFU);
        EXPECT_GT(at(301, 200), 0xA00000U);
        EXPECT_NEAR(at(308, 200) >> 16, 0x28, 0x18);
        EXPECT_EQ(at(320, 200), 0U);
        EXPECT_EQ(at(295, 295), 0U);
    }
}

TEST(Painter, TextFitsItsFieldOrIsCutOff) {
    Fixture fixture("<rect data-name='a' data-text='' x='100' y='100' width='200' height='80' fill='#fff'/>");
    Clip& field = fixture.start().child("a");
    Painter painter(1280, 720);
    const auto inkFor = [&](const std::string& text) {
        field.setText(text);
        painter.paint(fixture.stage);
        return inkOf(painter);
    };
    const PixelBox word = inkFor("HOH");
    // HOH is symmetric, so its ink must be centred where the field is, at (200, 140).
    EXPECT_NEAR(word.x + word.width / 2.0, 200, 1.5);
    EXPECT_NEAR(word.y + word.height / 2.0, 140, 1.5);
    EXPECT_EQ(inkFor("   HOH "), word);

    const std::string sentence = "Far too many words for one line, and even for three lines at this size";
    for (const std::string& text : {sentence, std::string(30, 'H')}) {
        const PixelBox ink = inkFor(text);
        // One pixel more on each side allows for smoothed edges, and the least width keeps the
        // text from shrinking further than it needs.
        EXPECT_TRUE((PixelBox{99, 99, 202, 82}).covers(ink) && ink.width > 150) << text;
        // The sentence can break into lines, but thirty letters without a space must stay on one
        // and shrink.
        EXPECT_EQ(ink.height > 2 * word.height, text == sentence);
    }

    // With cutOff the text keeps its full size on one line, as high as the single word, and ends
    // near the field's right edge at 300.
    field.textFormat().cutOff = true;
    const PixelBox cut = inkFor("HOH HOH HOH HOH HOH HOH");
    EXPECT_EQ(cut.height, word.height);
    EXPECT_NEAR(cut.right(), 295, 5);
}

TEST(Painter, TheLanguageChoosesTheLetterForms) {
    Fixture fixture("<rect data-name='a' data-text='直' width='300' height='300' font-size='200' fill='#fff'/>");
    TextFormat& format = fixture.start().child("a").textFormat();
    Painter painter(320, 180);
    format.language = "ja";
    painter.paint(fixture.stage);
    format.language = "zh-CN";
    // The painter still holds the Japanese form and only the fresh one uses the Chinese, so a
    // large difference shows that the glyphs differ.
    EXPECT_GT(errorOf(painter, fixture.stage), 200);
}

}  // namespace
}  // namespace doors::platform
