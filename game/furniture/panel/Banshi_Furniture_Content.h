#pragma once
// One page of the decoration panel (one per tab): the common block "tong" below the block of the
// floor being played ("ins", "royal", "sea", "magic", "cute" or "tech"), whose height moves
// "tong" down and sizes the page. In the lobby no theme block shows.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class Banshi_Furniture_Content final : public eng::Behaviour {
public:
    // Space between the theme block's lowest item and "tong", and below "tong".
    static constexpr float kTongGap = 70.0f;
    static constexpr float kBottomGap = 40.0f;

    eng::Handle<eng::RectTransform> tfRect;
    eng::Handle<eng::RectTransform> tongTfRect;
    eng::Handle<eng::RectTransform> tongLastChildTfRect;
    float tongHeight = 0;
    eng::Handle<eng::RectTransform> nowRoomFurniturePar;

    // Once, when the panel starts.
    void Init();
    void SwitchRoomFurniture(SceneNameType sceneType);
    void SetContentHeight();

    // The child with the least local y (the first one on ties), or none.
    static eng::RectTransform* LowestChild(eng::Transform& parent);
    // |anchored y| + half the height of that child; 0 without children.
    static float BlockHeight(eng::Transform& parent);

    static void reflect(eng::FieldTable<Banshi_Furniture_Content>&) {}

private:
    bool initialised_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
