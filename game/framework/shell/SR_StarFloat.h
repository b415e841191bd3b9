#pragma once
// A star hanging on a string from the lobby's ceiling: it bobs 0.25 world units around its placed
// height while its string (a child sprite drawn at a set size, growing up from the star) shortens
// and lengthens so that the string's top stays put. Each showing starts the bobbing again; hiding
// the star puts it back at the bottom of its swing.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace tt {

class SR_StarFloat : public eng::Behaviour {
public:
    static constexpr float kSwing = 0.5f;  // world units from the bottom to the top of the swing

    eng::Handle<eng::SpriteRenderer> lineSR;
    bool isInit = false;
    eng::Tween moveYTween;
    eng::Tween lineMoveYTween;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<SR_StarFloat>& t);

private:
    void init();
};

}  // namespace tt
