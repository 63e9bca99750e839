/*
 * Runs HouseAdvertising on a real Stage, with touches and time fed in by hand, and compares what
 * the game hears as a string of words. Time passes only through wait(), so the tests need no real
 * delays. Reading the log through heard() also empties it, so each check covers just what came
 * since the last.
 */
#include "platform/device/house_advertising.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "assets/built_in.h"
#include "platform/pictures/svg_pictures.h"

namespace doors::platform {
namespace {

/// The game is one button that covers the stage, and notes all that it hears.
class HouseAdvertisingTest : public testing::Test {
protected:
    void SetUp() override {
        Clip& game = stage.root();
        // The root's symbol is blank, so without this area its box would be empty and no touch
        // would find it.
        game.setTouchArea(stageBox);
        game.on(Input::press, [this] { log += "press "; });
        game.on(Input::click, [this] { log += "click "; });
        game.on(Input::moveAnywhere, [this] { log += "move "; });
        game.on(Input::releaseAnywhere, [this] { log += "release "; });
        stage.onFocus([this](bool focused) { log += focused ? "focus " : "blur "; });
    }

    void wait(Millis time) { stage.advanceTo(stage.now() + time); }
    void tap(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    void fetch() {
        ads.fetchInterstitial("unit");
        wait(HouseAdvertising::fetchTime);
    }
    void show() {
        ads.showInterstitial();
        // Runs what is already due without moving the clock.
        wait(0ms);
    }
    std::string heard() { return std::exchange(log, {}); }

    // The order matters: each member is built from those above it.
    SvgPictures pictures{builtInFiles()};
    Stage stage{pictures};
    Focus focus{stage};
    HouseAdvertising ads{stage, focus};
    std::string log;
};

TEST_F(HouseAdvertisingTest, OneBannerFillsItsPlace) {
    ads.showBanner("unit", {0, 0, 320, 50});
    // The second call must move the banner, not add another.
    ads.showBanner("unit", bannerBox);
    wait(HouseAdvertising::fetchTime);
    ASSERT_EQ(stage.overlay().layers().size(), 1U);
    const Box box = stage.overlay().child("banner").box();
    EXPECT_NEAR(box.x, bannerBox.x, 1);
    EXPECT_NEAR(box.y, bannerBox.y, 1);
    EXPECT_NEAR(box.right(), bannerBox.right(), 1);
    EXPECT_NEAR(box.bottom(), bannerBox.bottom(), 1);
}

TEST_F(HouseAdvertisingTest, EachFetchGivesOneInterstitialThatKeepsItsClosingTapFromTheGame) {
    ads.fetchInterstitial("unit");
    EXPECT_FALSE(ads.interstitialReady());
    // Nothing has been fetched in time, so the game must not lose the focus.
    show();
    EXPECT_EQ(heard(), "");

    wait(HouseAdvertising::fetchTime);
    EXPECT_TRUE(ads.interstitialReady());
    show();
    EXPECT_EQ(heard(), "blur ");
    // Near a corner, where the game would hear the tap if the interstitial left it uncovered.
    tap({5, 700});
    EXPECT_EQ(heard(), "focus ");
    EXPECT_FALSE(ads.interstitialReady());
    tap({600, 300});
    // The move comes from the pointer's jump from (5, 700). Listeners hear the release before the
    // click is sent.
    EXPECT_EQ(heard(), "move press release click ");
}

TEST_F(HouseAdvertisingTest, ThePressThatBringsItUpDoesNotCloseIt) {
    fetch();
    stage.root().on(Input::press, [this] {
        ads.showInterstitial();
        log += "handled ";
    });
    stage.pointerDown({600, 300});
    wait(50ms);
    stage.pointerUp({600, 300});
    // The blur arrives during the wait, after the press handler has returned. Losing the focus
    // releases the held pointer first, so pointerUp() finds nothing down and neither clicks nor
    // closes.
    EXPECT_EQ(heard(), "move handled release blur ");
    EXPECT_TRUE(ads.closeInterstitial());
    EXPECT_FALSE(ads.closeInterstitial());
}

TEST_F(HouseAdvertisingTest, TheFocusReturnsOnlyWithTheWindowFocusedAndTheInterstitialGone) {
    fetch();
    focus.setWindowFocused(true);
    show();
    // The window's changes stay unheard while the interstitial is up, and closing it is not enough
    // while the window is unfocused.
    focus.setWindowFocused(false);
    focus.setWindowFocused(true);
    focus.setWindowFocused(false);
    ads.closeInterstitial();
    EXPECT_EQ(heard(), "blur ");
    focus.setWindowFocused(true);
    EXPECT_EQ(heard(), "focus ");
}

}  // namespace
}  // namespace doors::platform
