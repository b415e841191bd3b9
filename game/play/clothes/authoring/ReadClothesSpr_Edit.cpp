/*
 * Loads the "yifu" sprites once and sorts them by outfit, for the dress handler to look up by
 * name.
 */
#include "game/play/clothes/authoring/ReadClothesSpr_Edit.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"

namespace tt {
namespace {
eng::ComponentRegistration<ReadClothesSpr_Edit> registration("ReadClothesSpr_Edit");
}  // namespace

void ReadClothesSpr_Edit::Init() {
    if (read_) return;
    read_ = true;
    for (const auto& sprite : eng::Resources::loadAll<eng::Sprite>("yifu")) {
        const std::string name = sprite->name();
        // The outfit is the text before the first underscore: a12_body is filed under a12. A name
        // without an underscore is its own outfit.
        allClothes_Spr[name.substr(0, name.find('_'))][name] = sprite;
    }
}

// Does not load by itself, so it answers null until Init has run.
std::shared_ptr<eng::Sprite> ReadClothesSpr_Edit::Find(const std::string& outfit,
                                                       const std::string& sprName) const {
    const auto own = allClothes_Spr.find(outfit);
    if (own == allClothes_Spr.end()) return nullptr;
    const auto sprite = own->second.find(sprName);
    return sprite == own->second.end() ? nullptr : sprite->second;
}

}  // namespace tt
