/*
 * Drives the clips by time and by the pointer. Timers wait in a map ordered by due time, and
 * advanceTo() sets the clock to each due moment, moving the tweens along, before it runs the
 * handler. Pointer reports become chains, each a touched clip followed by its holders, and
 * comparing the old and new chains decides who hears over, out and click. Handlers may remove
 * clips at any point, so chains share ownership and removed clips are kept until the outermost
 * Event ends.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace doors {

namespace {

/// The first moment after `time` at which the stage shows a new frame.
Millis nextFrameAfter(Millis time) {
    constexpr Millis::rep perSecond = 1000;
    // Rounded up to whole milliseconds: time 0 gives 42, and 42 gives 84. Rounded down, the first
    // frame would fall at 41, and asking again at 41 would give 41, so advanceTo() would never get
    // past it.
    const Millis::rep next = time.count() * Stage::framesPerSecond / perSecond + 1;
    return Millis((next * perSecond + Stage::framesPerSecond - 1) / Stage::framesPerSecond);
}

void applyTween(Clip& clip, const TweenTarget& from, const TweenTarget& to, double share) {
    // Fast at first, then slowing: half the time covers 0.75 of the way, and a share of 1 gives
    // exactly 1.
    const double eased = share * (2 - share);
    const auto between = [eased](const std::optional<double>& start, const std::optional<double>& end) {
        return std::lerp(start.value_or(0), end.value_or(0), eased);
    };
    // A coordinate without a target is read back from the clip, so other code may move it while
    // the tween runs.
    clip.setPosition(
        {to.x ? between(from.x, to.x) : clip.position().x, to.y ? between(from.y, to.y) : clip.position().y});
    if (to.rotation) clip.setRotation(between(from.rotation, to.rotation));
    if (to.scale) clip.setScale(between(from.scale, to.scale));
    if (to.alpha) clip.setAlpha(between(from.alpha, to.alpha));
}

bool holds(const std::vector<std::shared_ptr<Clip>>& chain, const std::shared_ptr<Clip>& clip) {
    return std::ranges::find(chain, clip) != chain.end();
}

}  // namespace

/// Spans one event. The clips removed during it are freed when it ends.
class Stage::Event {
public:
    explicit Event(Stage& stage) : stage_(stage) { ++stage_.eventDepth_; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Events nest, as when a press handler calls setRoot(). Only the outermost one frees the
        // clips, since handlers further out may still be using them.
        if (--stage_.eventDepth_ == 0) stage_.removed_.clear();
    }

private:
    Stage& stage_;
};

Stage::Stage(Pictures& pictures)
    : pictures_(pictures),
      root_(std::make_shared<Clip>(*this, nullptr, blank_, "")),
      overlay_(std::make_shared<Clip>(*this, nullptr, blank_, "")) {}

Clip& Stage::setRoot(const Symbol& symbol, const Behaviour& prepare) {
    const Event event(*this);
    root_->retire();
    root_ = std::make_shared<Clip>(*this, nullptr, symbol, "");
    // The new root is already in place, so root() gives it to whatever `prepare` and the scripts
    // call.
    if (prepare) prepare(*root_);
    root_->start();
    return *root_;
}

void Stage::forget(Clip& clip) {
    const auto leaving = clip.shared_from_this();
    removed_.push_back(leaving);
    // Timers, tweens and the drag hold plain pointers, so they must let go of the clip before it
    // is freed.
    std::erase_if(timers_, [&](const auto& entry) { return entry.second.owner == &clip; });
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.clip == &clip; });
    for (Chain* chain : {&hovered_, &pressed_, &listeners_}) std::erase(*chain, leaving);
    clip.stopDrag();
}

// Time

TimerId Stage::addTimer(Timer timer) {
    // Ids count from 1, so 0 names no timer and cancelling it does nothing.
    if (timer.owner->removed()) return 0;
    timer.id = ++lastTimerId_;
    schedule(std::move(timer));
    return lastTimerId_;
}

void Stage::schedule(Timer timer) {
    const Millis due = timer.repeat == Timer::Repeat::eachFrame ? nextFrameAfter(now_) : now_ + timer.interval;
    timers_.emplace(due, std::move(timer));
}

void Stage::cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

std::optional<Millis> Stage::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

void Stage::advanceTo(Millis time) {
    while (!timers_.empty() && timers_.begin()->first <= time) {
        const Event event(*this);
        // Taken out of the map before it runs, so a handler that cancels its own timer or removes
        // its owner does not destroy itself while running.
        auto due = timers_.extract(timers_.begin());
        setClock(due.key());
        // Before the handler, so that the handler can cancel the repeat. The clock stands at the
        // due time, so an interval of 100 falls at 100, 200 and 300 even if the device jumps
        // straight to 350.
        if (due.mapped().repeat != Timer::Repeat::never) schedule(due.mapped());
        due.mapped().handler();
    }
    setClock(time);
}

void Stage::setClock(Millis time) {
    now_ = std::max(now_, time);
    for (const Tween& tween : tweens_) {
        const Millis run = now_ - tween.start;
        // A duration of 0 goes straight to the target, without a division by zero.
        const double share = run >= tween.duration ? 1 : std::chrono::duration<double>(run) / tween.duration;
        applyTween(*tween.clip, tween.from, tween.to, share);
    }
}

void Stage::startTween(Clip& clip, const TweenTarget& target, Millis duration, Handler done) {
    stopTween(clip);
    const TweenTarget from{clip.position().x, clip.position().y, clip.rotation(), clip.scale(), clip.alpha()};
    // The clock has reached the end by now, so the clip stands on its target. The tween is removed
    // before `finished` runs, which may therefore start another on the same clip.
    const TimerId end = clip.after(duration, [this, &clip, finished = std::move(done)] {
        stopTween(clip);
        if (finished) finished();
    });
    tweens_.push_back({&clip, from, target, now_, duration, end});
}

void Stage::stopTween(const Clip& clip) {
    const auto running = std::ranges::find(tweens_, &clip, &Tween::clip);
    if (running == tweens_.end()) return;
    // A tween that is stopped or replaced early never runs its `done`.
    cancel(running->end);
    tweens_.erase(running);
}

// The pointer

Clip* Stage::clipAt(Point point) const {
    Clip* above = overlay_->hit(point);
    return above ? above : root_->hit(point);
}

// The clip under the point, then its holders.
Stage::Chain Stage::chainAt(Point point) const {
    Chain chain;
    for (Clip* clip = clipAt(point); clip; clip = clip->holder()) chain.push_back(clip->shared_from_this());
    return chain;
}

bool Stage::showsHandCursor() const {
    return std::ranges::any_of(chainAt(pointer_), [](const auto& c) { return c->pressable() || c->handCursor_; });
}

std::optional<Point> Stage::pointReaching(const Clip& clip) const {
    const Box area = clip.box().intersected(stageBox);
    if (!clip.pressable() || !clip.shown() || area.empty()) return std::nullopt;

    // Rings of samples around the centre, so that the most natural place wins.
    constexpr int rings = 12;
    std::optional<Point> heardSecond;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Only the rim of the ring: the top and bottom rows take every column, the others just
            // the two ends. Ring 0 has a single row that counts as top, so the step is 1 and not
            // 0.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                // The last ring reaches 0.49 of the size from the centre, just inside the edges:
                // 156.8 of 160 for a width of 320.
                const Point point = area.centre() + Point{column * area.width, row * area.height} * (0.49 / rings);
                bool heardBefore = false;
                const Clip* hearer = clipAt(point);
                // Walks up as a touch would. Passing the clip's place in the chain ends the walk;
                // running out of holders means that something else covers the point.
                for (; hearer && hearer != &clip; hearer = hearer->holder()) heardBefore |= hearer->pressable();
                if (hearer && !heardBefore) return point;
                if (hearer && !heardSecond) heardSecond = point;
            }
        }
    }
    return heardSecond;
}

void Stage::pointerDown(Point at) {
    if (down_) return;
    const Event event(*this);
    // Hover and move handlers run before the press, so the chain is taken from the stage as they
    // leave it.
    movePointer(at);
    down_ = true;
    const Chain chain = pressed_ = chainAt(at);
    showButtonStates(chain);
    for (const auto& clip : chain) clip->fire(Input::press);
}

void Stage::pointerMove(Point to) {
    const Event event(*this);
    movePointer(to);
}

void Stage::pointerUp(Point at) {
    if (!down_) return;
    const Event event(*this);
    if (at != pointer_) movePointer(at);
    down_ = false;
    // Emptied before the pictures are chosen, or the buttons would stay down.
    const Chain pressed = std::exchange(pressed_, {});
    const Chain chain = chainAt(at);
    showButtonStates(pressed);
    for (const auto& clip : chain) clip->fire(Input::release);
    if (!overlay_->hit(at)) tellListeners(Input::releaseAnywhere);
    for (const auto& clip : chain) {
        // A click needs both press and release. Pressing one button and releasing on another
        // clicks neither, but does click a holder they share.
        if (holds(pressed, clip)) clip->fire(Input::click);
    }
}

void Stage::movePointer(Point to) {
    const bool moved = std::exchange(pointer_, to) != to;
    // The dragged clip moves first, so that hover is judged with it in its new place. Hover is
    // updated even for a resting pointer, as clips may have moved beneath it.
    followDrag();
    updateHover();
    if (!moved) return;
    for (const auto& clip : Chain(hovered_)) clip->fire(Input::move);
    if (!overlay_->hit(to)) tellListeners(Input::moveAnywhere);
}

void Stage::followDrag() {
    if (drag_) drag_->clip->setPosition(drag_->clip->holder()->pointer() + drag_->offset);
}

void Stage::updateHover() {
    const Chain entered = chainAt(pointer_);
    // The new chain is stored before the pictures are chosen from it, and both are settled before
    // any handler runs.
    const Chain left = std::exchange(hovered_, entered);
    showButtonStates(left);
    showButtonStates(entered);
    for (const auto& clip : left) {
        if (!holds(entered, clip)) clip->fire(Input::out);
    }
    for (const auto& clip : entered) {
        if (!holds(left, clip)) clip->fire(Input::over);
    }
}

void Stage::showButtonStates(const Chain& clips) const {
    enum Picture { up = 1, over = 2, down = 3 };
    for (const auto& clip : clips) {
        if (!clip->symbol().button) continue;
        clip->gotoAndStop(!holds(hovered_, clip) ? up : holds(pressed_, clip) ? down : over);
    }
}

void Stage::tellListeners(Input input) {
    // A copy, since a handler may bind, unbind or remove listeners.
    for (const auto& clip : Chain(listeners_)) clip->fire(input);
}

// The device

void Stage::backKey() {
    const Event event(*this);
    if (const Handler handler = backKeyHandler_) handler();
}

void Stage::setFocus(bool focused) {
    const Event event(*this);
    // With `down_` cleared, a later pointerUp() is ignored, so no click follows.
    if (!focused && std::exchange(down_, false)) {
        showButtonStates(std::exchange(pressed_, {}));
        tellListeners(Input::releaseAnywhere);
    }
    if (const auto handler = focusHandler_) handler(focused);
}

}  // namespace doors
