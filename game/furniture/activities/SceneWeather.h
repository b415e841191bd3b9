#pragma once
// A room's sky: shown exactly while the room's scene object is active (the component is enabled
// and disabled with it), so a sky kept outside the room's own subtree still follows the room.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace tt {

class SceneWeather final : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> sky_Obj;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<SceneWeather>& t);

private:
    bool warned_ = false;
};

}  // namespace tt
