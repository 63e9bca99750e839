/*
 * Runs the dialog that asks before quitting: startExitDialog hides it and wires its two buttons,
 * and showExitDialog then brings it up as often as needed. The handlers hold the dialog and the
 * device by reference, so both must outlive them.
 */
#include "shell/exit_dialog.h"

namespace doors::shell {

namespace {

constexpr Point shownPlace{717.85, 380.35};
constexpr Point parkedPlace{shownPlace.x, 1500};

void yesFunclose1(Device& device) {
    device.stopAllSound();
    device.quit();
}

// It lets go of the screen at once: only its picture fades.
void noFunclose1(Clip& dialog) {
    dialog.setTouchable(false);
    dialog.tween({.alpha = 0}, 700ms, [&dialog] {
        dialog.setVisible(false);
        dialog.setPosition(parkedPlace);
    });
}

}  // namespace

void startExitDialog(Clip& dialog, Device& device) {
    dialog.setVisible(false);
    dialog.child("yes_btn").on(Input::press, [&device] { yesFunclose1(device); });
    dialog.child("no_btn").on(Input::press, [&dialog] { noFunclose1(dialog); });
}

void showExitDialog(Clip& dialog) {
    // A fade left running by "no" would otherwise end by hiding and parking the dialog that is
    // being shown.
    dialog.stopTween();
    dialog.setAlpha(1);
    dialog.setVisible(true);
    dialog.setTouchable(true);
    dialog.setPosition(shownPlace);
}

}  // namespace doors::shell
