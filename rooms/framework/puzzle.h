// What all puzzle widgets have in common: arming, the goal test behind its gate, and the on-solve step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/actions.h"
#include "rooms/framework/glows.h"

namespace doors::rooms {

enum class Interstitial { none, atSolvingTest, afterActions };

/// A delay that is left out is no delay at all; 0 ms is the next turn of the event loop.
struct Solving {
    std::optional<Millis> armAfter;
    Condition armedWhile;
    /// Read at each goal test. A goal reached without it is forgotten.
    Condition gate;
    std::optional<Millis> testAfter;
    std::optional<Millis> solveAfter;
    Interstitial interstitial = Interstitial::none;
    /// The controls go on answering after the solve, and may solve it again.
    bool staysLive = false;
    /// With the widget as its clip.
    Action onSolved;
};

/// The timing of most locks: armed after 300 ms, an interstitial at the solve, and the actions 300 ms later.
Solving usualLock(const Condition& gate, const Action& onSolved);
/// That of most boards: the same, but armed at the next turn.
Solving usualBoard(const Condition& gate, const Action& onSolved);
/// That of rings and wheels: the same, but armed at once, and it goes on answering after the solve.
Solving liveBoard(const Condition& gate, const Action& onSolved);
/// Any timing, for a widget that goes on answering after the solve.
Solving keptLive(Solving solving);

/// A widget is made anew with its clip, or with that clip's frame, and its delays die with it.
class Puzzle {
public:
    Puzzle(const Scene& scene, const Solving& solving);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;
    virtual ~Puzzle() = default;

    /// Arms the widget, now or after its delay.
    void start();

protected:
    /// Binds the controls, with control().
    virtual void arm() = 0;
    virtual bool atGoal() const = 0;

    /// Binds a press that stops answering at the solve.
    void control(const std::string& path, Handler press);
    /// The same for `prefix`1 to `prefix``count`; the handler is told the number.
    void controls(const std::string& prefix, int count, const std::function<void(int)>& press);
    /// All controls stop answering.
    void disarm();
    /// After a press: tests the goal and the gate, now or after the delay, and solves.
    void test();
    bool gateOpen() const;

    Room& room() const { return scene_.room; }
    Clip& clip() const { return scene_.clip; }
    Clip& part(const std::string& path) const { return scene_.at(path); }
    Clip& part(const std::string& prefix, int number) const { return part(numbered(prefix, number)); }
    /// Whether `prefix`1, `prefix`2 and so on show these frames; 0 stands for any.
    bool shows(const std::string& prefix, const std::vector<int>& frames) const;
    void run(const Action& action) const { action(scene_); }
    void after(std::optional<Millis> delay, Handler handler) const;

private:
    void solve();

    Scene scene_;
    Solving solving_;
    std::vector<std::string> controls_;
    bool solved_ = false;
};

/// Makes a widget of the class W on the scene's clip. W is constructed from the scene and the arguments.
template <class W, class... Args>
Action widget(Args... args) {
    return [=](const Scene& scene) { scene.clip.attach<W>(scene, args...).start(); };
}

/// The two clips show each other's frame.
void exchangeFrames(Clip& first, Clip& second);

}  // namespace doors::rooms
