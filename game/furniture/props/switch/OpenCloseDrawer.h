#pragma once
// A drawer: a tap on the object's collider button slides the child "Drawer" to its open or closed
// local position over 0.2 s. Opening swaps "Opened"/"Closed" at once; closing swaps them when the
// drawer arrives; the start state is placed at once. A tap during a move kills that move (without its ending)
// before the new one, so a close cut short never hides the open look afterwards. Without "Drawer" the looks
// swap at once.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/furniture/props/switch/StateChildren.h"

namespace tt {

class OpenCloseDrawer : public eng::Behaviour {
public:
    static constexpr float kDuration = 0.2f;

    bool isOpened = false;
    eng::Vector3 openStateLocalPos{0.0f};
    eng::Vector3 closeStateLocalPos{0.0f};
    eng::Handle<eng::Transform> drawerObj;
    StateChildren looks;
    eng::Tween moveTween;

    void start() override;
    void ChangeOpenClose(bool open, bool isInit);

    static void reflect(eng::FieldTable<OpenCloseDrawer>& t);

private:
    eng::Subscription click_;
};

}  // namespace tt
