#pragma once
// The lobby's own globals: its scrolling floor list (kept between anchored y 8.3 and 51), the
// elevator, the template of the star shown when a floor is unlocked, and two events: a floor has
// been chosen (the list stops scrolling and every floor button stops taking taps), and "save the
// picture of this floor" (raised for the scene being left each time the app gathers its data
// during a switch).
#include <array>
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class SR_Elevator;

class SelectRoomGlobal final : public MonoSingleton<SelectRoomGlobal> {
public:
    enum class FloorLockType { unlock = 0, lockByAds = 1 };

    static constexpr float kListMinY = 8.3f;
    static constexpr float kListMaxY = 51.0f;

    eng::Handle<eng::ScrollRect> scrollRect;
    eng::Handle<eng::RectTransform> selectRTf;
    eng::Handle<SR_Elevator> elevator;
    std::shared_ptr<eng::Template> unlockStarObj;
    eng::Event<> onRoomClick;
    eng::Event<SceneNameType> onUpdateFloorThumb;

    void start() override;

    static void reflect(eng::FieldTable<SelectRoomGlobal>& t);

private:
    void clampList();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::SelectRoomGlobal::FloorLockType> {
    using L = tt::SelectRoomGlobal::FloorLockType;
    static constexpr std::array<eng::EnumName<L>, 2> table{
        {{L::unlock, "unlock"}, {L::lockByAds, "lockByAds"}}};
};
