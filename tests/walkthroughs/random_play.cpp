/*
 * Plays a room with random touches in between the steps of its walkthrough, to find plays that
 * break the room's rules or block the way. Each burst makes some random moves, lets the room
 * settle and then begins the step that is due, without waiting for its outcome. After every move
 * the bar is checked for doubled or returning items, and at rest for icons that are missing. A
 * broken rule throws, and otherwise the number of random touches comes back.
 */
#include "tests/walkthroughs/random_play.h"

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

namespace doors::walkthroughs {

namespace {

class RandomPlay {
public:
    RandomPlay(Player& player, std::uint64_t seed) : player_(player), game_(player.game()), engine_(seed) {}

    int run() {
        const int steps = static_cast<int>(player_.walkthrough().steps.size());
        // For 25 steps this gives 1 to 50 bursts, so some runs stop early in the room. One burst
        // in four is long, with up to 59 moves, and the others have at most 7.
        for (int bursts = 1 + below(steps * 2); bursts > 0 && playing(); --bursts) {
            for (int moves = below(4) == 0 ? below(60) : below(8); moves > 0 && playing(); --moves) {
                move();
                watchItems();
            }
            player_.settle();
            watchIcons();
            if (const Step* step = player_.nextStep()) player_.begin(*step);
            watchItems();
        }
        return touches_;
    }

private:
    bool playing() const { return game_.room() != nullptr; }
    // The standard fixes the engine's numbers, and the remainder adds nothing that depends on the
    // library, so a seed gives the same draws everywhere.
    int below(int limit) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(limit)); }
    Point inside(const Box& box) {
        return {box.x + box.width * below(1000) / 1000, box.y + box.height * below(1000) / 1000};
    }

    /// Mostly on something that answers, and never on the shell's own buttons.
    Point somewhere() {
        const std::vector<Clip*> clips = pressableClips(player_.room().clip());
        for (int tries = 0;; ++tries) {
            const bool aimed = !clips.empty() && below(8) != 0;
            const Point point = inside(
                aimed ? clips[static_cast<std::size_t>(below(static_cast<int>(clips.size())))]->box() : stageBox);
            const Clip* hit = game_.stage().clipAt(point);
            const bool ofTheShell = hit && !hit->path().starts_with(player_.room().clip().path());
            // An aimed point may be covered by another clip, so the first six tries insist on
            // hitting something pressable. From the seventh on, any point on the stage will do
            // unless it hits the shell.
            if (stageBox.contains(point) && !ofTheShell && (tries > 5 || !aimed || (hit && hit->pressable())))
                return point;
        }
    }

    void move() {
        // Of 100 moves about 62 are taps, 8 drags, 25 waits, 2 lost focuses, 2 visits to the
        // options and 1 the back key.
        const int kind = below(100);
        if (kind < 62) return touch({somewhere()});
        if (kind < 70) return touch({somewhere(), somewhere(), somewhere()});
        if (kind < 88) return player_.wait(Millis(below(150)));
        if (kind < 95) return player_.wait(Millis(below(1200)));
        if (kind < 97) return loseFocusInMidTouch();
        if (kind < 99) return askAndDecline([this] { game_.tap("options"); }, "optionsPanel.closeOp");
        askAndDecline([this] { game_.stage().backKey(); }, "gamesClose_mc.no_btn");
    }

    void touch(const std::vector<Point>& path) {
        ++touches_;
        player_.drag(path);
    }

    void loseFocusInMidTouch() {
        ++touches_;
        // No pointerUp follows, so the touch is still down when the focus goes.
        game_.stage().pointerDown(somewhere());
        game_.stage().setFocus(false);
        player_.wait(Millis(below(400)));
        game_.stage().setFocus(true);
    }

    void askAndDecline(const Handler& ask, const std::string& decline) {
        // When the options button is out of reach, nothing is asked.
        if (!game_.stage().pointReaching(game_.clip("options"))) return;
        ask();
        player_.wait(550ms);
        // A won room opens no panel.
        if (const Clip* button = game_.stage().root().find(decline); button && game_.stage().pointReaching(*button))
            game_.tap(decline);
        player_.wait(750ms);
    }

    void watchItems() {
        if (!playing()) return;
        const std::vector<int>& items = player_.room().bar().items();
        const std::set<int> now(items.begin(), items.end());
        if (now.size() != items.size()) throw std::runtime_error("an item is in the bar twice");
        // With items 1 and 2 held before and only 2 now, 1 is noted as gone for good, and seeing
        // it again throws.
        for (const int item : held_) {
            if (!now.contains(item)) gone_.insert(item);
        }
        // Assigns the new set first, then runs through it.
        for (const int item : held_ = now) {
            if (gone_.contains(item)) throw std::runtime_error(numbered("a used-up item came back: ", item));
        }
    }

    /// A close-up may keep an icon hidden, but a main view at rest shows them all.
    void watchIcons() const {
        if (!playing() || player_.room().won()) return;
        const rooms::Room& room = player_.room();
        const auto& mainViews = room.plan().mainViews;
        if (std::ranges::find(mainViews, room.view(), &rooms::MainView::label) == mainViews.end()) return;
        for (const int item : room.bar().items()) {
            // The item whose panel is open may be without its icon.
            if (room.bar().icon(item).visible() || item == room.panels().examined()) continue;
            throw std::runtime_error(numbered("an item holds a slot without its icon: ", item));
        }
    }

    Player& player_;
    HeadlessGame& game_;
    std::mt19937_64 engine_;
    std::set<int> held_;
    std::set<int> gone_;
    int touches_ = 0;
};

}  // namespace

// Each call starts with no memory of items held or used up earlier.
int playAtRandom(Player& player, std::uint64_t seed) {
    return RandomPlay(player, seed).run();
}

}  // namespace doors::walkthroughs
