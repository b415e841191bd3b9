#pragma once
// The maker's logo at the start of each launch: three armatures played one after another, each
// started in the frame in which the previous one raises "complete", then the logo object is
// switched off and animFinished is raised once. The object's audio source (the logo sound) is
// enabled when the logo starts.
//
// A step whose armature is missing or lacks its animation is passed over at once, and a step that
// has not completed well after its animation's length (completeGrace seconds more) is passed over
// too, both with a log line, so a broken logo never holds the start screen back.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class LumoworldAnim final : public MonoSingleton<LumoworldAnim> {
public:
    static constexpr double kStartDelay = 0.1;

    eng::Handle<eng::Armature> UAC_nubboqiu;  // first, animation "hd_1"
    eng::Handle<eng::Armature> UAC_qiu;       // extra, shown only by PlayNubbotu
    eng::Handle<eng::Armature> UAC_nubbotu;   // second, "hd"
    eng::Handle<eng::Armature> UAC_lumoword;  // third, the word mark, "hd"
    eng::SerialEvent<> animFinished;
    bool isInit = false;
    // Seconds past an animation's length after which a step that never completed is passed over.
    float completeGrace = 1.0f;

    // Hides the later armatures and listens to their "complete" events; runs once.
    void InitAnim();
    // Starts the logo 0.1 s from now.
    void PlayAnim();
    // Shows the extra armature 1.17 s after it is started (the start sequence does not use it).
    eng::Task PlayNubbotu();

    bool finished() const { return step_ == Step::Done; }

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<LumoworldAnim>& t);

private:
    enum class Step { Idle, Waiting, First, Second, Third, Done };

    void beginFirst();
    // Leaves the step `from` (when it is the current one) and starts the next.
    void advance(Step from);
    void enter(Step step);
    static eng::Armature* armatureOf(Step step, LumoworldAnim& self);
    static const char* animationOf(Step step);
    static void hide(const eng::Handle<eng::Armature>& armature);

    Step step_ = Step::Idle;
    double stepElapsed_ = 0;
    double stepLimit_ = 0;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
