#pragma once
// A room's day/night switch. Every room shows the building's state (`DontDestory::isDay`) when it
// is created and at every scene entry; a tap on the room's sun or moon (or, in a room without one,
// on the switch object itself) cross-fades the `day` and `night` pictures pair by pair over a
// second, swaps the day-only and night-only objects at once, sets the body down and brings the
// other body up, and darkens or lightens the room. The switch is free again one second after it
// began, whatever its fades do; the body is untappable while it comes back.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

class ChangeWeather final : public eng::Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kSetSeconds = 1.2f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kSetX = -14.0f;  // local x where the body has set
    static constexpr float kRiseX = 12.0f;  // local x where the other body comes up

    std::vector<eng::Handle<eng::SpriteRenderer>> day;
    std::vector<eng::Handle<eng::SpriteRenderer>> night;
    std::vector<eng::Handle<eng::GameObject>> day_Objs;
    std::vector<eng::Handle<eng::GameObject>> night_Objs;
    bool haveSunMoon = true;
    eng::Handle<eng::GameObject> sun_Spr;
    eng::Handle<eng::GameObject> moon_Spr;
    eng::Handle<eng::Transform> sun_Tf;
    eng::Vector3 sunStartPos{0.0f};
    bool isFinished = true;

    void awake() override;
    void onDestroy() override;

    void InitDay();
    void ChangeDay();

    static void reflect(eng::FieldTable<ChangeWeather>& t);

private:
    // The number of day/night pairs: the shorter list's length.
    std::size_t pairs() const { return std::min(day.size(), night.size()); }
    void SunDown(bool showSun);
    void showBody(bool sun);
    void setBodyCollider(bool on);

    eng::SubscriptionBag subscriptions_;
    eng::Handle<eng::Component> clickSource_;
    std::uint64_t clickListener_ = 0;
};

}  // namespace tt
