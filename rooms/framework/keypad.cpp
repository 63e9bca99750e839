/*
 * A puzzle that gathers typed digits and compares them with a code. Without an enter key each
 * accepted digit is a try; with one, the right code sets a flag, and pressing enter then solves
 * the puzzle.
 */
#include "rooms/framework/families.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

class KeypadWidget final : public Puzzle {
public:
    KeypadWidget(const Scene& scene, Keypad pad, const Solving& solving)
        : Puzzle(scene, solving), pad_(std::move(pad)) {}

private:
    void arm() override {
        for (int digit = pad_.lowestDigit; digit <= 9; ++digit) {
            control(numbered(pad_.keys, digit), [this, digit] { type(digit); });
        }
        control(pad_.clearKey, [this] {
            typed_.clear();
            part(pad_.display).setText("");
        });
        if (!pad_.enterKey.empty()) bindEnterKey();
    }

    void bindEnterKey() {
        control(pad_.enterKey, [this] { test(); });
    }

    void type(int digit) {
        // With `maxDigits` 4, a fifth digit is not added. It ends here, or tries the same four
        // again if `triesWhenFull` is set.
        const bool taken = std::ssize(typed_) < pad_.maxDigits;
        if (taken) typed_ += std::to_string(digit);
        part(pad_.display).setText(typed_);
        if (!taken && !pad_.triesWhenFull) return;
        if (pad_.enterKey.empty()) return test();
        // A wrong code gets no answer here; the player can clear it and type again.
        if (typed_ != pad_.code || !gateOpen()) return;

        part(pad_.display).setText("Enter");
        room().flags().set(pad_.acceptedFlag);
        disarm();
        // disarm() took the enter key away with the others, so it alone is bound again.
        bindEnterKey();
    }

    bool atGoal() const override {
        // With an enter key the flag decides and not the typed digits, so enter does nothing until
        // the code has been accepted.
        return pad_.enterKey.empty() ? typed_ == pad_.code : room().flags()[pad_.acceptedFlag];
    }

    Keypad pad_;
    std::string typed_;
};

}  // namespace

Action keypad(const Keypad& pad, const Solving& solving) {
    return widget<KeypadWidget>(pad, solving);
}

}  // namespace doors::rooms
