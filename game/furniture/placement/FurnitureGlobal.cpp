/*
 * Keeps the editing state that outlives a single floor, set up once by Init on first use. Each
 * finished scene load drops the old floor registry and, when the new scene is a floor, looks the
 * new one up on the active scene's root. The close click runs CloseCleanUp, which removes held
 * pieces first and floating ones second, taking each out of the registry's lists and count before
 * its object is destroyed. The outline materials are made once and shared through the map.
 */
#include "game/furniture/placement/FurnitureGlobal.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/services/PlatformInfo.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/placement/FloatFurniture.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<FurnitureGlobal> registration("FurnitureGlobal");

constexpr float kDefaultThreshold = 0.3f;
constexpr float kPulseFrom = 0.1f;
constexpr float kPulseTo = 0.5f;
constexpr float kPulseSeconds = 1.0f;

}  // namespace

bool FurnitureGlobal::ispc() {
    return eng::PlatformInfo::deviceKind() == eng::DeviceKind::Desktop;
}

FurnitureGlobal* FurnitureGlobal::Existing() {
    // Having no engine or no singleton registry gives null, so callers on quit or destroy paths
    // must test the result.
    if (!eng::Engine::exists()) return nullptr;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    return registry ? static_cast<FurnitureGlobal*>(registry->get(typeid(FurnitureGlobal))) : nullptr;
}

void FurnitureGlobal::Init() {
    // A second run would subscribe the clean-up twice and start another red pulse, so repeated
    // calls stop here.
    if (initialised_) return;
    initialised_ = true;
    makeMaterials();
    // Subscribed here, at the first use, rather than at start: whoever uses the editing state
    // first resolves it first, so the clean-up is always the first listener of the close click,
    // ahead of the delete tool and the floor registries (which save what it leaves).
    subscriptions_ += onCloseFurnitureBanshiClick.subscribe([this] { CloseCleanUp(); });
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        // Cleared before the floor test, so that a scene that is no floor leaves the handle null
        // instead of pointing at the previous floor's registry.
        furnitureSceneGlobal = nullptr;
        if (!isFloor(scene)) return;
        if (eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf())
            furnitureSceneGlobal = root->gameObject()->getComponent<FurnitureSceneGlobal>();
    });
}

void FurnitureGlobal::makeMaterials() {
    // One material per outline type, because colour and threshold are set on the material itself:
    // the red pulse must not show on white or yellow outlines.
    for (OutLineMatType type : {OutLineMatType::white, OutLineMatType::red, OutLineMatType::yellow}) {
        auto material = eng::Material::create(kOutlineEffect);
        material->setFloat("_Thershold", kDefaultThreshold);
        switch (type) {
            case OutLineMatType::white:
                material->setColor("_OutlineColor", eng::Color(1, 1, 1, 1));
                break;
            case OutLineMatType::red: {
                // Preset to plain red, so the colour is defined even if the parse writes nothing.
                eng::Color red = eng::Color::red;
                eng::Color::tryParseHex("#fa565d", red);
                material->setColor("_OutlineColor", red);
                // Replaces the 0.3 default before the tween is made: the threshold goes from 0.1
                // to 0.5 in one second, back in the next, and so on without end.
                material->setFloat("_Thershold", kPulseFrom);
                redPulse_ = eng::Tweens::floatProperty(material, "_Thershold", kPulseTo, kPulseSeconds)
                                .setEase(eng::Ease::Linear)
                                .setLoops(-1, eng::LoopType::Yoyo);
                break;
            }
            case OutLineMatType::yellow:
                material->setColor("_OutlineColor", eng::Color(1, 0.92156863f, 0.015686275f, 1));
                break;
        }
        outLintMat[type] = material;
    }
}

void FurnitureGlobal::ForgetBorderTemplate(tt::furnitureType type) {
    auto it = furnitureBorder.find(type);
    if (it == furnitureBorder.end()) return;
    // The template may already be gone while its entry remains; then only the entry is erased.
    if (eng::GameObject* kept = it->second.get()) eng::destroy(kept);
    furnitureBorder.erase(it);
}

void FurnitureGlobal::CloseCleanUp() {
    FurnitureSceneGlobal* registry = furnitureSceneGlobal.get();
    FloatFurniture* holder = FloatFurniture::Existing();

    // Held pieces: their finger is let go without a release, so no drop rule runs and nothing is
    // placed or saved for them.
    const std::vector<eng::Handle<Furniture>> held =
        registry ? registry->dragedFurnitures : std::vector<eng::Handle<Furniture>>{};
    // Walks a copy, because Forget erases from dragedFurnitures while the loop runs.
    for (const auto& handle : held) {
        Furniture* piece = handle.get();
        if (!piece || piece->IsDeleting()) continue;
        piece->DropFingerQuietly();
        piece->KillTweens();
        // Marked before the listeners are told, so a save made meanwhile skips this piece and
        // neither loop handles it again.
        piece->MarkDeleting();
        registry->Forget(piece);
        if (holder) holder->RemoveFloatFurniture(piece);
        piece->onDelFurniture.invoke();
        // A listener may have destroyed the piece, so the handle is tested again before the raw
        // pointer is used.
        if (!handle) continue;
        registry->CountOff(*piece);
        eng::destroy(piece->gameObject());
    }

    const std::vector<eng::Handle<Furniture>> floating =
        holder ? holder->floatFurnitures : std::vector<eng::Handle<Furniture>>{};
    // The copy is taken after the held loop, so pieces removed there are not expected here. There
    // is no finger to let go, and the registry may be null.
    for (const auto& handle : floating) {
        Furniture* piece = handle.get();
        if (!piece || piece->IsDeleting()) continue;
        piece->KillTweens();
        piece->MarkDeleting();
        if (registry) registry->Forget(piece);
        piece->onDelFurniture.invoke();
        if (!handle) continue;
        if (registry) registry->CountOff(*piece);
        eng::destroy(piece->gameObject());
    }

    // Removes what the loops passed over, such as empty handles and pieces already being deleted.
    if (registry) registry->dragedFurnitures.clear();
    if (holder) holder->floatFurnitures.clear();
}

void FurnitureGlobal::onDestroy() {
    // The pulse loops without end, so it has to be stopped by hand.
    redPulse_.kill();
}

}  // namespace tt
