#pragma once
// input/: touches, pointer, keys and the per-collider messages, real or scripted, through this
// service.
//
// The input service: this frame's touches, pointer and keys, built once per frame in the input
// stage from the platform events queued since the last frame, followed by the per-collider mouse
// messages. Real window events and scripted input enter through the same call, handleEvent, so a
// script drives exactly what a finger would.
//
// Touches: SDL finger events become touches with small finger ids (the lowest free one). When no
// touch device has been seen, the left mouse button acts as the first touch (finger 0). A touch
// that begins and ends inside one frame is reported as Began in that frame and Ended in the next,
// so polling code sees both phases; keys and mouse buttons do the same for down and up.
//
// Pointer: the mouse, or the first finger that touched while no other finger drove the pointer
// (its button 0 is held while that finger stays down).
#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"

namespace eng {

class ScriptedInput;
class ColliderMessages;

class Input : public EngineService {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    // The service of the current engine.
    static Input& current();

    // Touches of this frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The i-th touch; a default touch (with a log line) when i is out of range.
    Touch getTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // True once the platform has reported a touch device (or a script has touched).
    bool touchSupported() const { return touchDevice_; }

    // Pointer position in screen pixels (origin bottom-left) and buttons (0 left, 1 right, 2 middle).
    Vector2 mousePosition() const { return mousePosition_; }
    bool mousePresent() const { return pointerPresent_; }
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;

    bool getKey(Key key) const;
    bool getKeyDown(Key key) const;
    bool getKeyUp(Key key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    // Screen size in pixels and the safe area, as the screen reports them.
    static int screenWidth();
    static int screenHeight();
    static Rect safeArea();

    // The single way events come in: the window's listener and scripted input both call this.
    // Events are applied in order at the next input stage.
    void handleEvent(const SDL_Event& event);
    ScriptedInput& scripted();
    // The per-collider messages run after each frame's input is built.
    ColliderMessages& colliderMessages() { return *messages_; }

    // Event type of the "touch cancelled" event (the platform has none of its own for one finger):
    // a user event whose code is the platform finger id of a scripted touch.
    static std::uint32_t touchCancelEventType();
    // Platform touch device id used by scripted touches.
    static constexpr std::int64_t ScriptedTouchDevice = 0x51C7;

private:
    struct ActiveTouch {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        Touch touch;
        Vector2 frameStart{0.0f};
        bool endPending = false;
        TouchPhase pendingPhase = TouchPhase::Ended;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool upPending = false;
    };

    void frame();
    void beginFrame();
    void apply(const SDL_Event& event);
    void pressButton(ButtonState& state);
    void releaseButton(ButtonState& state);
    void beginTouch(std::int64_t device, std::int64_t finger, Vector2 position);
    void moveTouch(std::int64_t device, std::int64_t finger, Vector2 position);
    void endTouch(std::int64_t device, std::int64_t finger, TouchPhase phase, const Vector2* position);
    void cancelEverything();
    void updatePointerFromTouches();
    ActiveTouch* findLive(std::int64_t device, std::int64_t finger);
    int lowestFreeFingerId() const;
    Vector2 fromNormalised(float x, float y) const;
    Vector2 fromWindowPixels(int x, int y) const;

    std::vector<SDL_Event> queue_;
    std::vector<ActiveTouch> active_;
    std::vector<Touch> touches_;
    bool touchDevice_ = false;

    Vector2 mousePosition_{0.0f};
    bool pointerPresent_ = true;
    std::array<ButtonState, 3> buttons_{};
    std::array<ButtonState, static_cast<int>(Key::Count)> keys_{};
    // The touch that drives the pointer while fingers do, as (device, finger).
    bool pointerFingerActive_ = false;
    std::int64_t pointerDevice_ = 0;
    std::int64_t pointerFinger_ = 0;

    std::unique_ptr<ScriptedInput> scripted_;
    std::unique_ptr<ColliderMessages> messages_;
};

}  // namespace eng
