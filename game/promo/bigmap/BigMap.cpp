#include "game/promo/bigmap/BigMap.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"
#include "game/promo/ads/AdMobInterstitialAds.h"

namespace tt {
namespace {
eng::ComponentRegistration<BigMap> registration = [] {
    eng::ComponentRegistration<BigMap> r("BigMap");
    r.method("ShowBigMap", &BigMap::ShowBigMap);
    r.method("BackToScene", &BigMap::BackToScene);
    return r;
}();
// A position as the log shows it, exactly enough to compare two of them.
std::string describe(const eng::Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.4f, %.4f, %.4f)", p.x, p.y, p.z);
    return text;
}
}  // namespace

void BigMap::reflect(eng::FieldTable<BigMap>& t) {
    t.field("back_Btn", &BigMap::back_Btn)
        .field("BMCam", &BigMap::BMCam)
        .field("mapeItems", &BigMap::mapeItems)
        .field("download_SprZh", &BigMap::download_SprZh)
        .field("comingSoon_SprZh", &BigMap::comingSoon_SprZh)
        .field("download_SprKo", &BigMap::download_SprKo)
        .field("comingSoon_SprKo", &BigMap::comingSoon_SprKo);
}

BigMap* BigMap::Of(const eng::Component& part) {
    if (BigMap* map = part.gameObject()->getComponentInParent<BigMap>()) return map;
    return eng::Engine::current().findObjectOfType<BigMap>();
}

void BigMap::ShowBigMap() {
    // A second opening would keep the parked camera's place as the room's and lose the room.
    if (open_ || opening_) {
        eng::Log::info(std::string("BigMap: already ") + (open_ ? "open" : "opening") + "; ignored");
        return;
    }
    opening_ = true;
    eng::Handle<BigMap> self(this);
    AdMobInterstitialAds::ShowAds([self] {
        if (self) self->ContinueShow();
    });
}

void BigMap::ContinueShow() {
    opening_ = false;
    if (open_) {
        eng::Log::info("BigMap: already open; ignored");
        return;
    }
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (cam) {
        eng::Transform* t = cam->transform();
        // The room's pan may still glide; it would move the view that is put back later.
        eng::Tweens::killTarget(t);
        mainCamPos = t->position();
        t->setPosition(eng::Vector3(0.0f, 0.0f, kParkedZ));
        eng::Log::info("BigMap: open; the room's view waits at " + describe(mainCamPos));
    } else {
        eng::Log::warning("BigMap: no main camera to park; the room stays in view beneath the map");
    }
    // The room's pan would follow the map's drags and could glide the view put back later.
    if (MoveCam* pan = MoveCam::Existing()) {
        roomPanWasOn_ = pan->canUse;
        pan->SetCanUse(false);
        pan->camTween.kill();
    }
    open_ = true;
    gameObject()->setActive(true);
}

void BigMap::BackToScene() {
    if (!open_) return;
    open_ = false;
    camTween.kill();
    gameObject()->setActive(false);
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) {
        cam->transform()->setPosition(mainCamPos);
        eng::Log::info("BigMap: closed; the room's view is back at " +
                       describe(cam->transform()->position()));
    }
    if (MoveCam* pan = MoveCam::Existing(); pan && roomPanWasOn_) pan->SetCanUse(true);
    roomPanWasOn_ = false;
}

void BigMap::start() {
    // Each tile is wider than the view, so with two the one moved ahead leaves the view it covered.
    if (mapeItems.size() == 2) eng::Log::warning("BigMap: a ring of two tiles shows its ends while panning");
    if (eng::Button* b = back_Btn.get()) {
        eng::Handle<BigMap> self(this);
        subscriptions_ += b->onClick.subscribe([self] {
            if (self) self->BackToScene();
        });
    }
}

bool BigMap::TapCounts() const {
    const eng::Vector3 d = startRefPos - nowRefPos;
    return glm::dot(d, d) < kTapTolerance;
}

bool BigMap::pointerPoint(eng::Vector3& out) {
    // Looked up, not made: a map without scene globals has no reference camera.
    MyGlobal* global = eng::Engine::current().findObjectOfType<MyGlobal>();
    eng::Camera* reference = global ? global->referenceCamera.get() : nullptr;
    if (!reference) {
        if (!warnedNoReference_) eng::Log::error("BigMap: no reference camera; the map does not pan");
        warnedNoReference_ = true;
        return false;
    }
    out = reference->screenToWorldPoint(eng::Vector3(eng::Input::current().mousePosition(), 0.0f));
    return true;
}

void BigMap::update() {
    eng::Input& input = eng::Input::current();
    eng::Transform* cam = BMCam.get();
    eng::Vector3 point;
    if (input.getMouseButtonDown(0)) {
        camTween.kill();
        if (!pointerPoint(point)) return;
        startRefPos = lastRefPos = nowRefPos = point;
        // A release with no held frame after this press must not throw with an older drag's step.
        disBetweenFrame = 0;
    } else if (input.getMouseButton(0)) {
        if (!pointerPoint(point)) return;
        nowRefPos = point;
        if (cam) {
            eng::Vector3 p = cam->position();
            p.x -= nowRefPos.x - lastRefPos.x;
            cam->setPosition(p);
        }
        disBetweenFrame = lastRefPos.x - nowRefPos.x;
        lastRefPos = nowRefPos;
    } else if (input.getMouseButtonUp(0)) {
        throwMap();
    }
}

void BigMap::throwMap() {
    eng::Transform* cam = BMCam.get();
    if (!cam || disBetweenFrame == 0) return;
    camTween = eng::Tweens::moveX(cam, cam->position().x + kThrowFactor * disBetweenFrame,
                                  std::abs(disBetweenFrame) * kThrowSecondsPerUnit);
    eng::Log::info("BigMap: the map glides on " + std::to_string(kThrowFactor * disBetweenFrame) + " units");
}

}  // namespace tt
