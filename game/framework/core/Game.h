#pragma once
// The pop-up host of "Main": shows a panel over the dark mask "Mask" with a scale-in and hides it
// with a scale-out, the mask and panel going only once the hide has finished. It also names the
// watch-advert prompt's panel ("WatchAdHintPanel/panel") for the prompt to show.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class Game final : public MonoSingleton<Game> {
public:
    static constexpr float kScaleSeconds = 0.3f;

    eng::Handle<eng::GameObject> darkMask02;
    eng::Handle<eng::GameObject> watchAdHint_Panel;

    // Show: mask and `obj` on, `obj` scaled from 0 to 1. Hide: `obj` scaled to 0, then
    // `finishHide`, then mask and `obj` off. A new call on `obj` replaces its running one.
    void ShowHideObj(eng::GameObject* obj, bool isShow, CallBack<> finishHide = {});

    void awake() override;
    void start() override;
    void Init() override;

private:
    void FindParts();
    bool found_ = false;
};

}  // namespace tt
