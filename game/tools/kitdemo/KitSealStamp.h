#pragma once
// A royal seal's stamp: counts the presses its sprite button passed on, logs each, and gives the
// seal a small pop so the child sees which one stamped.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt::kitdemo {

class KitSealStamp : public eng::Behaviour {
public:
    int stamps = 0;

    void Stamp();
};

}  // namespace tt::kitdemo
