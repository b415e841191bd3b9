#pragma once
// The listeners of platform window events for one engine (the input module registers here).
// Held as an engine service so listeners that capture engine objects die with that engine.
#include <functional>
#include <map>

#include <SDL.h>

#include "engine/core/Engine.h"

namespace eng {

class WindowEvents final : public EngineService {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    explicit WindowEvents(Engine&) {}
    int add(Listener listener);
    void remove(int id) { listeners_.erase(id); }
    // Hands an event to every listener, in the order they were added.
    void dispatch(const SDL_Event& event);

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
