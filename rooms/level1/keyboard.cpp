// The computer's keyboard. It takes the password only if exactly its keys were pressed since the last clear.
#include <string_view>

#include "rooms/framework/puzzle.h"
#include "rooms/level1/level1.h"

namespace doors::rooms::level1 {

namespace {

/// What the keys `b0` to `b45` type. The function keys type nothing, and spoil the entry all the same.
constexpr std::string_view keyTexts = "0.........qwerTyuiopasdfghjklzxcvbnm1234567890";
constexpr char functionKey = '.';
constexpr std::string_view password = "Tulip1987";

class Keyboard final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        int number = 0;
        for (const char key : keyTexts) control(numbered("b", number++), [this, key] { type(key); });
        part("backspace").on(Input::press, [this] {
            pressed_.clear();
            part("key_txt").setText("");
            disarm();
            arm();
        });
    }

    void type(char key) {
        pressed_ += key;
        if (key != functionKey) part("key_txt").appendText({&key, 1});
        if (!atGoal() || !gateOpen()) return;
        disarm();
        part("enter_btn").on(Input::press, [this] { test(); });
    }

    bool atGoal() const override { return pressed_ == password; }

    std::string pressed_;
};

}  // namespace

Action keyboard() {
    return widget<Keyboard>(Solving{.armAfter = 300ms,
                                    .gate = "ph9",
                                    .interstitial = Interstitial::afterActions,
                                    .onSolved = {set("ph15"), useUp(photo), goTo("s7")}});
}

}  // namespace doors::rooms::level1
