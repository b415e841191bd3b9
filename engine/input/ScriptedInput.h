#pragma once
// Synthetic input for tests and the headless runner. Every call builds the platform event a real
// device would send (finger, mouse button, mouse motion, key) and hands it to Input::handleEvent,
// so scripted input takes exactly the path of real input and shows in the next input stage.
// Fingers are named by the caller's own ids; positions are screen pixels, origin bottom-left.
#include <SDL_events.h>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace eng {

class Input;

class ScriptedInput {
public:
    explicit ScriptedInput(Input& input) : input_(input) {}

    void touchDown(int finger, Vector2 screen);
    void touchMove(int finger, Vector2 screen);
    void touchUp(int finger);
    void touchUp(int finger, Vector2 screen);
    void touchCancel(int finger);
    void keyDown(Key key);
    void keyUp(Key key);
    // Presses, holds or releases the left mouse button at a point (motion first when it moved).
    void pointer(Vector2 screen, bool down);

    // The platform events these calls send, for tests that compare them with hand-made ones.
    static SDL_Event fingerEvent(Uint32 type, int finger, Vector2 screen);
    static SDL_Event mouseButtonEvent(Uint32 type, Vector2 screen);
    static SDL_Event mouseMotionEvent(Vector2 screen);
    static SDL_Event keyEvent(Uint32 type, Key key);

private:
    Input& input_;
    Vector2 lastPosition_[16]{};
    bool pointerDown_ = false;
    Vector2 pointerPosition_{-1.0f};
};

}  // namespace eng
