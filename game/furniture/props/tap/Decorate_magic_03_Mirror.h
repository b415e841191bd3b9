#pragma once
// The magic mirror piece: its picture starts invisible; each tap shows the next sprite of `sprs`
// (the first tap the second one), fading in over 0.5 s, and the picture fades away over 1 s five
// seconds after the last tap. The fade-out waits on the shared frame-task host and is skipped once
// the mirror is gone.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Decorate_magic_03_Mirror : public MyCollButton {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr double kShowSeconds = 5.0;
    static constexpr float kFadeOutSeconds = 1.0f;

    std::vector<std::shared_ptr<eng::Sprite>> sprs;
    eng::Handle<eng::SpriteRenderer> SR;
    int nowIndex = 0;
    eng::Tween fadeTween;
    eng::TaskHandle countDownCoro;

    void start() override;
    void onDestroy() override;
    void Tap();

    static void reflect(eng::FieldTable<Decorate_magic_03_Mirror>& t) {
        reflectCollButton(t);
        t.field("sprs", &Decorate_magic_03_Mirror::sprs)
            .field("SR", &Decorate_magic_03_Mirror::SR)
            .field("nowIndex", &Decorate_magic_03_Mirror::nowIndex);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
