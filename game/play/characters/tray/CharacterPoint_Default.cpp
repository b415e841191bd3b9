#include "game/play/characters/tray/CharacterPoint_Default.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/play/characters/Character.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharacterPoint_Default> registration("CharacterPoint_Default");
}  // namespace

void CharacterPoint_Default::start() {
    // One frame later, when every character of the tray has started, and on the shared host, so
    // that the placing survives this object's own removal.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        this, [this] { PlaceCharacter(); }, 1));
}

void CharacterPoint_Default::PlaceCharacter() {
    if (Character* c = chara.get()) {
        c->PutInScene(transform()->position(), parentVessel.get());
    } else {
        eng::Log::error("CharacterPoint_Default '" + gameObject()->path() +
                        "': names no character; nobody placed");
    }
    eng::destroy(gameObject());
}

}  // namespace tt
