// The event trigger: a UI element's press and drag reach events wired in scene data, with the
// pointer's data as the argument.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/InputFixtures.h"

using namespace eng;

namespace {

// Loads a small canvas from JSON whose event trigger calls back into a recording component, then
// scripts a press, a drag and a release. Dial keeps a copy of the pointer data from each call, so
// the test can check what arrived after stepping the world. The path runs from scripted pointer to
// event trigger to the target named in the scene data, and ends in the two vectors.
class Dial : public Behaviour {
public:
    std::vector<PointerEventData> downs;
    std::vector<PointerEventData> drags;
    void down(PointerEventData d) { downs.push_back(d); }
    void dragged(PointerEventData d) { drags.push_back(d); }
};
// The scene data finds the component and its methods by these strings, so they must match the
// "type", "component" and "method" entries in the JSON below.
const auto dialRegistration = ComponentRegistration<Dial>("TriggerTestDial")
                                  .method("down", &Dial::down)
                                  .method("dragged", &Dial::dragged);

}  // namespace

TEST(EventTrigger, PassesPressAndDragWithTheirDataToSceneEvents) {
    TestWorld world;
    ScriptedInput& in = world.engine().service<Input>().scripted();
    const nlohmann::json data = {
        {"objects",
         {{{"name", "Canvas"},
           {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
           {"children",
            {{{"name", "Dial"},
              {"components",
               {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}},
                {{"type", "Image"}},
                {{"type", "TriggerTestDial"}},
                {{"type", "EventTrigger"},
                 {"pointerDown",
                  {{{"target", "Canvas/Dial"}, {"component", "TriggerTestDial"}, {"method", "down"}}}},
                 {"drag",
                  {{{"target", "Canvas/Dial"},
                    {"component", "TriggerTestDial"},
                    {"method", "dragged"}}}}}}}}}}}}}};
    ASSERT_NE(world.loadScene("Trigger", data), nullptr);
    world.step();
    auto* dial = world.find("Canvas/Dial")->getComponent<Dial>();
    ASSERT_NE(dial, nullptr);

    in.pointer({640, 360}, true);
    world.step();
    ASSERT_EQ(dial->downs.size(), 1u);
    EXPECT_EQ(dial->downs[0].position, Vector2(640, 360));
    // Four moves of 20 pixels, one a frame, end at y = 360 + 80 = 440.
    for (int i = 1; i <= 4; ++i) {
        in.pointer({640, 360.0f + 20.0f * static_cast<float>(i)}, true);
        world.step();
    }
    // Released where the last move ended, so the last recorded drag still shows the step from 420
    // to 440, a delta of (0, 20), while its press position stays at the starting point.
    in.pointer({640, 440}, false);
    world.step();
    ASSERT_FALSE(dial->drags.empty());
    EXPECT_EQ(dial->drags.back().position, Vector2(640, 440));
    EXPECT_EQ(dial->drags.back().delta, Vector2(0, 20));
    EXPECT_EQ(dial->drags.back().pressPosition, Vector2(640, 360));
}
