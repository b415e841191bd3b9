#pragma once
// A whole outfit taken off a rack, drawn part by part (its SetClothesDrawer) and carried by the
// rack's finger. When that touch ends the rack runs _MouseUp: over a wearer's "Body" it dresses
// the wearer, whose old outfit drops beside it; elsewhere it becomes floor clothes that land as
// goods. Either way it goes back to the pool.
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/goods/Goods.h"

namespace tt {

class SetClothes;

class DragedClothes final : public Goods {
public:
    static constexpr const char* kPoolKey = "DragClothes";

    std::string clothesName;
    std::shared_ptr<eng::Template> floorClothes;
    eng::Handle<eng::BoxCollider> clothesColl;
    eng::Handle<eng::Transform> target_Tf;

    // Starts carrying outfit `name`.
    void _StartDrag(const std::string& name);
    // The end of the rack's touch (see above). Nothing when it is not being carried.
    void _MouseUp();
    // The wearer it would dress now: the first active outfit slot (engine order) other than its
    // own whose "Body" collider's box meets its collider's box; nullptr when none.
    SetClothes* FindWearer() const;

    void awake() override;
    void start() override;
    void OnTouchDrag() override;

    static void reflect(eng::FieldTable<DragedClothes>& t) { reflectGoods(t); }
};

}  // namespace tt
