#pragma once
// Head wear with a back-hair part (long hair under a crown, say): worn, the back hair shows and
// the item's parts sort inside the character (its own sorting group off); held, it sorts as one.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/SortingGroup.h"
#include "game/play/goods/TouShi.h"

namespace tt {

class TouShi_WithBackHair final : public TouShi {
public:
    eng::Handle<eng::GameObject> backHair;

    void EnableColl(bool isInTou) override;

    static void reflect(eng::FieldTable<TouShi_WithBackHair>& t) {
        reflectTouShi(t);
        t.field("backHair", &TouShi_WithBackHair::backHair);
    }

private:
    eng::Handle<eng::SortingGroup> _sortingGroup;
    bool groupLookedUp_ = false;
    bool missingLogged_ = false;
};

}  // namespace tt
