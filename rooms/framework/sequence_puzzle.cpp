/*
 * Runs a board whose buttons must be pressed in a set order, which a light show may teach first.
 * Without a show the answers are taken at once; with one, a start button or a first press on the
 * board leads through startShow() and showLight() to takeAnswers(). From then on done_ counts the
 * right presses in a row, and advance() and miss() move it.
 */
#include "rooms/framework/families.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

constexpr int dark = 1;
constexpr int startPressed = 2;
constexpr Millis showInterval = 1500ms;
constexpr Millis lastLightTime = 300ms;
constexpr Glow waitingGlow{0xFF0099, 7, 7, 7, 7, 7};

class SequenceWidget final : public Puzzle {
public:
    SequenceWidget(const Scene& scene, SequencePuzzle board, const Solving& solving)
        : Puzzle(scene, solving), board_(std::move(board)), order_(board_.order) {}

private:
    using WrongPress = SequencePuzzle::WrongPress;

    Clip& button(int number) const { return part(board_.buttons, number); }
    void light(int number) const { button(number).gotoAndStop(board_.litFrame); }
    bool hasStartButton() const { return board_.show && !board_.show->startButton.empty(); }

    void darkenAll() const {
        for (int number = 1; number <= board_.count; ++number) button(number).gotoAndStop(dark);
    }

    void arm() override {
        if (!board_.show) return takeAnswers();
        if (hasStartButton()) {
            part(board_.show->startButton).setGlow(waitingGlow);
            return bindStartButton();
        }
        // Without a start button, any button starts the show. This press counts as no answer, and
        // the buttons are unbound until the show is over.
        controls(board_.buttons, board_.count, [this](int number) {
            button(number).gotoAndStop(startPressed);
            disarm();
            startShow();
        });
    }

    void bindStartButton() {
        control(board_.show->startButton, [this] {
            Clip& startButton = part(board_.show->startButton);
            startButton.setGlow(waitingGlow);
            startButton.gotoAndStop(startPressed);
            startButton.off(Input::press);
            startShow();
        });
    }

    void startShow() {
        // A plan without an order gets a new one for each show, replays included; a fixed order
        // stays as it is.
        if (board_.order.empty()) order_ = room().generateRandom(1, board_.count);
        // With three lights they come 1500, 3000 and 4500 ms after the press, and the last goes
        // dark at 4800 ms. The wait for answers is counted from the last light, not from its going
        // dark.
        after(showInterval, [this] { showLight(0); });
    }

    void showLight(std::size_t place) {
        // A show still waiting when the goal is reached ends here instead of darkening the solved
        // board.
        if (atGoal()) return;
        if (hasStartButton()) part(board_.show->startButton).setGlow({});
        darkenAll();
        light(order_[place]);
        if (place + 1 < order_.size()) return after(showInterval, [this, place] { showLight(place + 1); });

        if (hasStartButton()) bindStartButton();
        after(lastLightTime, [this, last = order_[place]] { button(last).gotoAndStop(dark); });
        after(board_.show->answerAfter, [this] {
            if (!atGoal()) takeAnswers();
        });
    }

    void takeAnswers() {
        controls(board_.buttons, board_.count, [this](int number) {
            light(number);
            // The bound is checked first, because a board that stays live can be pressed with the
            // whole order already done; such a press is a miss.
            if (done_ < order_.size() && order_[done_] == number) {
                advance(number);
            } else {
                miss(number);
            }
            test();
        });
    }

    void advance(int number) {
        // After a miss in this mode the wrong button stays lit until the next right start. With
        // the order 2, 4, a press on 3 leaves 3 lit, and a press on 2 then darkens it and lights
        // 2.
        if (done_++ == 0 && board_.wrongPress == WrongPress::resetsAndStays) {
            darkenAll();
            light(number);
        }
        if (board_.alsoLit.empty()) return;
        // Rows are counted from button 1, so button 3 reads row 2.
        for (const int other : board_.alsoLit[static_cast<std::size_t>(number - 1)]) light(other);
    }

    void miss(int number) {
        // The progress is kept, and the button stays lit from the press handler.
        if (board_.wrongPress == WrongPress::ignored) return;
        // The wrong press does not count as a new start: with the order 2, 4, pressing 2 twice
        // leaves done_ at 0, not 1.
        done_ = 0;
        darkenAll();
        if (board_.wrongPress == WrongPress::resetsAndStays) light(number);
        if (board_.wrongPress == WrongPress::resetsAndReplays) {
            disarm();
            startShow();
        }
    }

    // An order not yet drawn is no goal; otherwise 0 of 0 would count as done.
    bool atGoal() const override { return !order_.empty() && done_ == order_.size(); }

    SequencePuzzle board_;
    std::vector<int> order_;
    std::size_t done_ = 0;  ///< how much of the order has been pressed
};

}  // namespace

Action sequencePuzzle(const SequencePuzzle& board, const Solving& solving) {
    return widget<SequenceWidget>(board, solving);
}

}  // namespace doors::rooms
