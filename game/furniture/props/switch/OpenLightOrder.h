#pragma once
// A row of lights switched one after another by a tap, `spacing` seconds apart, on the shared
// frame-task host; the button is busy (taps and their press sound ignored) until the last light
// plus one spacing. The run at start sets the scene state at once and leaves the darkness alone;
// each tap steps the darkness once. Carries its own collider.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class OpenLightOrder : public MyCollButton {
public:
    bool isLighting = true;
    float spacing = 0.2f;
    std::vector<eng::Handle<eng::GameObject>> lightObjs;

    void start() override;
    void Click();

    static void reflect(eng::FieldTable<OpenLightOrder>& t);

private:
    static eng::Task SwitchLights(eng::Handle<OpenLightOrder> self, bool on, float spacing);

    eng::Subscription click_;
    eng::TaskHandle run_;
};

}  // namespace tt
