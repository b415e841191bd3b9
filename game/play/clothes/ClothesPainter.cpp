/*
 * Dresses a wearer from the outfit's layout record. Draw fetches the record from ClothesSavePos,
 * finds a renderer for each part by object name below the wearer, and sets its sprite and place.
 * CanDraw asks for the same record, so a caller can learn beforehand whether Draw would do
 * anything.
 */
#include "game/play/clothes/ClothesPainter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/framework/core/Binding.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/BodyEnum.h"
#include "game/play/clothes/ClothesSavePos.h"

namespace tt {
namespace {

eng::ComponentRegistration<ClothesPainter> registration("ClothesPainter");
Binding<IClothesDrawer> binding([]() -> IClothesDrawer* { return ClothesPainter::Instance(); });

// Null when the wearer has no object of that name or the object has no SpriteRenderer; both
// callers skip such a part.
eng::SpriteRenderer* partRenderer(SetClothes& slot, BodyEnum part) {
    eng::Transform* tf =
        ClothesPainter::FindDeep(slot.transform(), std::string(eng::enumName(part).value_or("")));
    return tf ? tf->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
}

}  // namespace

// A branch is searched to its end before the next sibling, so a match deep under the first child
// wins over a direct child further on.
eng::Transform* ClothesPainter::FindDeep(eng::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        eng::Transform* child = root->child(i);
        if (child->gameObject()->name() == name) return child;
        if (eng::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// "red_CBody" gives "red". Without an underscore find returns npos, and substr then keeps the
// whole name.
std::string ClothesPainter::OutfitOf(const eng::SpriteRenderer* renderer) {
    if (!renderer || !renderer->sprite()) return "";
    const std::string name = renderer->sprite()->name();
    return name.substr(0, name.find('_'));
}

bool ClothesPainter::CanDraw(const std::string& outfit) {
    if (ClothesSavePos::Instance()->Find(outfit)) return true;
    eng::Log::error("ClothesPainter: outfit '" + outfit + "' has no usable layout record");
    return false;
}

void ClothesPainter::Draw(SetClothes& slot, const std::string& outfit) {
    const ClothesData* data = ClothesSavePos::Instance()->Find(outfit);
    if (!data) {
        eng::Log::error("ClothesPainter: outfit '" + outfit + "' has no usable layout record; nothing drawn");
        return;
    }
    slot.clothesType = data->clothesType;
    const auto& sprites = MyGlobal::Instance()->allClothes_Spr[outfit];
    for (const auto& [part, piece] : data->clothesPosDic) {
        eng::SpriteRenderer* renderer = partRenderer(slot, part);
        if (!renderer) continue;  // a holder may show fewer parts than a character
        // An empty name leaves the renderer's present sprite in place; Clear is what takes sprites
        // off.
        if (!piece.sprName.empty()) {
            // The layout was checked against "yifu" when it was read.
            const auto sprite = sprites.find(piece.sprName);
            if (sprite != sprites.end()) renderer->setSprite(sprite->second);
        }
        renderer->transform()->setLocalPosition({piece.clothesPos.x, piece.clothesPos.y, 0});
    }
}

// Goes by the part table and needs no layout record, so it works for an outfit the layout does not
// know. Part positions and the slot's clothesType stay as they were.
void ClothesPainter::Clear(SetClothes& slot) {
    for (const auto& [part, name] : eng::EnumNames<BodyEnum>::table)
        if (eng::SpriteRenderer* renderer = partRenderer(slot, part)) renderer->setSprite(nullptr);
}

}  // namespace tt
