/*
 * Lays out one page of the panel for the floor being played. Init finds the common block and
 * measures it once; each finished scene load then swaps the theme block, and the new block's
 * height places the common block and sizes the page. Heights come from item positions, so items
 * must be in place before they are measured.
 */
#include "game/furniture/panel/Banshi_Furniture_Content.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"

namespace tt {
namespace {

eng::ComponentRegistration<Banshi_Furniture_Content> registration("Banshi_Furniture_Content");

}  // namespace

eng::RectTransform* Banshi_Furniture_Content::LowestChild(eng::Transform& parent) {
    eng::RectTransform* lowest = nullptr;
    for (int i = 0; i < parent.childCount(); ++i) {
        eng::Transform* child = parent.child(i);
        // Children without a RectTransform have no height to measure and are passed over; whether
        // a child is active is not looked at.
        auto* rect = child->gameObject()->getComponent<eng::RectTransform>();
        if (!rect) continue;
        if (!lowest || child->localPosition().y < lowest->transform()->localPosition().y) lowest = rect;
    }
    return lowest;
}

float Banshi_Furniture_Content::BlockHeight(eng::Transform& parent) {
    const eng::RectTransform* lowest = LowestChild(parent);
    if (!lowest) return 0;
    // Half the height reaches the lower edge of an item whose position is its centre. An item at y
    // -300 and 100 high gives 300 + 50 = 350.
    return std::fabs(lowest->anchoredPosition().y) + lowest->rect().height * 0.5f;
}

void Banshi_Furniture_Content::Init() {
    // A second run would subscribe again and handle each scene load twice.
    if (initialised_) return;
    initialised_ = true;
    tfRect = gameObject()->getComponent<eng::RectTransform>();
    eng::Transform* tong = FindHelper::FindChild(transform(), "tong");
    if (!tong) {
        eng::Log::error("Banshi_Furniture_Content '" + gameObject()->name() + "': no \"tong\" block");
    } else {
        tongTfRect = tong->gameObject()->getComponent<eng::RectTransform>();
        tongLastChildTfRect = LowestChild(*tong);
        // Measured this once; tongHeight stays 0 when the block is missing.
        tongHeight = BlockHeight(*tong);
    }
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(
        this, [this](SceneNameType scene) { SwitchRoomFurniture(scene); });
}

void Banshi_Furniture_Content::SwitchRoomFurniture(SceneNameType sceneType) {
    // The old block goes before the floor check, so a scene that is no floor ends up with none.
    if (eng::RectTransform* shown = nowRoomFurniturePar.get()) shown->gameObject()->setActive(false);
    nowRoomFurniturePar.reset();
    if (!isFloor(sceneType)) return;
    const std::string_view theme = FurnitureCatalogue::FloorTheme(sceneType);
    eng::Transform* block = FindHelper::FindChild(transform(), theme);
    if (!block) {
        eng::Log::error("Banshi_Furniture_Content '" + gameObject()->name() + "': no \"" +
                        std::string(theme) + "\" block");
        return;
    }
    block->gameObject()->setActive(true);
    nowRoomFurniturePar = block->gameObject()->getComponent<eng::RectTransform>();
    SetContentHeight();
}

void Banshi_Furniture_Content::SetContentHeight() {
    eng::RectTransform* block = nowRoomFurniturePar.get();
    if (!block) return;
    const float a = BlockHeight(*block->transform());
    // Placed below the theme block by negative y: a height of 350 gives -(350 + 70) = -420.
    if (eng::RectTransform* tong = tongTfRect.get())
        tong->setAnchoredPosition({tong->anchoredPosition().x, -(a + kTongGap)});
    if (eng::RectTransform* page = tfRect.get())
        page->setSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, a + tongHeight + kBottomGap);
}

}  // namespace tt
