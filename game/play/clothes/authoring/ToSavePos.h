#pragma once
// Records a dressed figure's outfit into the clothes layout when it starts (authoring mode only):
// the outfit is the one its "CBody" sprite names (up to the first "_"), and each of the six parts,
// in part order, gets the sprite its renderer shows (or "" and the place (0, 0) when it shows
// none) and its local place. An outfit the layout already holds keeps its record (logged): each
// outfit is recorded once. The authoring run writes the layout when it ends.
#include <optional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/ClothesData.h"

namespace tt {

class ToSavePos final : public eng::Behaviour {
public:
    tt::clothesType clothesType = tt::clothesType::normal;

    void start() override;
    // The outfit name and record the object shows; nullopt (logged) when it has no "CBody" with a
    // sprite.
    std::optional<std::pair<std::string, ClothesData>> Record() const;
    // Adds the record to the layout; false (logged) when there is none or the outfit is there.
    bool Save();

    static void reflect(eng::FieldTable<ToSavePos>& t) { t.field("clothesType", &ToSavePos::clothesType); }
};

}  // namespace tt
