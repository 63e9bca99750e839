/*
 * Turns SDL's mouse and finger events into presses, moves and releases of the stage's single
 * pointer. handle() drops echoes and other buttons, scales the place to stage units and passes it
 * on with its source. The source that presses first becomes the holder, and the others are ignored
 * until it is released.
 */
#include "platform/device/pointer.h"

#include <SDL.h>

namespace doors::platform {

namespace {

// SDL gives a finger's place as a fraction of the window, so 0.5 is the middle of the stage at any
// window size.
Point placeOf(const SDL_TouchFingerEvent& finger) {
    return {finger.x * stageBox.width, finger.y * stageBox.height};
}

Point placeOf(int x, int y, Point windowSize) {
    return {x * stageBox.width / windowSize.x, y * stageBox.height / windowSize.y};
}

}  // namespace

void Pointer::handle(const SDL_Event& event, Point windowSize) {
    // SDL can echo a finger as the mouse and the mouse as a finger; the echoes carry ids of their own.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return move(mouse, placeOf(event.motion.x, event.motion.y, windowSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Point place = placeOf(event.button.x, event.button.y, windowSize);
            return event.type == SDL_MOUSEBUTTONDOWN ? down(mouse, place) : up(mouse, place);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const Source finger{event.tfinger.touchId, event.tfinger.fingerId};
            const Point place = placeOf(event.tfinger);
            if (event.type == SDL_FINGERMOTION) return move(finger, place);
            return event.type == SDL_FINGERDOWN ? down(finger, place) : up(finger, place);
        }
        default:
            return;
    }
}

void Pointer::down(Source source, Point at) {
    if (holder_) return;
    holder_ = source;
    stage_.pointerDown(at);
}

void Pointer::move(Source source, Point to) {
    // Without a holder the mouse stands in, so it can hover with no button down, while a finger
    // that holds nothing is dropped.
    if (source == holder_.value_or(mouse)) stage_.pointerMove(to);
}

void Pointer::up(Source source, Point at) {
    // An empty holder equals no source, so a release that comes after letGo() does nothing.
    if (source != holder_) return;
    holder_.reset();
    stage_.pointerUp(at);
}

}  // namespace doors::platform
