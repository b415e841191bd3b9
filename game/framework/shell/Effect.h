#pragma once
// A timed effect: each time it is enabled it waits `delayTime` seconds (on the shared task host,
// so the wait outlives a disabled starter) and then goes back to the object pool, is destroyed or
// is hidden. Re-enabling it restarts the wait.
#include <array>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/services/EnumNames.h"

namespace tt {

class Effect : public eng::Behaviour {
public:
    enum class DestroyType { gameobjectPoolCollect = 0, destroy = 1, justHide = 2 };

    DestroyType destroyType = DestroyType::gameobjectPoolCollect;
    float delayTime = 1;

    void onEnable() override;
    // Cancels the pending finish: the effect stays until whoever placed it takes it away (the next
    // enable starts the wait again).
    void StopTimer();

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<Effect>& t);

private:
    void finish();

    eng::TaskHandle hide_Coro;
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::Effect::DestroyType> {
    using D = tt::Effect::DestroyType;
    static constexpr std::array<eng::EnumName<D>, 3> table{
        {{D::gameobjectPoolCollect, "gameobjectPoolCollect"},
         {D::destroy, "destroy"},
         {D::justHide, "justHide"}}};
};
