// Plays a room by touches alone, through the real hit test. Whatever it cannot do throws, and says where it stood.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/room.h"
#include "tests/walkthroughs/walkthrough.h"
#include "tools/headless/headless_game.h"

namespace doors::walkthroughs {

class Player {
public:
    /// Enters the level, unless the game is in a room already.
    Player(HeadlessGame& game, int level);
    virtual ~Player() = default;

    HeadlessGame& game() const { return game_; }
    rooms::Room& room() const;
    const Walkthrough& walkthrough() const { return walkthrough_; }
    /// By its path from the room.
    Clip& clip(const std::string& path) const { return room().clip().child(path); }
    bool flag(const std::string& name) const { return room().flags()[name]; }
    bool holds(int item) const { return room().bar().refid(item) != 0; }
    /// It stands in the view, and a tap can reach its handler.
    bool canTap(const std::string& path) const;
    /// When the room-won sequence started.
    std::optional<Millis> wonAt() const { return wonAt_; }

    // Touches. No time passes.

    void tap(const std::string& path);
    void tapAt(Point point);
    void tapEach(const std::string& prefix, const std::vector<int>& numbers);
    /// Down on the first point, along the others, and up on the last.
    virtual void drag(const std::vector<Point>& path);
    /// Turns the bar to the item's page, and gives the place of its icon.
    Point findIcon(int item);
    void select(int item) { tapAt(findIcon(item)); }
    void use(int item, const std::string& target);
    void back() { tap(room().plan().names.backButton); }
    /// If they show the answer already, the first dial goes once round.
    void turnDials(const std::string& prefix, const std::vector<int>& answer);
    void swapTiles(const std::string& prefix, const std::vector<int>& goal,
                   const std::vector<std::vector<int>>& neighbours = {});

    // Time

    void wait(Millis time);
    /// Waits until nothing has moved for a while.
    void settle();

    // Ways. Each settles.

    void goTo(const Place& place);
    /// Leaves the close-up and comes back, which resets its widgets. In a panel it does nothing.
    void enterAfresh();
    void closePanel();

    // The walkthrough

    /// The step that is due, or null once the room is won.
    const Step* nextStep() const;
    /// Goes to the step's place and makes its touches, without waiting for the outcome.
    void begin(const Step& step);
    void play(const Step& step);
    /// Plays steps until the condition holds.
    void playUntil(const Condition& condition);
    /// Plays to the end, and waits for the score screen.
    void escape();

    /// Called whenever there is something new to see: on arriving somewhere, and after each step.
    std::function<void(const std::string& caption)> onSight;

protected:
    /// Lets the clock run to a moment at which, or before which, the next thing is due.
    virtual void advanceTo(Millis time) { game_.stage().advanceTo(time); }

private:
    [[noreturn]] void fail(const std::string& what) const;
    void noteWin();
    void see(const std::string& caption) const;
    void goToView(const std::string& view);
    void stepTowards(const std::string& view);

    HeadlessGame& game_;
    const Walkthrough& walkthrough_;
    std::optional<Millis> wonAt_;
};

/// Every shown clip below this one that has a press or click handler.
std::vector<Clip*> pressableClips(const Clip& holder);

}  // namespace doors::walkthroughs
