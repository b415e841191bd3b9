#pragma once
// A screen that shows the next picture of `screenSprs` at each tap. An empty entry leaves the
// screen blank and shows the eye object instead, exactly while that entry is on.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class SwitchScreen : public MyCollButton {
public:
    std::vector<std::shared_ptr<eng::Sprite>> screenSprs;
    eng::Handle<eng::SpriteRenderer> screen_SR;
    eng::Handle<eng::GameObject> eye_Obj;
    int nowIndex = 0;

    void start() override;
    void Tap();

    static void reflect(eng::FieldTable<SwitchScreen>& t) {
        reflectCollButton(t);
        t.field("screenSprs", &SwitchScreen::screenSprs)
            .field("screen_SR", &SwitchScreen::screen_SR)
            .field("eye_Obj", &SwitchScreen::eye_Obj)
            .field("nowIndex", &SwitchScreen::nowIndex);
    }

private:
    void Show();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
