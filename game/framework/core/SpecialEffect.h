#pragma once
// A glow behind something the child should notice: PlayEffect shows the object and grows its ray
// child "guang" in while it turns on and on; StopEffect hides the object and puts the rays back
// to nothing. Scene data starts and stops it (button events), no code of the app does.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tt {

class SpecialEffect final : public eng::Behaviour {
public:
    bool isInit = false;
    eng::Handle<eng::Transform> guang_Tf;
    eng::Tween scaleTween;
    eng::Tween rotateTween;

    void PlayEffect();
    void StopEffect();

    static void reflect(eng::FieldTable<SpecialEffect>& t);
};

}  // namespace tt
