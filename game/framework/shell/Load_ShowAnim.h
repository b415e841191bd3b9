#pragma once
// The overlay's floor animation: the animation of the floor being entered, else of the floor
// being left, else a random one; all hidden when the overlay closes.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace tt {

class Load_ShowAnim : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::GameObject>> animObjs;  // one per floor, in floor order

    void onEnable() override;
    void onDisable() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<Load_ShowAnim>& t);

private:
};

}  // namespace tt
