/*
 * Turns the active scene's darkness into the alpha of one image. Lamp steps change dayDark and the
 * day/night switch changes night; both then pass shown() to fadeTo, which replaces the running
 * fade. A scene switch first reloads dayDark from the colour that remember() kept for that scene.
 */
#include "game/framework/shell/MyGlobalLight.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyGlobalLight> registration("MyGlobalLight");
}

void MyGlobalLight::reflect(eng::FieldTable<MyGlobalLight>& t) {
    t.field("maxDark", &MyGlobalLight::maxDark)
        .field("stepA", &MyGlobalLight::stepA)
        .field("dayNightMultiple", &MyGlobalLight::dayNightMultiple)
        .field("darkImg", &MyGlobalLight::darkImg);
}

void MyGlobalLight::awake() {
    if (!darkImg) darkImg = gameObject()->getComponent<eng::Graphic>();
    if (!darkImg) eng::Log::error("MyGlobalLight: '" + gameObject()->path() + "' has no darkness image");
    endFade = darkImg ? darkImg->color().a : 0;
    // The image's own alpha is the first day darkness, so 0.9 starts at 0.75 with the default
    // maxDark.
    dayDark = std::clamp(endFade, 0.0f, maxDark);
    subscriptions_ += MyEvent::Instance()->GetMyData.subscribe(
        this, [this] { remember(MyGlobal::Instance()->ActiveScene_Enum); });
    subscriptions_ +=
        MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType s) { onSceneLoaded(s); });
}

void MyGlobalLight::start() {
    night = !DontDestory::Instance()->isDay;
    remember(MyGlobal::Instance()->ActiveScene_Enum);
}

void MyGlobalLight::remember(SceneNameType scene) {
    if (!darkImg) return;
    eng::Color c = darkImg->color();
    // Stores dayDark and not the image's alpha, which may be mid-fade or include the night share.
    c.a = dayDark;
    eachSceneLight[scene] = c;
}

void MyGlobalLight::onSceneLoaded(SceneNameType scene) {
    if (!darkImg) return;
    const auto& unUsed = MyGlobal::Instance()->unUseDayLightScenes;
    const bool used = std::find(unUsed.begin(), unUsed.end(), scene) == unUsed.end();
    darkImg->setEnabled(used);
    auto it = eachSceneLight.find(scene);
    const eng::Color c = it != eachSceneLight.end() ? it->second : eng::Color(0, 0, 0, 0);
    // The day colour is set at once and only the night share fades in: with the defaults, a kept
    // 0.3 at night shows 0.3, then fades to 0.3 + 0.05 x 6 = 0.6.
    darkImg->setColor(c);
    dayDark = std::clamp(c.a, 0.0f, maxDark);
    night = !DontDestory::Instance()->isDay;
    fadeTo(shown());
}

void MyGlobalLight::ChangeLight(bool addDark, float multiple) {
    const float step = stepA * multiple;
    // With the default step, 0.73 goes up to 0.75 and not 0.78, so one step back down gives 0.70.
    dayDark = addDark ? std::min(dayDark + step, maxDark) : std::max(dayDark - step, 0.0f);
    fadeTo(shown());
}

void MyGlobalLight::ChangeSunLight(bool toNight) {
    night = toNight;
    fadeTo(shown());
}

float MyGlobalLight::shown() const {
    return std::min(dayDark + (night ? nightShare() : 0.0f), 1.0f);
}

void MyGlobalLight::ShowHideDarkImg(bool isShow) {
    if (darkImg) darkImg->setEnabled(isShow);
}

void MyGlobalLight::fadeTo(float alpha) {
    endFade = alpha;
    // Two live fades would both write the image's colour.
    fadeTwen.kill();
    if (!darkImg) return;
    // The callbacks copy the handle and check it at each use, as the image may be destroyed before
    // the fade ends.
    eng::Handle<eng::Graphic> img = darkImg;
    fadeTwen = eng::Tweens::fade([img] { return img ? img->color() : eng::Color(0, 0, 0, 0); },
                                 [img](eng::Color c) {
                                     if (img) img->setColor(c);
                                 },
                                 alpha, kFadeSeconds, darkImg.get());
}

}  // namespace tt
