/*
 * start hooks the strip up to the list manager, and Fill hands the apps to the buttons, at once or
 * when the list arrives. update runs the dots on its own, with `dotInx` and `time` as its whole
 * state, so they move whether or not a list ever comes.
 */
#include "game/promo/crosspromo/LoadingCP.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/promo/crosspromo/LoadingCpManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<LoadingCP> registration("LoadingCP");

// Counts the handles that are set, so an empty entry is missing just as a short list is.
int countSet(const auto& handles) {
    return static_cast<int>(
        std::count_if(handles.begin(), handles.end(), [](const auto& h) { return bool(h); }));
}
}  // namespace

void LoadingCP::reflect(eng::FieldTable<LoadingCP>& t) {
    t.field("items", &LoadingCP::items).field("dots", &LoadingCP::dots);
}

void LoadingCP::start() {
    if (countSet(items) < kSlots || countSet(dots) < kSlots)
        eng::Log::warning("LoadingCP: the strip has " + std::to_string(countSet(items)) +
                          " of 3 buttons and " + std::to_string(countSet(dots)) +
                          " of 3 dots; it uses what is there");
    ClearDots();
    LoadingCpManager* manager = LoadingCpManager::Instance();
    if (manager->Ready()) {
        Fill();
        return;
    }
    readyListener_ = manager->OnReady.subscribe([this] { Fill(); });
}

void LoadingCP::Fill() {
    readyListener_.reset();
    LoadingCpManager* manager = LoadingCpManager::Existing();
    if (!manager) return;
    // The shortest of the three decides: 2 buttons, 5 apps and 3 slots give 2. An empty button
    // entry still uses up its index, so the app at that index is not shown.
    const std::size_t count = std::min<std::size_t>({items.size(), manager->list.size(), kSlots});
    for (std::size_t i = 0; i < count; ++i)
        if (LoadingCpItemView* view = items[i].get()) view->SetData(manager->list[i]);
}

void LoadingCP::update() {
    time += eng::Engine::current().time().deltaTime();
    // The factor 2 matches kDotSeconds: 0.25 s gives alpha 0.5, and 0.5 s gives 1.
    SetDot(dotInx, std::min(1.0f, 2.0f * time));
    if (time < kDotSeconds) return;
    // Time beyond the half second is dropped, so a long frame moves on by one dot at most.
    time = 0;
    if (++dotInx >= kSlots) {
        dotInx = 0;
        ClearDots();
    }
}

void LoadingCP::SetDot(int index, float alpha) {
    if (index < 0 || index >= static_cast<int>(dots.size())) return;
    if (eng::UIImage* dot = dots[index].get()) dot->setColor({1, 1, 1, alpha});
}

void LoadingCP::ClearDots() {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) SetDot(i, 0);
}

}  // namespace tt
