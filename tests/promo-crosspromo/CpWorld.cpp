/*
 * Builds and drives the small world that the promotion tests run in. Construction sets the screen
 * and data folder, then makes the engine and the manager's canvas; destruction undoes this in an
 * order that keeps callbacks and the engine from outliving what they use. Tests fill the shared
 * configuration by handing a generated document straight to the parser, or let the manager fetch
 * one from the loopback server. Time passes only when frames are stepped, so waits and taps all go
 * through the engine's step, with short real sleeps where the network needs them.
 */
#include "CpWorld.h"

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/CPItem.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "support/FreshDir.h"

namespace cptest {

namespace {

eng::GameObject* element(eng::TestWorld& w, const std::string& name, eng::GameObject* parent,
                         eng::Vector2 size, eng::Vector2 position) {
    eng::GameObject* o = w.create(name, parent);
    auto* r = o->addComponent<eng::RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return o;
}

// Buttons are 80 wide, so the start page's three, placed 100 apart at 360, 460 and 560, leave gaps
// of 20 and a tap on one cannot land on its neighbour.
eng::Button* button(eng::TestWorld& w, const std::string& name, eng::GameObject* parent,
                    eng::Vector2 position) {
    eng::GameObject* o = element(w, name, parent, {80, 80}, position);
    o->addComponent<eng::UIImage>();
    return o->addComponent<eng::Button>();
}

eng::GameObject* overlayCanvas(eng::TestWorld& w, const std::string& name) {
    eng::GameObject* root = w.create(name);
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    return root;
}

}  // namespace

CpWorld::CpWorld() {
    eng::Screen::setSize(1280, 720);
    dataDir = testsupport::freshDir("toytower-crosspromo");
    // Set before the engine is made, so that the engine works in the test's own folder from its
    // first moment.
    eng::DataPaths::setDataDir(dataDir);
    world_ = std::make_unique<eng::TestWorld>();
    world_->engine().service<eng::EventSystem>();
    // Records the link and reports success, so no browser or store opens. The callback holds this
    // fixture's address and must be taken out again before the fixture goes.
    eng::UrlOpener::setBackend([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    tt::PromoLimits& limits = tt::PromoLimits::Current();
    // Short enough that a failing request ends long before the 10 s that stepUntil waits by
    // default.
    limits.timeout = 800ms;
    limits.connectTimeout = 800ms;
    manager_ = overlayCanvas(*world_, "CPManager")->addComponent<tt::CPManager>();
    world_->step();
}

// The order matters: the opener's callback points at this object and goes first, then the engine,
// while its data folder and the server still exist, and only then the folder. The error_code form
// of remove_all reports a failure without throwing, which in a destructor would end the process.
CpWorld::~CpWorld() {
    eng::UrlOpener::setBackend({});
    world_.reset();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

// Steps before it checks, so the condition sees at least one new frame, and checks before it looks
// at the clock, so a condition met in the last frame still counts.
bool CpWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        world_->step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void CpWorld::settle(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        world_->step();
        std::this_thread::sleep_for(1ms);
    }
}

// Returns the page without stepping a frame, so its buttons, row and template are all set by the
// time it first updates.
tt::CPStartPage* CpWorld::makeStartPage() {
    eng::TestWorld& w = *world_;
    eng::GameObject* root = overlayCanvas(w, "UI");
    eng::GameObject* corner = element(w, "CrossPromo", root, {1280, 720}, {0, 0});
    auto* page = corner->addComponent<tt::CPStartPage>();
    page->btnParent = button(w, "BtnParent", corner, {560, 300});
    page->btnFeatured = button(w, "BtnFeatured", corner, {460, 300});
    page->btnHot = button(w, "BtnHot", corner, {360, 300});
    eng::GameObject* row = element(w, "Row", corner, {400, 80}, {0, 300});
    // Items keep their own width instead of being stretched to fill the 400 of the row.
    row->addComponent<eng::HorizontalLayoutGroup>()->childForceExpandWidth = false;
    page->itemContainer = row->transform();
    eng::GameObject* tpl = element(w, "ItemTpl", corner, {80, 80}, {0, 0});
    auto* image = tpl->addComponent<eng::UIImage>();
    tpl->addComponent<eng::Button>();
    auto* item = tpl->addComponent<tt::CPItem>();
    item->icon = image;
    // The template stays hidden and outside the row, so only copies of it can appear as items.
    tpl->setActive(false);
    page->itemTpl = item;
    return page;
}

// Stock indexes assume the default of 12 games: reclist takes 0 to 3, list takes 4 to 11 and then
// 0 and 1 again. With fewer games the indexes past the end are dropped by the parser, so config(2)
// leaves a start page of two.
nlohmann::json CpWorld::config(int games) const {
    // Made an array explicitly, so that zero games would give [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < games; ++i)
        list.push_back(
            {{"icon", std::string("g").append(std::to_string(i)).append(".png")},
             {"link", std::string("market://details?id=com.example.game").append(std::to_string(i))}});
    return {{"status", "on"},
            {"baseUrl", server.url("/icon/")},
            {"hoticon", "hot.png"},
            {"rec", {{"icon", "rec.png"}, {"link", "market://details?id=com.example.rec"}}},
            {"reclist", {0, 1, 2, 3}},
            {"newGame", {{"icon", "new.png"}, {"link", "market://details?id=com.example.new"}}},
            {"feature", {{"icon", "feature.png"}, {"link", "market://details?id=com.example.feature"}}},
            {"list", {4, 5, 6, 7, 8, 9, 10, 11, 0, 1}},
            {"games", list}};
}

void CpWorld::parse(const nlohmann::json& document) {
    tt::CPNSData::config().Parse(document.dump());
}

// The assertions in here return from tap only; the calling test carries on after a failure.
void CpWorld::tap(eng::GameObject* object) {
    ASSERT_NE(object, nullptr);
    world_->engine().service<eng::EventSystem>().refreshCanvases();
    // Overlay canvases: world units are screen pixels. (Copies share a name, so no look-up by path.)
    const eng::RectTransform* rect = object->getComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << object->path();
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and (180,
    // 130) give (140, 90).
    const eng::Vector2 point((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    eng::ScriptedInput& in = world_->engine().service<eng::Input>().scripted();
    in.touchDown(0, point);
    world_->step();
    in.touchUp(0, point);
    world_->step();
}

bool CpWorld::shown(const eng::Handle<eng::Button>& button) {
    // A button under a hidden parent counts as not shown, even if its own flag is on; an empty
    // handle gives false too.
    return button && button->gameObject()->activeInHierarchy();
}

}  // namespace cptest
