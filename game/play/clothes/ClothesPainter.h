#pragma once
// Draws outfits from the layout data: for each of the six parts the wearer's part renderer (the
// first descendant named after the part, depth first) gets the part's sprite when the layout
// names one, and its place always. It is the clothes drawer the characters ask for.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/play/characters/IClothesDrawer.h"

namespace tt {

class ClothesPainter final : public MonoSingleton<ClothesPainter>, public IClothesDrawer {
public:
    bool CanDraw(const std::string& outfit) override;
    void Draw(SetClothes& slot, const std::string& outfit) override;
    void Clear(SetClothes& slot) override;

    // The first descendant of `root` (depth first, `root` left out) named `name`.
    static eng::Transform* FindDeep(eng::Transform* root, const std::string& name);
    // The outfit named by a sprite: the text before the first "_" of its name ("" for none).
    static std::string OutfitOf(const eng::SpriteRenderer* renderer);
};

}  // namespace tt
