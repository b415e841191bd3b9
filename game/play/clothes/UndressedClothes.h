#pragma once
// Floor clothes: an outfit folded into one sprite (its "_hold" look), handed out by a hanger or a
// mannequin and dropped when a wearer changes. Released within reach of a wearer's hit point it
// dresses that wearer, whose old outfit drops beside it; released elsewhere it lands as ordinary
// goods (hands, heads, containers, the floor). Never binned or sent home. Pooled: it forgets the
// containers of its last use when the pool hands it out again.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/goods/Goods.h"

namespace tt {

class SetClothes;

class UndressedClothes : public Goods {
public:
    // The pool key and template of floor clothes.
    static constexpr const char* kPoolKey = "floorClothes";
    // Seconds of the lift and of the turn upright when picked up.
    static constexpr float kLiftSeconds = 0.1f;
    static constexpr float kTurnSeconds = 0.2f;

    std::string clothesName;
    eng::Handle<eng::GameObject> obj;
    eng::Handle<eng::BoxCollider> clothesColl;
    eng::Handle<eng::Transform> target_Tf;

    // Shows the folded look of outfit `name` and takes its name.
    void SetClothes(const std::string& name);
    // The wearer floor clothes released now would dress: the front-most active outfit slot (smallest
    // world z) other than one named like the outfit whose hit point lies within reach (x, y) of
    // the collider's centre; nullptr when none.
    tt::SetClothes* FindWearer() const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnTouchDrag() override;
    void MouseDown() override;
    void MouseUp() override;
    void Reset() override;

    static void reflect(eng::FieldTable<UndressedClothes>& t) {
        reflectGoods(t);
        t.field("clothesName", &UndressedClothes::clothesName);
    }
};

}  // namespace tt
