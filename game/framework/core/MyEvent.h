#pragma once
// The app's event hub for the scene switch: four multicast events that scene components subscribe
// to. Subscribing gives a token that ends the subscription when it is destroyed; a component keeps
// its tokens as members, so its handlers can never be called after it is gone. The owner form
// also skips the handler once the owning component has been destroyed, for tokens kept elsewhere.
// Kept across engine scene loads from its start on.
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class MyEvent final : public MonoSingleton<MyEvent> {
public:
    // One event: handlers run in the order they were added; one added during a raise is first
    // called at the next raise.
    template <class... Args>
    class Channel {
    public:
        using Handler = std::function<void(Args...)>;

        [[nodiscard]] eng::Subscription subscribe(Handler handler) {
            return event_.subscribe(std::move(handler));
        }
        [[nodiscard]] eng::Subscription subscribe(const eng::Component* owner, Handler handler) {
            eng::Handle<eng::Component> guard(owner);
            return event_.subscribe([guard, handler = std::move(handler)](Args... args) {
                if (guard) handler(args...);
            });
        }
        void raise(Args... args) const { event_.raise(args...); }
        void operator()(Args... args) const { raise(args...); }
        std::size_t handlerCount() const { return event_.handlerCount(); }

    private:
        eng::Event<Args...> event_;
    };

    Channel<> startLoadingScene;
    Channel<> GetMyData;
    Channel<SceneNameType> LoadSceneDone;
    Channel<SceneNameType> CloseLoading;

    void _StartLoadingScene() { startLoadingScene.raise(); }
    void _GetMyData() { GetMyData.raise(); }
    void _LoadSceneDone(SceneNameType scene) { LoadSceneDone.raise(scene); }
    void _CloseLoading(SceneNameType scene) { CloseLoading.raise(scene); }

    void start() override;
};

}  // namespace tt
