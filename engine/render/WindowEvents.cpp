#include "engine/render/WindowEvents.h"

#include <vector>

namespace eng {

int WindowEvents::add(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void WindowEvents::dispatch(const SDL_Event& event) {
    // A listener may add or remove listeners; hand the event to those present when it came.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, fn] : listeners_) ids.push_back(id);
    for (int id : ids)
        if (auto it = listeners_.find(id); it != listeners_.end()) it->second(event);
}

}  // namespace eng
