/*
 * Builds SDL events from scripted touches, keys and pointer moves and passes them at once to the
 * Input object. The static builders only fill in an event, turning bottom-left screen positions
 * into SDL's top-left ones; the other methods send it. Remembered state lets a finger lift without
 * a position and lets the pointer send only what changed. The builders read the screen size from
 * Input, so it must be set and non-zero beforehand.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>

#include "engine/input/Input.h"

namespace eng {

namespace {

// The unsigned cast keeps the index in range for negative ids: -1 lands in slot 15. Ids 16 apart,
// such as 3 and 19, share a slot, so fingers held together need ids that differ modulo 16 for
// touchUp without a position.
Vector2& slot(Vector2 (&positions)[16], int finger) {
    return positions[static_cast<unsigned>(finger) % 16u];
}

}  // namespace

// SDL finger coordinates are fractions of the window. With a height of 800, y = 200 becomes 1 -
// 0.25 = 0.75.
SDL_Event ScriptedInput::fingerEvent(Uint32 type, int finger, Vector2 screen) {
    const float w = static_cast<float>(Input::screenWidth());
    const float h = static_cast<float>(Input::screenHeight());
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = Input::ScriptedTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = screen.x / w;
    e.tfinger.y = 1.0f - screen.y / h;  // the platform's y runs down from the top
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

// Mouse coordinates are whole pixels, not fractions, so the flip subtracts from the height and
// rounds: with a height of 800, y = 200.4 gives 600.
SDL_Event ScriptedInput::mouseButtonEvent(Uint32 type, Vector2 screen) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(screen.x));
    e.button.y = static_cast<Sint32>(std::lround(static_cast<float>(Input::screenHeight()) - screen.y));
    return e;
}

SDL_Event ScriptedInput::mouseMotionEvent(Vector2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = static_cast<Sint32>(std::lround(screen.x));
    e.motion.y = static_cast<Sint32>(std::lround(static_cast<float>(Input::screenHeight()) - screen.y));
    return e;
}

// Only the key symbol is filled in; the scancode stays zero. A key with no platform code is sent
// as SDLK_UNKNOWN.
SDL_Event ScriptedInput::keyEvent(Uint32 type, Key key) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.sym = sdlFromKey(key);
    return e;
}

void ScriptedInput::touchDown(int finger, Vector2 screen) {
    slot(lastPosition_, finger) = screen;
    input_.handleEvent(fingerEvent(SDL_FINGERDOWN, finger, screen));
}

void ScriptedInput::touchMove(int finger, Vector2 screen) {
    slot(lastPosition_, finger) = screen;
    input_.handleEvent(fingerEvent(SDL_FINGERMOTION, finger, screen));
}

// Lifts the finger where touchDown or touchMove last put it.
void ScriptedInput::touchUp(int finger) {
    touchUp(finger, slot(lastPosition_, finger));
}

void ScriptedInput::touchUp(int finger, Vector2 screen) {
    slot(lastPosition_, finger) = screen;
    input_.handleEvent(fingerEvent(SDL_FINGERUP, finger, screen));
}

// SDL 2 has no finger-cancel event, so this uses the user event type that Input supplies, with the
// finger id in the code field. The remembered position is left alone.
void ScriptedInput::touchCancel(int finger) {
    SDL_Event e{};
    e.type = Input::touchCancelEventType();
    e.user.type = e.type;
    e.user.code = finger;
    input_.handleEvent(e);
}

void ScriptedInput::keyDown(Key key) {
    input_.handleEvent(keyEvent(SDL_KEYDOWN, key));
}
void ScriptedInput::keyUp(Key key) {
    input_.handleEvent(keyEvent(SDL_KEYUP, key));
}

// Repeating a call with the same arguments sends nothing. The stored position starts at (-1, -1),
// so a first call at an on-screen point sends a motion before the button press.
void ScriptedInput::pointer(Vector2 screen, bool down) {
    if (screen != pointerPosition_) input_.handleEvent(mouseMotionEvent(screen));
    pointerPosition_ = screen;
    if (down != pointerDown_)
        input_.handleEvent(mouseButtonEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, screen));
    pointerDown_ = down;
}

}  // namespace eng
