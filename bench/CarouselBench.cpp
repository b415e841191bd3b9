// The cost of one frame of the carousel list with 50 cards while a finger drags it: the drag
// moves every card (curves for place, scale and opacity) and wraps the cards that leave an end,
// then the frame runs the list's depth order by scale.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/tools/kit/UI_Control_ScrollFlow.h"

namespace {

void CarouselDragFrame(benchmark::State& state) {
    eng::Log::setEnabled(false);
    eng::TestWorld world(1.0 / 60.0);
    eng::GameObject* board = world.create("Board");
    board->addComponent<eng::RectTransform>();
    eng::GameObject* content = world.create("Cards", board);
    auto* rect = content->addComponent<eng::RectTransform>();
    const int cards = static_cast<int>(state.range(0));
    for (int i = 0; i < cards; ++i) {
        eng::GameObject* card = world.create("Card" + std::to_string(i), content);
        card->addComponent<eng::RectTransform>();
        card->addComponent<eng::UIImage>();
        card->addComponent<tt::kit::UI_Control_ScrollFlow_Item>();
    }
    auto* list = board->addComponent<tt::kit::UI_Control_ScrollFlow>();
    list->Rect = rect;
    list->AddValue = 0.8f / static_cast<float>(cards - 1);
    list->PositionCurve = eng::AnimationCurve::linear(0.0f, -1.0f, 1.0f, 1.0f);
    list->ScaleCurve = eng::AnimationCurve({{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}});
    list->ApaCurve = eng::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    world.step();
    list->_anim = false;
    eng::PointerEventData d;
    d.position = {600, 300};
    list->onBeginDrag(d);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth, so both ends wrap.
        d.delta = {(frame++ / 120) % 2 == 0 ? -7.0f : 7.0f, 0.0f};
        d.position += d.delta;
        list->onDrag(d);
        world.step();
    }
    state.counters["cards"] = cards;
}
BENCHMARK(CarouselDragFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
