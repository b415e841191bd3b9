#pragma once
// A lamp switched by a tap: its first child is the light, shown when on. The room darkness takes
// one step at start (darker when the lamp starts off, lighter when on) and one on every tap.
// Carries its own collider: the button's start-up hook is replaced.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class OpenLight : public MyCollButton {
public:
    SoundType playSound = SoundType::none;
    eng::Handle<eng::GameObject> light_SR;

    void start() override;
    void Click();

    static void reflect(eng::FieldTable<OpenLight>& t);

private:
    eng::Subscription click_;
};

}  // namespace tt
