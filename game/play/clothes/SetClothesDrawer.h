#pragma once
// Draws the outfit of the SetClothes beside it part by part (the mannequin's handlers, without
// the change effect): what the rack and the dragged outfit carry to show the outfit they hold.
// At start it shows the outfit its scene names.
#include "engine/core/Handle.h"
#include "game/play/characters/SetClothes.h"

namespace tt {

class SetClothesDrawer final : public eng::Behaviour {
public:
    eng::Handle<SetClothes> setclothes;

    // Binds the painter's dress and undress handlers on `slot`.
    static void BindPainter(SetClothes& slot);

    void awake() override;
    void start() override;
};

}  // namespace tt
