#pragma once
// Room darkness: a black overlay image whose alpha is the room's darkness. The room's day
// darkness is its own number in [0, maxDark], stepped by lamps and remembered per scene across
// switches; at night the image shows it plus the night share, never above 1. Keeping the day
// part apart means a night never eats into it: leaving at night and coming back by day finds
// the room as dark as it was by day.
#include <map>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class MyGlobalLight final : public MonoSingleton<MyGlobalLight> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    float maxDark = 0.75f;
    float stepA = 0.05f;
    float dayNightMultiple = 6;
    eng::Handle<eng::Graphic> darkImg;
    // The alpha the image fades to: the day darkness, plus the night share at night.
    float endFade = 0;
    // The active room's day darkness, in [0, maxDark].
    float dayDark = 0;
    bool night = false;
    eng::Tween fadeTwen;
    // The colour kept for each scene; its alpha is that scene's day darkness.
    std::map<SceneNameType, eng::Color> eachSceneLight;

    // A lamp: steps the day darkness by stepA x multiple, within [0, maxDark].
    void ChangeLight(bool addDark, float multiple = 1);
    // The day/night switch: adds (to night) or takes away the night share.
    void ChangeSunLight(bool toNight);
    void ShowHideDarkImg(bool isShow);

    void awake() override;
    void start() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<MyGlobalLight>& t);

private:
    float nightShare() const { return stepA * dayNightMultiple; }
    float shown() const;
    void fadeTo(float alpha);
    void remember(SceneNameType scene);
    void onSceneLoaded(SceneNameType scene);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
