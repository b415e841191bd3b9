#pragma once
// A water cooler: fills an empty cup by showing its direct child named `waterName` (see
// FillingMachine), growing its stream (`water_Tf`, or the descendant named `waterName`), silently.
#include <string>

#include "engine/assets/FieldTable.h"
#include "game/furniture/props/machines/FillingMachine.h"

namespace tt {

class WaterMechine : public FillingMachine {
public:
    std::string waterName;
    eng::Handle<eng::Transform> water_Tf;

    std::string ContentName() const override { return waterName; }

    static void reflect(eng::FieldTable<WaterMechine>& t) {
        t.field("waterName", &WaterMechine::waterName).field("water_Tf", &WaterMechine::water_Tf);
    }

protected:
    void FindParts() override;
    const char* Kind() const override { return "WaterMechine"; }
    eng::Transform* Stream() const override { return water_Tf.get(); }
};

}  // namespace tt
