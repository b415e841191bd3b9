/*
 * Dresses a figure from the clothes layout at the press of a button. Act sets the slot's hit
 * point, binds the two drawing handlers and asks the slot to change into the outfit it already
 * names. The handlers refer to the slot and not to the tool, so they go on working after the tool
 * is gone.
 */
#include "game/play/clothes/authoring/ChangeClothes_Edit.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/BodyEnum.h"
#include "game/play/clothes/ClothesPainter.h"
#include "game/play/clothes/ClothesSavePos.h"
#include "game/play/clothes/authoring/AuthoringSession.h"
#include "game/play/clothes/authoring/ReadClothesSpr_Edit.h"

namespace tt {
namespace {

eng::ComponentRegistration<ChangeClothes_Edit> registration("ChangeClothes_Edit");

// The part's enum name is also the name of the object searched for below root. The result is null
// when that object or its renderer is missing, and both handlers then skip the part.
eng::SpriteRenderer* partRenderer(eng::Transform* root, BodyEnum part) {
    eng::Transform* tf = ClothesPainter::FindDeep(root, std::string(eng::enumName(part).value_or("")));
    return tf ? tf->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
}

}  // namespace

void ChangeClothes_Edit::update() {
    if (AuthoringSession::ToolPressed(*this, "ChangeClothes_Edit", kLabel, done_)) Act();
}

void ChangeClothes_Edit::BindHandlers(SetClothes& slot) {
    // A handle is captured, so a handler called after the slot has been destroyed does nothing.
    const eng::Handle<SetClothes> clothes(&slot);
    slot.undressClothes = [clothes] {
        if (SetClothes* s = clothes.get())
            for (const auto& [part, name] : eng::EnumNames<BodyEnum>::table)
                if (eng::SpriteRenderer* r = partRenderer(s->transform(), part)) r->setSprite(nullptr);
    };
    slot.changeClothes = [clothes](const std::string& outfit) {
        SetClothes* s = clothes.get();
        if (!s) return;
        const ClothesData* data = ClothesSavePos::Instance()->Find(outfit);
        // Checked before this handler touches the slot, so an unknown outfit changes neither its
        // kind nor its parts.
        if (!data) {
            eng::Log::error("ChangeClothes_Edit: the layout has no outfit '" + outfit + "'; nothing drawn");
            return;
        }
        s->clothesType = data->clothesType;
        ReadClothesSpr_Edit* table = ReadClothesSpr_Edit::Instance();
        for (const auto& [part, piece] : data->clothesPosDic) {
            eng::SpriteRenderer* r = partRenderer(s->transform(), part);
            if (!r) continue;
            // A piece without a sprite name, or whose sprite is not found, keeps the renderer's
            // present sprite but is still moved to its place.
            if (!piece.sprName.empty()) {
                if (auto sprite = table->Find(outfit, piece.sprName))
                    r->setSprite(sprite);
                else
                    eng::Log::error("ChangeClothes_Edit: \"yifu\" has no sprite '" + piece.sprName + "'");
            }
            r->transform()->setLocalPosition({piece.clothesPos.x, piece.clothesPos.y, 0});
        }
    };
}

bool ChangeClothes_Edit::Act() {
    done_ = true;
    // The code below still uses the tool's object, so it relies on the removal not happening
    // inside this call.
    eng::destroy(this);
    SetClothes* slot = gameObject()->getComponent<SetClothes>();
    if (!slot) {
        eng::Log::error("ChangeClothes_Edit on '" + gameObject()->path() +
                        "': no SetClothes; nothing dressed");
        return false;
    }
    slot->forHitPoint = transform()->find("Body/HitBodyPoint");
    // Must come before ChangeClothes, so that the slot already holds these handlers when it is
    // asked to dress.
    BindHandlers(*slot);
    slot->ChangeClothes(slot->clothesName);
    return true;
}

}  // namespace tt
