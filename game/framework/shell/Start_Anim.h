#pragma once
// The start screen, on the camera of the engine scene "Start". It hides the title, hands the
// app's start-up (analytics, the advert caches, the logo, cross-promotion) to the user centre's
// first-start hook, and once the logo has played starts the lobby's music and brings the title in:
// the two animals slide in from the sides, the game name drops in, the wings open while the start
// image turns in; then the start button works and leads to the engine scene "Loading".
//
// Every handler it adds to longer-lived events is held by a token of its own, so none outlives it
// when "Start" unloads; the intro task and the tween callbacks reach it only through handles.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

namespace tt {

class Start_Anim final : public eng::Behaviour {
public:
    static constexpr const char* kStartButtonEvent = "开始按钮";
    static constexpr const char* kNextScene = "Loading";

    eng::Handle<eng::Transform> tuzi;         // the rabbit, slides in from the left
    eng::Handle<eng::Transform> shizi;        // the lion, slides in from the right
    eng::Handle<eng::Transform> gameName_Tf;  // drops in from above
    eng::Handle<eng::Transform> chiBang_Tf;   // the wings, grow from nothing
    eng::Handle<eng::UIImage> startImg;       // turns in, then pulses
    eng::Handle<eng::Button> startBtn;
    eng::Handle<eng::GameObject> UI;  // the title UI, shown when the intro begins

    // The cross-promotion module's analytics texts go to the analytics wrapper.
    void OnLogEvent(const std::string& evtName);
    // When the logo has played: the lobby's music, the intro and the start button's listener.
    void PlayStartAnim();
    eng::Task PlayStartAnim_IEnumer();
    // Half the visible width and height in world units, through the camera on this object.
    eng::Vector2 GetHalfScreenWH_W();
    // Widens the view of screens taller than 16:9 (nothing calls it).
    void FitScreen();

    bool startAnimPlayed() const { return startAnimPlayed_; }

    void awake() override;
    void start() override;

    static void reflect(eng::FieldTable<Start_Anim>& t);

private:
    // The start-up that the user centre runs once its privacy step is agreed. With splash adverts
    // on it begins with the splash, and its steps (the logo among them) follow the splash.
    static void StartUpContinuation();
    static void StartUpSteps();
    void OnStartButton();
    void OnWingsGrown();
    eng::Camera* ownCamera() const;
    static void show(const eng::Handle<eng::Transform>& t, bool on);

    bool startAnimPlayed_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
