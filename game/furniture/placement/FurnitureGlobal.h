#pragma once
// The furniture editing state shared by every floor: whether the decoration panel is open, the
// panel's open/close and close-click events, the three outline materials (the red one pulses), the
// outline templates kept per piece type, the registry of the floor being played and the limit of
// pieces per floor. When the child closes the panel it clears up first (before the delete tool and
// the floor registries hear the click): held pieces and the floating piece are removed.
#include <map>
#include <memory>

#include "engine/assets/SerialEvent.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/KelvoEvent_bool.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/furniture/persistence/OutLineMatType.h"
#include "game/furniture/persistence/furnitureType.h"

namespace tt {

class FurnitureSceneGlobal;

class FurnitureGlobal final : public MonoSingleton<FurnitureGlobal> {
public:
    static constexpr int maxFurnitureCountEachScene = 50;
    static constexpr const char* kOutlineEffect = "LM/TweenBorder";

    std::map<OutLineMatType, std::shared_ptr<eng::Material>> outLintMat;
    std::map<tt::furnitureType, eng::Handle<eng::GameObject>> furnitureBorder;
    eng::Handle<FurnitureSceneGlobal> furnitureSceneGlobal;
    bool isEditingFurniture = false;
    KelvoEvent_bool onOpenCloseFurnitureBanshi;
    eng::SerialEvent<> onCloseFurnitureBanshiClick;

    // True on a desktop device (not while the desktop acts as a phone).
    static bool ispc();
    // The instance when one exists, without making one (for destroy paths).
    static FurnitureGlobal* Existing();

    // The cached outline template of a type, destroyed and forgotten.
    void ForgetBorderTemplate(tt::furnitureType type);

    void Init() override;
    void onDestroy() override;

private:
    void makeMaterials();
    // Held and floating pieces are removed when the panel closes.
    void CloseCleanUp();

    eng::Tween redPulse_;
    eng::SubscriptionBag subscriptions_;
    bool initialised_ = false;
};

}  // namespace tt
