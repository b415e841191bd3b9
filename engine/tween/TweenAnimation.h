#pragma once
// A tween declared in scene data: which object it moves, what kind of tween, the end value,
// duration, ease (by name), delay, loops, id and whether it plays by itself. The tween is made
// when the component starts; code can then play, restart, rewind or play it backwards.
#include <array>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/services/EnumNames.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, Color, Fade };

class TweenAnimation : public Behaviour {
public:
    // Serialised fields (public: the registry checks for it from outside the class).
    static void reflect(FieldTable<TweenAnimation>& t);

    // Makes the tween now if it was not made yet (start() makes it otherwise).
    Tween& tween();
    void play();
    void pause();
    void restart(bool includeDelay = true);
    void rewind();
    // Plays back from where it is to its start.
    void playBackwards();
    void kill();

    void start() override;
    void onDestroy() override;

    // Set-up in code (scene data fills the same fields).
    GameObject* target() const { return target_.get(); }
    void setTarget(GameObject* target) { target_ = target; }
    void setup(TweenKind kind, Vector4 endValue, float duration) {
        kind_ = kind;
        endValue_ = endValue;
        duration_ = duration;
    }
    void setEaseName(std::string ease) { ease_ = std::move(ease); }
    void setAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    void setLoops(int loops, LoopType type) {
        loops_ = loops;
        loopType_ = type;
    }
    void setId(std::string id) { id_ = std::move(id); }

private:
    Tween make();

    Handle<GameObject> target_;  // none: this object
    TweenKind kind_ = TweenKind::Move;
    Vector4 endValue_{0, 0, 0, 1};
    float duration_ = 1;
    std::string ease_ = "OutQuad";
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::string id_;
    bool autoPlay_ = true;
    bool autoKill_ = false;
    bool relative_ = false;
    bool from_ = false;
    Tween tween_;
    bool made_ = false;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::TweenKind> {
    static constexpr std::array<EnumName<eng::TweenKind>, 7> table{
        {{eng::TweenKind::Move, "Move"},
         {eng::TweenKind::LocalMove, "LocalMove"},
         {eng::TweenKind::Rotate, "Rotate"},
         {eng::TweenKind::LocalRotate, "LocalRotate"},
         {eng::TweenKind::Scale, "Scale"},
         {eng::TweenKind::Color, "Color"},
         {eng::TweenKind::Fade, "Fade"}}};
};

template <>
struct eng::EnumNames<eng::LoopType> {
    static constexpr std::array<EnumName<eng::LoopType>, 3> table{
        {{eng::LoopType::Restart, "Restart"},
         {eng::LoopType::Yoyo, "Yoyo"},
         {eng::LoopType::Incremental, "Incremental"}}};
};
