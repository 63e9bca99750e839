/*
 * Finds its way through a room and works its puzzles by touches, checking the room's state after
 * them. Playing a step first goes to its place, which closes an open panel and walks the views one
 * move at a time, then makes the touches and lets the clock run until the step's condition holds.
 * Touches reach the stage through drag and time passes through wait, and both note the moment of
 * winning. Loops that wait for the room have a limit, after which the failure tells the view, the
 * bar and the flags.
 */
#include "tests/walkthroughs/player.h"

#include <algorithm>
#include <stdexcept>

#include "tests/walkthroughs/tile_moves.h"

namespace doors::walkthroughs {

namespace {
/// Longer than any slide, arming delay or solve delay.
constexpr Millis quietTime = 700ms;
// The limit for one animation, one step's outcome or the score screen, in game time.
constexpr Millis patience = 30s;
}  // namespace

// A room that is open already is kept, so the level must be that room's: it still picks the
// walkthrough. While this constructor runs, an override of advanceTo in a derived class is not in
// force yet.
Player::Player(HeadlessGame& game, int level) : game_(game), walkthrough_(walkthroughOf(level)) {
    if (!game.room()) game.enterLevel(level);
    settle();
}

// Throws by itself, because fail describes the room and would call this method again without end.
rooms::Room& Player::room() const {
    if (!game_.room()) throw std::runtime_error("the room has been left");
    return *game_.room();
}

void Player::fail(const std::string& what) const {
    std::string state = " (in " + room().plan().folder() + " " + std::string(room().view()) + "; bar";
    for (const int item : room().bar().items()) state += numbered(" ", item);
    state += "; flags";
    for (const auto& flag : room().flags().all()) state += flag.value != 0 ? " " + flag.name : "";
    throw std::runtime_error(what + state + ")");
}

// Keeps the first moment only, as later calls find it set.
void Player::noteWin() {
    if (!wonAt_ && game_.room() && room().won()) wonAt_ = game_.stage().now();
}

void Player::see(const std::string& caption) const {
    if (onSight && game_.room()) onSight(caption);
}

// Touches

bool Player::canTap(const std::string& path) const {
    const Clip* found = room().clip().find(path);
    return found && game_.stage().pointReaching(*found);
}

void Player::tap(const std::string& path) {
    const Clip* found = room().clip().find(path);
    const std::optional<Point> point = found ? game_.stage().pointReaching(*found) : std::nullopt;
    if (!point) fail((found ? "no tap reaches " : "there is no ") + path);
    tapAt(*point);
}

void Player::tapAt(Point point) {
    drag({point});
}

void Player::tapEach(const std::string& prefix, const std::vector<int>& numbers) {
    for (const int number : numbers) tap(numbered(prefix, number));
}

// The path needs at least one point. A plain tap is a path of one, so it sends down, move and up
// at the same spot.
void Player::drag(const std::vector<Point>& path) {
    game_.stage().pointerDown(path.front());
    for (const Point point : path) game_.stage().pointerMove(point);
    game_.stage().pointerUp(path.back());
    noteWin();
}

Point Player::findIcon(int item) {
    const rooms::Bar& bar = room().bar();
    if (!holds(item)) fail(numbered("the bar lacks item ", item));
    // Slots count from 1 and pages from 0. With six slots to a page, slot 6 would be on page 0 and
    // slot 7 on page 1.
    const int page = (bar.refid(item) - 1) / rooms::Bar::slotsPerPage;
    while (bar.scount1() != page) tap(bar.scount1() < page ? "next_inv" : "prev_inv");
    const std::optional<Point> point = game_.stage().pointReaching(bar.icon(item));
    if (!point) fail(numbered("no tap reaches the icon of item ", item));
    return *point;
}

void Player::use(int item, const std::string& target) {
    select(item);
    tap(target);
}

void Player::turnDials(const std::string& prefix, const std::vector<int>& answer) {
    // All presses are worked out from the frames on show before the first tap is made.
    std::vector<int> presses;
    for (int dial = 1; dial <= std::ssize(answer); ++dial) {
        const Clip& turned = clip(numbered(prefix, dial));
        // Adding the frame count keeps the number from going negative. A dial of five frames that
        // shows 4 and must show 2 gets 2 - 4 + 5 = 3 presses, by way of 5 and 1.
        const int turns = answer[static_cast<std::size_t>(dial - 1)] - turned.frame() + turned.frameCount();
        presses.insert(presses.end(), static_cast<std::size_t>(turns % turned.frameCount()), dial);
    }
    if (presses.empty()) presses.assign(static_cast<std::size_t>(clip(prefix + "1").frameCount()), 1);
    tapEach(prefix, presses);
}

void Player::swapTiles(const std::string& prefix, const std::vector<int>& goal,
                       const std::vector<std::vector<int>>& neighbours) {
    const auto shown = [&] {
        std::vector<int> frames;
        for (int tile = 1; tile <= std::ssize(goal); ++tile) frames.push_back(clip(numbered(prefix, tile)).frame());
        return frames;
    };
    // Tile 1 speaks for the whole puzzle. When it stops answering, the puzzle counts as over.
    const auto live = [&] { return game_.room() && canTap(prefix + "1"); };
    // A tile may be picked already, unseen. Then the first exchange goes wrong and leaves another one picked.
    bool tested = false;
    for (int exchanges = 0; live() && (!tested || shown() != goal); ++exchanges) {
        // Counts the plans made, each of which may hold several exchanges.
        if (exchanges > 1000) fail("cannot sort " + prefix);
        for (const auto& [first, second] : exchangesTowards(shown(), goal, neighbours)) {
            std::vector<int> expected = shown();
            std::swap(expected[static_cast<std::size_t>(first - 1)], expected[static_cast<std::size_t>(second - 1)]);
            for (const int tile : {first, second}) {
                if (live()) tap(numbered(prefix, tile));
            }
            // A tap can solve the puzzle or end the room, and then there are no tiles left to
            // compare.
            if (!live()) return;
            tested = shown() == expected;
            if (tested) continue;
            // Say tile 5 was picked and the plan is 1 with 2. The tap on 1 exchanges it with 5,
            // and the tap on 2 picks 2. Tapping 2 again lets it go, and a new plan starts from
            // what is shown now.
            tap(numbered(prefix, second));
            break;
        }
    }
}

// Time

void Player::wait(Millis time) {
    Stage& stage = game_.stage();
    const Millis end = stage.now() + time;
    // Stops at each moment when something is due, so that a win gets its own time and not the end
    // of the wait. A wait of zero still advances the stage once.
    do {
        advanceTo(std::min(end, stage.nextDue().value_or(end)));
        noteWin();
    } while (stage.now() < end);
}

void Player::settle() {
    constexpr Millis glance = 50ms;
    // Fourteen still glances in a row make up the 700 ms, and one that sees movement starts the
    // count again. A win or a room that is left ends it at once.
    for (Millis quiet{}, waited{}; quiet < quietTime && game_.room() && !wonAt_; waited += glance) {
        if (waited > patience) fail("an animation never ends");
        quiet = room().guards().animating() ? 0ms : quiet + glance;
        wait(glance);
    }
}

// Ways

void Player::closePanel() {
    const auto& panels = room().plan().examining.panels;
    const auto open = std::ranges::find(panels, room().panels().examined(), &rooms::Panel::item);
    if (open == panels.end()) return;
    tap(open->clip + "." + open->closeButton);
    settle();
}

void Player::goTo(const Place& place) {
    if (place.examined != 0 && place.examined == room().panels().examined()) return;
    closePanel();
    if (place.examined == 0) return goToView(place.view);
    // An icon that a view keeps hidden comes back on the way out.
    if (!room().bar().icon(place.examined).visible()) goToView(room().plan().mainViews.front().label);
    select(place.examined);
    settle();
    if (room().panels().examined() != place.examined) fail(numbered("no panel opens for item ", place.examined));
    see(numbered("panel of item ", place.examined));
}

void Player::enterAfresh() {
    if (room().panels().examined() != 0) return;
    // Copied, because the room's view changes before the name is needed again.
    const std::string view(room().view());
    back();
    settle();
    goToView(view);
}

void Player::goToView(const std::string& view) {
    for (int moves = 0; !wonAt_ && room().view() != view; ++moves) {
        if (moves > 10) fail("no way to " + view);
        stepTowards(view);
        settle();
        if (game_.room()) see(std::string(room().view()));
    }
}

// Makes one move. A route first brings the player to its start, which may itself need a route or
// an item's panel, so routes must not run in a circle.
void Player::stepTowards(const std::string& view) {
    const auto& mainViews = room().plan().mainViews;
    if (const auto route = std::ranges::find(walkthrough_.routes, view, &Route::to);
        route != walkthrough_.routes.end()) {
        goTo(route->from);
        if (route->prepare) route->prepare(*this);
        return tap(route->tap);
    }
    const auto here = std::ranges::find(mainViews, room().view(), &rooms::MainView::label);
    if (here == mainViews.end()) return back();
    if (const auto hotspot = std::ranges::find(here->hotspots, view); hotspot != here->hotspots.end()) {
        // Hotspots are numbered on from the view's first: with firstHotspot 5, the third in the
        // list is hit7.
        return tap(numbered("hit", here->firstHotspot + static_cast<int>(hotspot - here->hotspots.begin())));
    }
    // The arrow leads on to another main view, and the limit in goToView ends a search that goes
    // round.
    if (!here->arrow) fail("no route to " + view);
    tap(here->arrow->name);
}

// The walkthrough

const Step* Player::nextStep() const {
    if (!game_.room() || room().won()) return nullptr;
    // A view that holds the player wants its own step first.
    const bool held = !room().views().canNavigate();
    for (const Step& step : walkthrough_.steps) {
        if (!step.done(room()) && (!held || step.place.view == room().view())) return &step;
    }
    fail("no step is left, yet the room is not won");
}

void Player::begin(const Step& step) {
    goTo(step.place);
    // Arriving may be enough to fulfil the step, or may end the room.
    if (game_.room() && !step.done(room())) step.act(*this);
}

void Player::play(const Step& step) {
    begin(step);
    for (Millis waited{}; game_.room() && !step.done(room()); waited += 50ms) {
        if (waited > patience) fail("'" + step.caption + "' came to nothing");
        wait(50ms);
    }
    settle();
    see(step.caption);
}

void Player::playUntil(const Condition& condition) {
    settle();
    while (game_.room() && !condition(room())) {
        const Step* step = nextStep();
        if (!step) fail("the room was won first");
        play(*step);
    }
}

void Player::escape() {
    playUntil(won());
    // Small waits end the loop within a millisecond of the room's closing.
    for (Millis waited{}; game_.room(); ++waited) {
        if (waited > patience) fail("the score screen never comes");
        wait(1ms);
    }
}

// A hidden clip hides all below it, while one off the stage is left out but still searched. The
// pointers belong to the clips' layers.
std::vector<Clip*> pressableClips(const Clip& holder) {
    std::vector<Clip*> found;
    for (const Clip::Layer& layer : holder.layers()) {
        if (!layer.clip || !layer.clip->visible()) continue;
        if (layer.clip->pressable() && layer.clip->box().overlaps(stageBox)) found.push_back(layer.clip.get());
        std::ranges::copy(pressableClips(*layer.clip), std::back_inserter(found));
    }
    return found;
}

}  // namespace doors::walkthroughs
