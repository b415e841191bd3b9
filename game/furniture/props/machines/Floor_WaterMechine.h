#pragma once
// A drink dispenser: fills an empty cup with "water_" + `waterName` (see FillingMachine), growing
// its stream (`water_Tf`, or the descendant named `waterName`), with the pouring sound.
#include <string>

#include "engine/assets/FieldTable.h"
#include "game/furniture/props/machines/FillingMachine.h"

namespace tt {

class Floor_WaterMechine : public FillingMachine {
public:
    std::string waterName;
    eng::Handle<eng::Transform> water_Tf;

    std::string ContentName() const override { return "water_" + waterName; }

    static void reflect(eng::FieldTable<Floor_WaterMechine>& t) {
        t.field("waterName", &Floor_WaterMechine::waterName).field("water_Tf", &Floor_WaterMechine::water_Tf);
    }

protected:
    void FindParts() override;
    const char* Kind() const override { return "Floor_WaterMechine"; }
    void PlayFillSound() override;
    eng::Transform* Stream() const override { return water_Tf.get(); }
};

}  // namespace tt
