// Benchmark of the list adapter: one Clear reload of 100 cells made all in one frame from the
// more-apps cell template (an icon with a button and a badge under it), replacing the 100 of the
// reload before: the old views taken out and destroyed, the new ones made, placed, bound and
// renamed, and the frame that ends the pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/moreapps/BaseAdapter.h"

namespace {

constexpr int kCells = 100;

class Host final : public eng::Behaviour {};

void MoreAppsClearReload100(benchmark::State& state) {
    eng::Log::setEnabled(false);
    eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    eng::TestWorld world;
    eng::GameObject* root = world.create("Canvas");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    eng::GameObject* column = world.create("r", root);
    column->addComponent<eng::RectTransform>();
    column->addComponent<eng::VerticalLayoutGroup>();
    auto* adapter = column->addComponent<tt::BaseAdapter>();
    adapter->adaptView = eng::Resources::load<eng::Template>("Prefabs/MoreApps/AppCell");
    if (!adapter->adaptView) {
        state.SkipWithError("the cell template Prefabs/MoreApps/AppCell is not in the content folder");
        return;
    }
    adapter->CoroutineFactory = eng::Handle<eng::Behaviour>(column->addComponent<Host>());
    int bound = 0;
    adapter->callback = [&bound](eng::GameObject&, const tt::AdapterItemPtr&, int) { ++bound; };
    std::vector<tt::AdapterItemPtr> items;
    for (int i = 0; i < kCells; ++i) items.push_back(std::make_shared<tt::AdapterItem>());
    adapter->Init(items, tt::AdapterReloadType::Clear);
    world.step();
    for (auto _ : state) {
        adapter->Init(items, tt::AdapterReloadType::Clear);
        world.step();
    }
    state.counters["cells"] = kCells;
    benchmark::DoNotOptimize(bound);
}
BENCHMARK(MoreAppsClearReload100)->Unit(benchmark::kMicrosecond);

}  // namespace
