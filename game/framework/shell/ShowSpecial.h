#pragma once
// A special glow: while enabled a "guang" ray child grows in and turns endlessly, and the shown
// object pops in a little later; disabling snaps both back to nothing.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tt {

class ShowSpecial : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> showObj;
    bool isInit = false;
    eng::Handle<eng::Transform> guang_Tf;
    eng::Tween scaleTween;
    eng::Tween rotateTween;

    void onEnable() override;
    void onDisable() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<ShowSpecial>& t);

private:
    void init();
};

}  // namespace tt
