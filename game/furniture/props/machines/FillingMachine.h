#pragma once
// What the drink machines share: an empty cup put into the vessel on the machine's object is
// filled. After 0.5 s the lever (when the machine has one) turns to 30 degrees and the stream
// grows to full height in 0.3 s with the machine's sound; 0.4 s later the cup shows its drink and
// is no longer empty; 0.2 s later the lever turns back and the stream vanishes. A full cup, a goods
// without the drink child or without a Cup is left alone. Taking the cup out (or destroying it)
// stops the fill and resets the machine at once; a new put-in stops a fill under way first. The
// machines differ in their parts, the drink child they show and their sound.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tt {

class Goods;

class FillingMachine : public eng::Behaviour {
public:
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kPourSeconds = 0.3f;
    static constexpr float kFillSeconds = 0.4f;
    static constexpr float kEndSeconds = 0.2f;
    static constexpr float kLeverDegrees = 30.0f;

    eng::Tween tween_bar;
    eng::Tween tween_coffee;
    eng::TaskHandle addCoff;

    void start() override;
    void onDestroy() override;

    // The name of the cup's direct child that shows this machine's drink.
    virtual std::string ContentName() const = 0;
    // Whether a fill is under way.
    bool Filling() const { return filling_; }

protected:
    // Finds the stream and lever parts (logged when missing).
    virtual void FindParts() = 0;
    virtual const char* Kind() const = 0;
    virtual void PlayFillSound() {}
    virtual eng::Transform* Stream() const = 0;
    virtual eng::Transform* Lever() const { return nullptr; }
    std::string Who() const;

private:
    void OnPutIn(const eng::Handle<Goods>& goods);
    void OnTakenOut();
    void Reset();
    void LeverBack();
    eng::Task AddCoffee(eng::Handle<Goods> goods);

    eng::SubscriptionBag subscriptions_;
    bool filling_ = false;
};

}  // namespace tt
