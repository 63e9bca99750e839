/*
 * Feeds hand-made SDL events to a Pointer and checks which of them reach the stage as clicks, and
 * where. Places in the window are stretched to the stage, and one finger at a time is followed.
 * Each click on the root stores the pointer's place at that moment, which the tests then compare.
 */
#include "platform/device/pointer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "assets/built_in.h"
#include "platform/pictures/svg_pictures.h"

namespace doors::platform {
namespace {

class PointerTest : public testing::Test {
protected:
    void SetUp() override {
        stage.root().setTouchArea(stageBox);
        stage.root().on(Input::click, [this] { clicks.push_back(stage.pointer()); });
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        pointer.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}}, windowSize);
    }
    void mouseClick(int x, int y, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pointer.handle({.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}}, windowSize);
        }
    }

    // Half as wide and twice as high as the stage, so that a mix-up of the axes shows: (100, 100)
    // becomes (200, 50).
    static constexpr Point windowSize{640, 1440};
    SvgPictures pictures{builtInFiles()};
    Stage stage{pictures};
    Pointer pointer{stage};
    std::vector<Point> clicks;
};

TEST_F(PointerTest, OnlyTheLeftButtonOfARealMouseClicksAndItsPlaceIsStretched) {
    mouseClick(1, 1, SDL_TOUCH_MOUSEID);
    mouseClick(2, 2, 0, SDL_BUTTON_RIGHT);
    mouseClick(100, 100);
    EXPECT_EQ(clicks, (std::vector<Point>{{200, 50}}));
}

TEST_F(PointerTest, OnlyTheFirstFingerCounts) {
    finger(SDL_FINGERDOWN, 7, 0.5, 0.5);
    finger(SDL_FINGERDOWN, 8, 0.125, 0.125);
    // Finger 7 is still down, so even a real left click is ignored here.
    mouseClick(1, 1);
    finger(SDL_FINGERUP, 7, 0.25, 0.5);
    // Finger 8 came down second, so it stays ignored even after finger 7 has gone.
    finger(SDL_FINGERMOTION, 8, 0.75, 0.75);
    finger(SDL_FINGERUP, 8, 0.75, 0.75);
    EXPECT_EQ(clicks, (std::vector<Point>{{320, 360}}));
    EXPECT_EQ(stage.pointer(), (Point{320, 360}));
}

}  // namespace
}  // namespace doors::platform
