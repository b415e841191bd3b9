#pragma once
// A hanger: shows its outfit's hanger look ("_jia") and, touched, hands the child the outfit as
// floor clothes and stands empty. Floor clothes released within reach of its hit point hang on it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class UndressedClothes;

class WardrobeClothes final : public TouchItem {
public:
    // Depth of its box collider, so floor clothes in front of it are still taken for it.
    static constexpr float kColliderDepth = 20.0f;

    eng::Handle<SetClothes> setclothes;
    CallBack<const std::string&> onChangeClose;
    eng::Handle<eng::SpriteRenderer> clothes_SR;
    eng::Handle<UndressedClothes> undressClothes;

    void awake() override;
    void start() override;
    // Editor defaults: the box collider gets its depth, keeping width and height.
    void Reset();

    static void reflect(eng::FieldTable<WardrobeClothes>& t) { reflectTouchItem(t); }

private:
    void TouchDown();
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
