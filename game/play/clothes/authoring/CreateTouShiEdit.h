#pragma once
// An authoring button ("生成头饰") on a sprite object placed under a character's head slot:
// pressed, it turns the sprite into a head-wear item where it stands. It marks where the item
// meets the head with a "Point" (at the head's origin, or at its "GlassesPos" for glasses), gives
// the item a sorting group (order 30), a box fitted to the sprite (the held-shape collider) and
// one goods component with `touShiTypes` (a TouShi_WithBackHair carrying `backHair` when that is
// set, the back hair then sorting at -15), and removes itself. The authoring run writes each item
// as a template when it ends.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class TouShi;

class CreateTouShiEdit final : public eng::Behaviour {
public:
    static constexpr const char* kLabel = "生成头饰";
    static constexpr int kItemOrder = 30;
    static constexpr int kBackHairOrder = -15;

    bool isGlasses = false;
    std::vector<TouShiType> touShiTypes;
    eng::Handle<eng::GameObject> backHair;

    void update() override;
    // What the button does: the new item, or nullptr (logged, nothing changed) when the object
    // has no sprite, is not under a head slot, or the head has no "GlassesPos" for glasses.
    TouShi* Act();

    static void reflect(eng::FieldTable<CreateTouShiEdit>& t) {
        t.field("isGlasses", &CreateTouShiEdit::isGlasses)
            .field("touShiTypes", &CreateTouShiEdit::touShiTypes)
            .field("backHair", &CreateTouShiEdit::backHair);
    }

private:
    bool done_ = false;
};

}  // namespace tt
