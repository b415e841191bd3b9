#pragma once
// A mine cart the child pushes along a track between two end markers: it follows the finger, is
// held between the ends' x, and either stays on the straight line between them (`line`) or keeps
// its height between theirs (`area`). Its wheels turn with the finger while the cart is between
// the ends, and its depth follows its height unless `freezeZ`. A looped sound plays while held.
#include <array>
#include <optional>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/services/EnumNames.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class KuangChe : public TouchItem {
public:
    enum class MoveType { line = 0, area = 1 };

    eng::Handle<eng::Transform> left_Tf;
    eng::Handle<eng::Transform> right_Tf;
    float wheelRotate = 0;
    bool freezeZ = false;
    MoveType moveType = MoveType::line;
    eng::Handle<eng::Transform> lWheel;
    eng::Handle<eng::Transform> rWheel;
    eng::Vector3 lastPos{0.0f};
    SoundType moveSound = SoundType::none;
    PlayingSound sourceItem;

    KuangChe() { canMove = true; }

    void start() override;
    void DragMove() override;
    void OnTouchDrag() override;
    // Called on every drag frame, before the cart is bound to its track.
    virtual void OnKuangCheMove() {}

    // Where the track puts a cart standing at `at`: x between the ends, y on the line or within
    // the ends' heights, z following y unless frozen. None without both ends.
    std::optional<eng::Vector3> OnTrack(eng::Vector3 at) const;

    static void reflect(eng::FieldTable<KuangChe>& t);

private:
    void OnPress();
    void OnRelease();
    bool HasEnds();
    void SetEdgeScroll(bool on);

    bool warnedEnds_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::KuangChe::MoveType> {
    using E = tt::KuangChe::MoveType;
    static constexpr std::array<eng::EnumName<E>, 2> table{{{E::line, "line"}, {E::area, "area"}}};
};
