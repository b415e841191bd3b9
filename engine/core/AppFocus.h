#pragma once
// Whether the app is in front: the window's and the platform's focus and background events reach
// the behaviours here (onApplicationPause, onApplicationFocus). Going to the background (a
// minimised or hidden window, the platform's background events) pauses the app and takes its
// focus; losing the focus alone (another window in front) only takes the focus. Listeners of
// `backgroundChanged` (the platform stand-ins) hear a change before any behaviour does, so that a
// behaviour asking them on its way back already gets the new answer.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace eng {

class AppFocus final : public EngineService {
public:
    explicit AppFocus(Engine& engine) : engine_(engine) {}

    void setBackground(bool background);
    void setFocused(bool focused);
    bool inBackground() const { return background_; }
    bool focused() const { return focused_ && !background_; }

    Event<bool> backgroundChanged;

private:
    void tellFocus(bool focused);

    Engine& engine_;
    bool background_ = false;
    bool focused_ = true;
};

}  // namespace eng
