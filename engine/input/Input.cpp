/*
 * Turns queued window events into one steady picture per frame of touches, mouse buttons and keys.
 * Events only join a queue on arrival; frame clears the previous frame's edges, applies the queue,
 * lets the pointer follow its finger, publishes the touches and sends the mouse messages last. The
 * mouse and the first finger share one pointer, and the mouse also acts as a touch until a real
 * finger is seen. A press and release arriving in the same frame are spread over two, so code that
 * polls once per frame sees both.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/ColliderMessages.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace eng {

namespace {

// Device id of the mouse when it stands in for the first touch.
constexpr std::int64_t kMouseDevice = std::numeric_limits<std::int64_t>::min();

// The result is an index into buttons_, in the order left, right, middle, which is not SDL's own
// numbering. Other buttons give -1, and apply drops them.
int buttonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

Input::Input(Engine& engine)
    : scripted_(std::make_unique<ScriptedInput>(*this)),
      messages_(std::make_unique<ColliderMessages>(*this)) {
    // This callback and the listener below capture this, so the object must stay alive and at its
    // address while they can be called.
    engine.addStageHook(FrameStage::Input, [this] { frame(); });
    // The window (when there is one) hands over its events as it pumps them, before the frame.
    Window::addEventListener([this](const SDL_Event& e) { handleEvent(e); });
}

// Defined here, where ScriptedInput and ColliderMessages are complete types, as unique_ptr needs
// to delete them.
Input::~Input() = default;

Input& Input::current() {
    return Engine::current().service<Input>();
}

std::uint32_t Input::touchCancelEventType() {
    // Registered on the first call and kept in the static, so each caller compares against the
    // same type.
    static const std::uint32_t type = [] {
        const Uint32 t = SDL_RegisterEvents(1);
        // SDL signals that no user event types are left with the largest unsigned value; a fixed
        // type near the top of the range is used then.
        return t == static_cast<Uint32>(-1) ? static_cast<std::uint32_t>(SDL_LASTEVENT - 1) : t;
    }();
    return type;
}

ScriptedInput& Input::scripted() {
    return *scripted_;
}

Touch Input::getTouch(int index) const {
    // The index is a place in this frame's list, not a fingerId: once finger 0 is gone, finger 1
    // is found at index 0.
    if (index < 0 || index >= touchCount()) {
        Log::error("Input::getTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(touchCount()) + " touches)");
        return {};
    }
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::getMouseButton(int b) const {
    return b >= 0 && b < 3 && buttons_[b].held;
}
bool Input::getMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && buttons_[b].down;
}
bool Input::getMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && buttons_[b].up;
}

bool Input::getKey(Key key) const {
    // None and Count are not real keys, so both are turned away before the value is used as an
    // index.
    return key != Key::None && key < Key::Count && keys_[static_cast<int>(key)].held;
}
bool Input::getKeyDown(Key key) const {
    return key != Key::None && key < Key::Count && keys_[static_cast<int>(key)].down;
}
bool Input::getKeyUp(Key key) const {
    return key != Key::None && key < Key::Count && keys_[static_cast<int>(key)].up;
}
bool Input::anyKey() const {
    // Looks at keys alone; mouse buttons do not count.
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& s) { return s.held; });
}
bool Input::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& s) { return s.down; });
}

int Input::screenWidth() {
    return Screen::width();
}
int Input::screenHeight() {
    return Screen::height();
}
Rect Input::safeArea() {
    return Screen::safeArea();
}

void Input::handleEvent(const SDL_Event& event) {
    // State is left alone until frame applies the queue, so readers do not see it change halfway
    // through a frame.
    queue_.push_back(event);
}

void Input::frame() {
    beginFrame();
    // Handlers may queue further events (scripted input from a behaviour); those wait for the
    // next frame, as real events arriving now would.
    std::vector<SDL_Event> events;
    events.swap(queue_);
    for (const SDL_Event& e : events) apply(e);
    // Runs before dispatch, so the pick is made at the finger's latest position.
    updatePointerFromTouches();
    touches_.clear();
    for (const ActiveTouch& a : active_) touches_.push_back(a.touch);
    messages_->dispatch();
}

void Input::beginFrame() {
    // Must come before the pending endings are shown below. The other way round, the end of a
    // quick tap would be erased before anyone could read it.
    std::erase_if(active_, [](const ActiveTouch& a) {
        return a.touch.phase == TouchPhase::Ended || a.touch.phase == TouchPhase::Canceled;
    });
    for (ActiveTouch& a : active_) {
        a.touch.deltaPosition = Vector2(0.0f);
        a.frameStart = a.touch.position;
        // A tap within one frame shows Began in that frame, its ending in the next, and is erased
        // in the one after.
        if (a.endPending) {
            a.endPending = false;
            a.touch.phase = a.pendingPhase;
        } else {
            // Assumed until a motion event this frame turns it into Moved.
            a.touch.phase = TouchPhase::Stationary;
        }
    }
    auto advance = [](ButtonState& s) {
        s.down = false;
        s.up = false;
        // A button pressed and released within one frame shows down and held first, then only up
        // in the next frame.
        if (s.upPending) {
            s.upPending = false;
            s.held = false;
            s.up = true;
        }
    };
    for (ButtonState& s : buttons_) advance(s);
    for (ButtonState& s : keys_) advance(s);
    // The starting point from which getAxis measures this frame's motion.
    mouseFrameStart_ = mousePosition_;
}

float Input::getAxis(const std::string& name) const {
    // A tenth of a unit per pixel keeps a drag's axis reading near the range of a stick's.
    constexpr float kPerPixel = 0.1f;
    // A move of 30 pixels within the frame reads as 3; the value is not limited to 1.
    if (name == "Mouse X") return (mousePosition_.x - mouseFrameStart_.x) * kPerPixel;
    if (name == "Mouse Y") return (mousePosition_.y - mouseFrameStart_.y) * kPerPixel;
    Log::error("Input axis '" + name + "' is not set up");
    return 0.0f;
}

void Input::pressButton(ButtonState& s) {
    // A button already held ignores a second press, unless its release is waiting. That release is
    // then dropped, so press, release, press within one frame reads as a single press still held.
    if (s.held && !s.upPending) return;
    s.upPending = false;
    s.held = true;
    s.down = true;
}

void Input::releaseButton(ButtonState& s) {
    // A release without a press, or a second one, changes nothing, so cancelEverything can call
    // this on every button and key.
    if (!s.held || s.upPending) return;
    if (s.down) {
        s.upPending = true;  // pressed this frame: the release shows next frame
    } else {
        s.held = false;
        s.up = true;
    }
}

Vector2 Input::fromNormalised(float x, float y) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Finger coordinates run from 0 to 1 with y downwards, while positions here have y upwards. On
    // an 800 by 600 screen, (0.25, 0.25) becomes (200, 450).
    return {x * w, (1.0f - y) * h};
}

Vector2 Input::fromWindowPixels(int x, int y) const {
    // Window y also runs downwards: 100 in a window 600 high becomes 500.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

void Input::apply(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;  // made up from the mouse; the mouse path has it
            // Stays set from the first real finger on, after which mouse events no longer start
            // touches of their own.
            touchDevice_ = true;
            const Vector2 p = fromNormalised(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN)
                beginTouch(e.tfinger.touchId, e.tfinger.fingerId, p);
            else if (e.type == SDL_FINGERMOTION)
                moveTouch(e.tfinger.touchId, e.tfinger.fingerId, p);
            else
                endTouch(e.tfinger.touchId, e.tfinger.fingerId, TouchPhase::Ended, &p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // made up from a finger
            pointerPresent_ = true;
            // A finger driving the pointer keeps it; mouse motion must not pull it away.
            if (pointerFingerActive_) break;
            mousePosition_ = fromWindowPixels(e.motion.x, e.motion.y);
            // Does nothing unless the left button has started a mouse touch, so plain hovering
            // creates none.
            if (!touchDevice_) moveTouch(kMouseDevice, 0, mousePosition_);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || pointerFingerActive_) break;
            const int b = buttonIndex(e.button.button);
            if (b < 0) break;
            pointerPresent_ = true;
            // The position is taken from the click itself, so the press lands there even if no
            // motion event came before it.
            mousePosition_ = fromWindowPixels(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                pressButton(buttons_[b]);
                if (b == 0 && !touchDevice_) beginTouch(kMouseDevice, 0, mousePosition_);
            } else {
                releaseButton(buttons_[b]);
                if (b == 0 && !touchDevice_) endTouch(kMouseDevice, 0, TouchPhase::Ended, &mousePosition_);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key still held down keeps repeating; without this check, a repeat arriving after
            // cancelEverything would press the released key again.
            if (e.key.repeat) break;
            const Key key = keyFromSdl(e.key.keysym.sym);
            if (key == Key::None) break;
            if (e.type == SDL_KEYDOWN)
                pressButton(keys_[static_cast<int>(key)]);
            else
                releaseButton(keys_[static_cast<int>(key)]);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                cancelEverything();
            else if (e.window.event == SDL_WINDOWEVENT_LEAVE && !touchDevice_)
                pointerPresent_ = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            cancelEverything();
            break;
        default:
            // The type is only known at run time, so it cannot be a case label. The event's code
            // field carries the finger.
            if (e.type == touchCancelEventType())
                endTouch(ScriptedTouchDevice, e.user.code, TouchPhase::Canceled, nullptr);
            break;
    }
}

// Losing focus mid-gesture: fingers are cancelled and held keys and buttons released, so nothing
// stays stuck down while the events that would end them go to another window.
void Input::cancelEverything() {
    for (ActiveTouch& a : active_) {
        if (a.touch.phase == TouchPhase::Ended || a.touch.phase == TouchPhase::Canceled || a.endPending)
            continue;
        // A touch that began this frame still has to be seen as Began, so its cancel waits for the
        // next frame.
        if (a.touch.phase == TouchPhase::Began) {
            a.endPending = true;
            a.pendingPhase = TouchPhase::Canceled;
        } else {
            a.touch.phase = TouchPhase::Canceled;
        }
    }
    for (ButtonState& s : buttons_) releaseButton(s);
    for (ButtonState& s : keys_) releaseButton(s);
}

// Touches that have ended or are about to are skipped, so a finger lifted and put down again
// within a frame starts a new touch beside the old one.
Input::ActiveTouch* Input::findLive(std::int64_t device, std::int64_t finger) {
    for (ActiveTouch& a : active_)
        if (a.device == device && a.finger == finger && !a.endPending && a.touch.phase != TouchPhase::Ended &&
            a.touch.phase != TouchPhase::Canceled)
            return &a;
    return nullptr;
}

// Touches that ended this frame are still in active_ and keep their ids, so a new finger cannot
// share one with them. With 0 and 2 taken, the result is 1.
int Input::lowestFreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(active_.begin(), active_.end(),
                                      [id](const ActiveTouch& a) { return a.touch.fingerId == id; });
        if (!used) return id;
    }
}

void Input::beginTouch(std::int64_t device, std::int64_t finger, Vector2 position) {
    if (findLive(device, finger)) {  // a second down without an up: take it as motion
        moveTouch(device, finger, position);
        return;
    }
    ActiveTouch a;
    a.device = device;
    a.finger = finger;
    a.touch.fingerId = lowestFreeFingerId();
    a.touch.phase = TouchPhase::Began;
    a.touch.position = position;
    a.frameStart = position;
    active_.push_back(a);
    // The first finger takes over the pointer and presses button 0. Later fingers are touches
    // only, and the mouse is left out because apply already moves the pointer for it.
    if (device != kMouseDevice && !pointerFingerActive_) {
        pointerFingerActive_ = true;
        pointerDevice_ = device;
        pointerFinger_ = finger;
        pointerPresent_ = true;
        mousePosition_ = position;
        pressButton(buttons_[0]);
    }
}

void Input::moveTouch(std::int64_t device, std::int64_t finger, Vector2 position) {
    ActiveTouch* a = findLive(device, finger);
    if (!a) return;
    a->touch.position = position;
    // A touch reports motion from the frame after it began; its first frame has no delta.
    if (a->touch.phase == TouchPhase::Began) {
        a->frameStart = position;
        return;
    }
    // Measured from the start of the frame and not from the last event, so several moves add up:
    // from x 10, moves to 14 and then 20 give 10.
    a->touch.deltaPosition = position - a->frameStart;
    a->touch.phase = TouchPhase::Moved;
}

void Input::endTouch(std::int64_t device, std::int64_t finger, TouchPhase phase, const Vector2* position) {
    ActiveTouch* a = findLive(device, finger);
    if (!a) return;
    // The last step goes through moveTouch so that the delta includes it; a Moved phase set there
    // is replaced below. A cancel brings no position and keeps the last one.
    if (position && *position != a->touch.position) moveTouch(device, finger, *position);
    if (a->touch.phase == TouchPhase::Began) {
        a->endPending = true;
        a->pendingPhase = phase;
    } else {
        a->touch.phase = phase;
    }
    // Only the finger that took the pointer lets it go. Others still down do not inherit it; the
    // next finger to touch down does.
    if (pointerFingerActive_ && device == pointerDevice_ && finger == pointerFinger_) {
        pointerFingerActive_ = false;
        mousePosition_ = a->touch.position;
        releaseButton(buttons_[0]);
    }
}

// Leaves the pointer to the mouse events until a real finger has been seen. Afterwards presence
// follows the press, and lasts through the frame that shows the release so that dispatch can still
// pick under it.
void Input::updatePointerFromTouches() {
    if (!touchDevice_) return;
    if (pointerFingerActive_) {
        // A finger lifted and put down again within a frame can be listed twice; the loop runs on,
        // so the newer touch sets the position.
        for (const ActiveTouch& a : active_)
            if (a.device == pointerDevice_ && a.finger == pointerFinger_) mousePosition_ = a.touch.position;
        pointerPresent_ = true;
    } else {
        // The pointer leaves with the last finger that drove it, once its release has been seen.
        pointerPresent_ = buttons_[0].held || buttons_[0].up;
    }
}

}  // namespace eng
