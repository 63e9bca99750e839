/*
 * Drives small scenes of inline SVG through frames, touches and time. A test starts a fixture on
 * its markup, finds clips by path, hangs handlers on them, and then sends pointer events or moves
 * the clock by hand, so nothing depends on real time. Where order matters the handlers write words
 * into a Log, and each expectation takes out what has gathered since the last one. The Log is
 * declared before the fixture, so it outlives the handlers that point to it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "../pictures/fixture.h"

namespace doors {
namespace {

/// Collects what has happened, as words.
class Log {
public:
    // The handler keeps a pointer to this log and its own copy of the word, so the log must not
    // move or die before the handler does.
    Handler note(const std::string& word) {
        return [this, word] { words_ += (words_.empty() ? "" : " ") + word; };
    }
    // Empties the log as it reads it.
    std::string take() { return std::exchange(words_, {}); }

private:
    std::string words_;
};

// Frame 1 and frame 2 each have a child named box, but they are different clips, while both has no
// frame of its own and belongs to either. The classes appear on frame 2 alone.
const std::string views = R"(
    <g data-name='view'>
        <rect data-name='both' width='50' height='50'/>
        <g data-frames='1' data-name='box'><rect data-name='lid' x='100' width='50' height='50'/></g>
        <g data-frames='2' data-label='s2'><g data-name='box' data-class='outer'><g data-class='inner'/></g></g>
    </g>)";

const std::string pair = R"(
    <g data-name='holder'>
        <rect data-name='a' width='100' height='100'/><rect data-name='b' x='100' width='100' height='100'/>
    </g>)";

// Knows any class name and, when a clip of that class starts, logs the name. The name is copied
// into a string because the view need not outlive the call.
ClassTable noting(Log& log) {
    return [&log](std::string_view name) { return [&log, word = std::string(name)](Clip&) { log.note(word)(); }; };
}

TEST(Frames, ChildrenStayOrAreMadeAnewAndStartBeforeTheFramesScript) {
    Log log;
    Fixture fixture(views);
    Clip& view = fixture.start(noting(log)).child("view");
    view.child("both").setAlpha(0.5);
    view.child("box").setAlpha(0.5);
    view.child("box").onRemoved(log.note("gone"));
    view.onFrame(2, log.note("script"));

    view.gotoAndStop("s2");
    // The old box goes first, then the new clips start from the inside out, and the frame's script
    // runs last, when its children are ready.
    EXPECT_EQ(log.take(), "gone inner outer script");
    view.gotoAndStop(2);
    // Going to the frame that is already current does nothing: no child is remade and no script
    // runs again.
    EXPECT_EQ(log.take(), "");
    view.gotoAndStop(1);
    // The clip that belongs to both frames has kept its alpha through the changes. The box of
    // frame 1 was made anew and is back at 1.
    EXPECT_EQ(view.child("both").alpha(), 0.5);
    EXPECT_EQ(view.child("box").alpha(), 1);
}

TEST(Frames, AClipPlaysAtTheFrameRateUntilAScriptStopsIt) {
    Fixture fixture("<g data-name='film' data-frame-count='40'/>");
    Clip& film = fixture.start().child("film");
    film.onFrame(2, [&] { film.stop(); });
    film.gotoAndPlay(3);
    fixture.stage.advanceTo(1000ms);
    // One second is 24 frames, so the film has gone from 3 to 3 + 24 = 27.
    EXPECT_EQ(film.frame(), 27);
    fixture.stage.advanceTo(9000ms);
    // The film runs on to 40, wraps round to 1 and is stopped by the script on 2. That takes 39
    // steps, about 1.6 s, so it has long been still by now.
    EXPECT_EQ(film.frame(), 2);
    EXPECT_FALSE(fixture.stage.nextDue());
}

TEST(Frames, WhatDoesNotExistFailsLoudly) {
    Fixture fixture(views);
    Clip& view = fixture.start().child("view");
    EXPECT_THROW(view.child("box.hinge"), Missing);
    EXPECT_THROW(view.gotoAndStop(3), Missing);
    EXPECT_THROW(view.gotoAndStop("s9"), Missing);
    EXPECT_THROW(view.setText("no field"), Missing);
    // Frame 2 holds clips with classes, and this fixture was started without a class table.
    EXPECT_THROW(view.gotoAndStop(2), Missing) << "no table knows its classes";
    EXPECT_THROW(fixture.symbol("nothing"), Missing);
}

TEST(Touches, AHandlerMayRemoveItsOwnClipAndAllThatItStartedGoesWithIt) {
    Log log;
    Fixture fixture(views);
    // Frame 2 has classes, so the fixture needs a table that knows them, though they have nothing
    // to do here.
    Clip& view = fixture.start([](std::string_view) { return [](Clip&) {}; }).child("view");
    Clip& lid = view.child("box.lid");
    const std::weak_ptr<Clip> watched = lid.weak_from_this();
    lid.every(10ms, log.note("interval"));
    lid.tween({.x = 5}, 10ms, log.note("tween"));
    lid.on(Input::releaseAnywhere, log.note("listener"));
    // The handler removes its own clip half way through. The clip has to stay alive until the
    // handler returns, as it is still asked for a timer and for its name.
    lid.on(Input::press, [&] {
        lid.startDrag(true);
        view.gotoAndStop(2);
        lid.after(10ms, log.note("delay"));
        log.note(lid.name())();
    });
    view.child("box").on(Input::press, log.note("box"));
    view.on(Input::press, log.note("view"));

    fixture.tap({120, 20});
    fixture.stage.pointerMove({300, 300});
    fixture.stage.advanceTo(1000ms);
    // The press goes on to the view, which is still there, but not to the box, which left with the
    // lid. The interval, tween, delay and release listener of the lid stay silent as well.
    EXPECT_EQ(log.take(), "lid view");
    // No timer, tween, drag or listener may still hold the removed clip.
    EXPECT_TRUE(watched.expired());
}

TEST(Touches, AFingerHoversPressesAndClicksFromThePartUpToItsHolders) {
    Log log;
    Fixture fixture(pair);
    Clip& root = fixture.start();
    for (const char* path : {"holder", "holder.a", "holder.b"}) {
        Clip& clip = root.child(path);
        const std::pair<Input, const char*> inputs[] = {
            {Input::over, ".over"}, {Input::out, ".out"}, {Input::press, ".press"}, {Input::click, ".click"}};
        for (const auto& [input, word] : inputs) clip.on(input, log.note(clip.name() + word));
    }
    fixture.tap({50, 50});
    EXPECT_EQ(log.take(), "a.over holder.over a.press holder.press a.click holder.click");

    fixture.stage.pointerDown({150, 50});
    // A second press before the release is ignored, even for hovering: the log shows the entries
    // of the first press alone.
    fixture.stage.pointerDown({50, 50});
    EXPECT_EQ(log.take(), "a.out b.over b.press holder.press");
    fixture.stage.pointerUp({50, 50});
    // The press was on b and the release on a, so neither is clicked. Their holder had both and
    // is. It gets no over or out, since the finger has not left it.
    EXPECT_EQ(log.take(), "b.out a.over holder.click");

    fixture.stage.pointerDown({50, 50});
    // Losing the focus drops the press, so the release that follows makes no click.
    fixture.stage.setFocus(false);
    fixture.stage.pointerUp({50, 50});
    EXPECT_EQ(log.take(), "a.press holder.press");
}

TEST(Touches, GoToTheTopmostClipThatTakesThem) {
    Fixture fixture(R"svg(
        <rect data-name='floor' data-blocker='' width='1280' height='720'/>
        <rect data-name='wall' data-blocker='' width='100' height='100'/>
        <rect data-name='light' width='1280' height='720'/>
        <rect data-name='rod' data-blocker='' width='200' height='10' transform='translate(200) rotate(45)'/>
        <g data-name='window'>
            <rect data-name='list' data-blocker='' x='500' width='100' height='700'/>
            <rect data-mask='' x='500' width='100' height='100'/>
        </g>)svg");
    Clip& root = fixture.start();
    // The light lies over the wall but is no blocker, so touches pass through it. The point at
    // 300, 20 is inside the bounding box of the turned rod but off the rod itself. The mask ends
    // at y = 100, so at y = 150 the list is cut away and the floor answers.
    const std::pair<Point, std::string> cases[] = {
        {{50, 50}, "wall"}, {{298, 102}, "rod"}, {{300, 20}, "floor"}, {{550, 50}, "list"}, {{550, 150}, "floor"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(fixture.stage.clipAt(point)->name(), name);

    root.child("wall").setVisible(false);
    root.child("window").setTouchable(false);
    EXPECT_EQ(fixture.stage.clipAt({50, 50})->name(), "floor");
    EXPECT_EQ(fixture.stage.clipAt({550, 50})->name(), "floor");
    // The overlay lies above the whole root, so its banner wins even where the rod answered
    // before.
    fixture.stage.overlay().addChild(root.child("floor").symbol(), "banner");
    EXPECT_EQ(fixture.stage.clipAt({298, 102})->name(), "banner");
}

TEST(Touches, AButtonShowsUpOverAndDown) {
    Fixture fixture("<rect data-name='button' data-button='' width='100' height='100'/>");
    Clip& button = fixture.start().child("button");
    button.on(Input::click, [] {});
    fixture.stage.pointerDown({50, 50});
    EXPECT_EQ(button.frame(), 3);
    fixture.stage.pointerUp({50, 50});
    // The finger is lifted but still on the button, so it shows the over frame; the up frame
    // returns when the pointer leaves.
    EXPECT_EQ(button.frame(), 2);
    fixture.stage.pointerMove({500, 50});
    EXPECT_EQ(button.frame(), 1);
}

TEST(Touches, ADraggedClipFollowsInItsHoldersCoordinatesUntilTheFocusIsLost) {
    Fixture fixture(pair);
    Clip& holder = fixture.start().child("holder");
    holder.setScale(2);
    Clip& piece = holder.child("a");
    piece.on(Input::press, [&] { piece.startDrag(false); });
    piece.on(Input::releaseAnywhere, [&] { piece.stopDrag(); });
    // The pieces share the edge at x = 100, and touching is not overlapping.
    EXPECT_FALSE(piece.overlaps(holder.child("b")));

    fixture.stage.pointerDown({20, 20});
    fixture.stage.pointerMove({120, 60});
    fixture.stage.setFocus(false);
    fixture.stage.pointerMove({600, 600});
    // The finger moved by 100, 40 on the stage, which is 50, 20 in a holder of scale 2. The move
    // after the focus was lost adds nothing. The piece now spans 50 to 150 and so overlaps b,
    // which begins at 100.
    EXPECT_EQ(piece.position(), (Point{50, 20}));
    EXPECT_TRUE(piece.overlaps(holder.child("b")));
}

TEST(Time, TimersRunByDueTimeThenInTheOrderOfScheduling) {
    Log log;
    Fixture fixture("<g data-frame-count='2'/>");
    Clip& root = fixture.start();
    const TimerId ticks = root.every(40ms, log.note("tick"));
    root.after(30ms, log.note("first"));
    root.after(30ms, log.note("second"));
    // Due at 10 + 35 = 45 ms, after the first tick at 40, although the timer that makes it runs
    // before them all.
    root.after(10ms, [&] { root.after(35ms, log.note("chained")); });
    root.after(100ms, [&] { root.cancel(ticks); });
    // Leaving the frame cancels this timer for good; coming back to frame 1 before it is due does
    // not revive it.
    root.afterOnThisFrame(5ms, log.note("left"));
    root.gotoAndStop(2);
    root.gotoAndStop(1);
    fixture.stage.advanceTo(1000ms);
    // The ticks come at 40 and 80 ms, and the timer at 100 cancels the one due at 120.
    EXPECT_EQ(log.take(), "first second tick chained tick");
}

TEST(Time, ATweenEasesOutAndANewOneReplacesIt) {
    Log log;
    Fixture fixture(pair);
    Clip& clip = fixture.start().child("holder");
    clip.tween({.x = 100, .alpha = 0}, 1000ms, log.note("old"));
    fixture.stage.advanceTo(500ms);
    // Half the time covers three quarters of the way: 1 - 0.5 * 0.5 = 0.75. The alpha has likewise
    // fallen from 1 to 0.25.
    EXPECT_EQ(clip.position().x, 75);

    clip.tween({.y = 10}, 100ms, log.note("new"));
    fixture.stage.advanceTo(2000ms);
    // The new tween names y alone, yet it replaces the old one whole: x and alpha stay where they
    // were, and the old callback does not run.
    EXPECT_EQ(clip.position(), (Point{75, 10}));
    EXPECT_EQ(clip.alpha(), 0.25);
    EXPECT_EQ(log.take(), "new");
    EXPECT_FALSE(fixture.stage.tweening());
}

}  // namespace
}  // namespace doors
