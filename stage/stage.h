// The display tree with its pointer and its clock. A device feeds it touches and time, and paints what it holds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/clip.h"

namespace doors {

class Stage {
public:
    static constexpr int framesPerSecond = 24;

    explicit Stage(Pictures& pictures);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Pictures& pictures() const { return pictures_; }
    /// Puts the game on the stage. `prepare` runs on the root before any script does.
    Clip& setRoot(const Symbol& symbol, const Behaviour& prepare = {});
    Clip& root() const { return *root_; }
    /// The device's own clips, such as advertising: painted above the root and touched before it. The touches that they
    /// take are kept even from the clips that listen anywhere.
    Clip& overlay() const { return *overlay_; }

    // What a device reports. Each is one event.

    /// The pointer moves to the place, then presses. Ignored while it is down.
    void pointerDown(Point at);
    void pointerMove(Point to);
    void pointerUp(Point at);
    void backKey();
    /// Losing the focus lets go of the pointer, without a click.
    void setFocus(bool focused);
    /// Runs all that falls due up to that time, in order. The clock starts at 0.
    void advanceTo(Millis time);

    // What a device asks.

    Millis now() const { return now_; }
    /// When the next delay, interval or frame is due; nothing if the stage only waits for input.
    std::optional<Millis> nextDue() const;
    /// Something moves smoothly, and wants to be advanced and painted at the screen's rate.
    bool tweening() const { return !tweens_.empty(); }
    Point pointer() const { return pointer_; }
    bool showsHandCursor() const;

    /// The topmost visible clip under the point that takes touches, or null.
    Clip* clipAt(Point point) const;
    /// A place where a tap now reaches the clip's own press or click handler, at best one where no other handler
    /// hears it first. Nothing if it has no such handler or is wholly covered.
    std::optional<Point> pointReaching(const Clip& clip) const;

    // What the game listens to.

    void onBackKey(Handler handler) { backKeyHandler_ = std::move(handler); }
    void onFocus(std::function<void(bool focused)> handler) { focusHandler_ = std::move(handler); }

private:
    friend class Clip;
    using Chain = std::vector<std::shared_ptr<Clip>>;
    class Event;

    struct Timer {
        enum class Repeat { never, interval, eachFrame };
        const Clip* owner = nullptr;
        Repeat repeat = Repeat::never;
        Millis interval{};
        Handler handler;
        TimerId id = 0;
    };
    struct Tween {
        Clip* clip = nullptr;
        TweenTarget from;
        TweenTarget to;
        Millis start{};
        Millis duration{};
        TimerId end = 0;
    };
    struct Drag {
        Clip* clip = nullptr;
        Point offset;
    };

    TimerId addTimer(Timer timer);
    void schedule(Timer timer);
    void cancel(TimerId id);
    void startTween(Clip& clip, const TweenTarget& target, Millis duration, Handler done);
    void stopTween(const Clip& clip);
    void setClock(Millis time);
    void forget(Clip& clip);

    Chain chainAt(Point point) const;
    void movePointer(Point to);
    void followDrag();
    void updateHover();
    void showButtonStates(const Chain& clips) const;
    void tellListeners(Input input);

    Pictures& pictures_;
    const Symbol blank_;
    std::shared_ptr<Clip> root_;
    std::shared_ptr<Clip> overlay_;
    Chain removed_;  ///< kept alive until the event ends
    int eventDepth_ = 0;

    Millis now_{};
    TimerId lastTimerId_ = 0;
    std::multimap<Millis, Timer> timers_;  ///< by due time, and in the order of scheduling within one
    std::vector<Tween> tweens_;

    Point pointer_{-1, -1};
    bool down_ = false;
    Chain hovered_;
    Chain pressed_;
    Chain listeners_;  ///< the clips that listen anywhere
    std::optional<Drag> drag_;

    Handler backKeyHandler_;
    std::function<void(bool)> focusHandler_;
};

}  // namespace doors
