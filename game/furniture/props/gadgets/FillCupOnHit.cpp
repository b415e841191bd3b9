#include "game/furniture/props/gadgets/FillCupOnHit.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/furniture/props/gadgets/Topple.h"
#include "game/play/food/Cup.h"

namespace tt {

namespace {
eng::ComponentRegistration<FillCupOnHit> registration = [] {
    eng::ComponentRegistration<FillCupOnHit> r("FillCupOnHit");
    r.method("FillCup", &FillCupOnHit::FillCup);
    return r;
}();
}  // namespace

void FillCupOnHit::start() {
    // A listener in code: an event's collider does not survive the trip through a scene-wired
    // listener's argument.
    if (Topple* pourer = gameObject()->getComponent<Topple>())
        subscriptions_ +=
            pourer->onHitIn.subscribe([this](const eng::Handle<eng::Collider>& c) { FillCup(c); });
    else
        eng::Log::warning("FillCupOnHit '" + gameObject()->path() +
                          "': no pourer on its object; it fills nothing");
}

void FillCupOnHit::FillCup(eng::Handle<eng::Collider> coll) {
    if (!coll) return;
    Cup* cup = coll->gameObject()->getComponent<Cup>();
    // A food collider of the poured kind without a cup (scene data) is passed over.
    if (!cup || !cup->isEmpty || !cup->CanHold(drink)) return;
    AudioManager::Instance()->PlaySound(SoundType::addCoffee, false);
    cup->SetFull(drink);
    cup->ChangeCupState(false);
    eng::Log::info("FillCupOnHit '" + gameObject()->name() + "': filled '" + cup->gameObject()->name() +
                   "' with " + drink);
}

}  // namespace tt
