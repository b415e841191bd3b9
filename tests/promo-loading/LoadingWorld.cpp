/*
 * Sets up and tears down the surroundings of each strip test, and gives tests the means to build a
 * strip, make a matching list, wait and tap. The constructor redirects process-wide settings
 * before it creates the engine, and the destructor undoes them around the engine's end, so the
 * order in both matters. Game i of a list and button i of a strip share an index, which lets tests
 * compare them directly. The waiting helpers mix engine frames with short sleeps, because answers
 * arrive in real time but are taken up in frames.
 */
#include "LoadingWorld.h"

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "support/FreshDir.h"

namespace loadingtest {

namespace {
// The RectTransform is added here because tap needs one to find where to touch.
eng::GameObject* element(eng::TestWorld& w, const std::string& name, eng::GameObject* parent,
                         eng::Vector2 size, eng::Vector2 position) {
    eng::GameObject* o = w.create(name, parent);
    auto* r = o->addComponent<eng::RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return o;
}
}  // namespace

LoadingWorld::LoadingWorld(bool withCpManager) {
    eng::Screen::setSize(1280, 720);
    dataDir = testsupport::freshDir("toytower-loadingstrip");
    // Set before the engine is created, so nothing in it starts out with another data folder.
    eng::DataPaths::setDataDir(dataDir);
    world_ = std::make_unique<eng::TestWorld>();
    world_->engine().service<eng::EventSystem>();
    // The callback captures this fixture and is held by a static class, so the destructor must
    // remove it. Returning true reports the link as opened.
    eng::UrlOpener::setBackend([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    tt::PromoLimits& limits = tt::PromoLimits::Current();
    limits.timeout = 800ms;
    limits.connectTimeout = 800ms;
    if (withCpManager) {
        eng::GameObject* canvas = world_->create("CPManager");
        canvas->addComponent<eng::RectTransform>();
        canvas->addComponent<eng::Canvas>();
        cpManager_ = canvas->addComponent<tt::CPManager>();
    }
    // One frame runs so that the components added above have started before the test body.
    world_->step();
}

// The link callback goes first because it points into this object. The engine ends before its data
// folder is unset and deleted, and the error code keeps a failed deletion from throwing out of a
// destructor.
LoadingWorld::~LoadingWorld() {
    eng::UrlOpener::setBackend({});
    world_.reset();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Steps at least one frame even if the condition already holds. The condition is tested before the
// deadline, so a result from the last frame still counts.
bool LoadingWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        world_->step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// Runs for the whole wall time, for tests that check that something does not happen. The number of
// frames varies with the machine.
void LoadingWorld::settle(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        world_->step();
        std::this_thread::sleep_for(1ms);
    }
}

// A gap applies to the items and the dots alike and leaves an empty entry, so later entries keep
// their index. The default of -1 matches no index.
tt::LoadingCP* LoadingWorld::makeStrip(int items, int dots, int gap) {
    eng::TestWorld& w = *world_;
    eng::GameObject* root = w.create("Strip");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    auto* strip = root->addComponent<tt::LoadingCP>();
    for (int i = 0; i < items; ++i) {
        if (i == gap) {
            strip->items.emplace_back();
            continue;
        }
        // Three items stand at x -200, 0 and 200. At 160 wide they leave 40 between them, so a tap
        // on one centre cannot hit a neighbour.
        eng::GameObject* o = element(w, std::string("Item").append(std::to_string(i + 1)), root, {160, 160},
                                     {-200.0f + 200.0f * static_cast<float>(i), 0});
        auto* view = o->addComponent<tt::LoadingCpItemView>();
        view->icon = o->addComponent<eng::UIImage>();
        view->btn = o->addComponent<eng::Button>();
        strip->items.emplace_back(view);
    }
    for (int i = 0; i < dots; ++i) {
        if (i == gap) {
            strip->dots.emplace_back();
            continue;
        }
        eng::GameObject* o = element(w, std::string("Dot").append(std::to_string(i + 1)), root, {30, 30},
                                     {-50.0f + 50.0f * static_cast<float>(i), -150});
        strip->dots.emplace_back(o->addComponent<eng::UIImage>());
    }
    return strip;
}

nlohmann::json LoadingWorld::list(int games) const {
    // Made an array explicitly, because a default json value is null and list(0) must still carry
    // a list.
    nlohmann::json entries = nlohmann::json::array();
    for (int i = 0; i < games; ++i)
        entries.push_back(
            {{"icon", std::string("l").append(std::to_string(i)).append(".png")}, {"link", linkOf(i)}});
    return {{"status", "on"}, {"baseUrl", server.url("/icon/")}, {"games", entries}};
}

// A failed assertion leaves only this function, so the calling test goes on. Each tap also moves
// the world on by two frames.
void LoadingWorld::tap(eng::GameObject* object) {
    ASSERT_NE(object, nullptr);
    // Canvases are refreshed before the corners are read, so a strip built just now can be tapped.
    world_->engine().service<eng::EventSystem>().refreshCanvases();
    const eng::RectTransform* rect = object->getComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << object->path();
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre: (10, 20) and (30, 60) give (20,
    // 40).
    const eng::Vector2 point((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    eng::ScriptedInput& in = world_->engine().service<eng::Input>().scripted();
    in.touchDown(0, point);
    world_->step();
    in.touchUp(0, point);
    world_->step();
}

}  // namespace loadingtest
