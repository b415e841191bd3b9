#pragma once
// The rocking chair: while a character sits in its seat (`chairVessel`), the chair (this object)
// rocks to `endRotateZ` degrees and back to -`endRotateZ`, endlessly; a character leaving brings
// it back to rest in 0.3 s, and toys on the seat leave it still. While its piece shows its editing
// outline the chair stands upright; once the outline hides it rocks again if a character is seated.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace tt {

class Furniture_OnGround;
class Goods;
class Vessel;

class Furniture_ins_07_Anim : public eng::Behaviour {
public:
    static constexpr float kFirstSwing = 0.7f;
    static constexpr float kSwing = 1.4f;
    static constexpr float kBackSeconds = 0.3f;

    eng::Handle<Furniture_OnGround> furniture;
    eng::Handle<Vessel> chairVessel;
    float endRotateZ = 10.0f;
    bool isShowBorder = false;
    eng::Tween rotateTween;

    void start() override;
    void onDestroy() override;
    void PlayRotateAnim();
    void ShowBorder();
    void HideBorder();
    bool Rocking() const { return rotateTween.isActive() && rocking_; }

    static void reflect(eng::FieldTable<Furniture_ins_07_Anim>& t);

private:
    static bool IsCharacter(const Goods* goods);
    bool CharacterSeated() const;

    eng::SubscriptionBag subscriptions_;
    bool rocking_ = false;
};

}  // namespace tt
