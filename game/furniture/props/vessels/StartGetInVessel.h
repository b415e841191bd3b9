#pragma once
// Puts the goods on its object into that goods' home vessel one frame after start, so a scene can
// place an item in a container (a crate on a belt) without counting it in the container's data.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

namespace tt {

class StartGetInVessel : public eng::Behaviour {
public:
    void start() override;

    static void reflect(eng::FieldTable<StartGetInVessel>&) {}

private:
    eng::Task PutInNextFrame();
};

}  // namespace tt
