#pragma once
// A blinking eye: while enabled it shows the open eye and blinks (0.2 s closed, 0.2 s open), one
// blink in four right after the last, the others after a wait of 2 to 4 s. The open sprite is the
// renderer's own the first time it is enabled.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

class EyeBlink : public eng::Behaviour {
public:
    static constexpr double kBlinkSeconds = 0.2;

    eng::Handle<eng::SpriteRenderer> eye_SR;
    std::shared_ptr<eng::Sprite> closeEye_Spr;
    std::shared_ptr<eng::Sprite> openEye_Spr;
    bool isInited = false;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<EyeBlink>& t) {
        t.field("eye_SR", &EyeBlink::eye_SR).field("closeEye_Spr", &EyeBlink::closeEye_Spr);
    }

private:
    eng::Task blinkLoop();

    eng::TaskHandle loop_;
};

}  // namespace tt
