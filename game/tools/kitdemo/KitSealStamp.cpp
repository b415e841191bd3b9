/*
 * Counts and logs each call to Stamp, which is registered by name so that it can be called without
 * naming the class.
 */
#include "game/tools/kitdemo/KitSealStamp.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitSealStamp> registration =
    eng::ComponentRegistration<KitSealStamp>("KitSealStamp").method("Stamp", &KitSealStamp::Stamp);
}

void KitSealStamp::Stamp() {
    ++stamps;
    eng::Log::info("kit seal fired: " + gameObject()->name() + " (" + std::to_string(stamps) + ")");
}

}  // namespace tt::kitdemo
