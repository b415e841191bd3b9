#pragma once
// Names, as its object wakes, the engine scene that the kit's background loader opens next.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt::kitdemo {

class KitSceneName : public eng::Behaviour {
public:
    std::string sceneName;

    void awake() override;

    static void reflect(eng::FieldTable<KitSceneName>& t) { t.field("sceneName", &KitSceneName::sceneName); }
};

}  // namespace tt::kitdemo
