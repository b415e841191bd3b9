/*
 * Builds the pages the tests run on, feeds them answers from a local server and drives the engine
 * frame by frame. A test usually serves a list, makes a page, steps until the fetch is done, then
 * reads the cells, the server's request counts and the recorded links and warnings. Each page is
 * put together under an inactive holder and activated last, so the component under test wakes with
 * its children and fields in place. The screen size, data folder, hosts, URL backend and device
 * model are set outside the engine object, so the constructor and destructor handle them in a
 * fixed order around the world.
 */
#include "MoreAppWorld.h"

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "support/FreshDir.h"

namespace moreappstest {

namespace {
// Both anchors are the same point, so the size delta is the size itself. For a rect that fills its
// parent, callers pass size {0, 0} and anchor {0, 0}, then move only the maximum anchor to {1, 1}.
eng::RectTransform* rect(eng::GameObject* o, eng::Vector2 size, eng::Vector2 anchor = {0.5f, 0.5f},
                         eng::Vector2 pivot = {0.5f, 0.5f}) {
    auto* r = o->addComponent<eng::RectTransform>();
    r->setAnchorMin(anchor);
    r->setAnchorMax(anchor);
    r->setPivot(pivot);
    r->setSizeDelta(size);
    return r;
}
}  // namespace

MoreAppWorld::MoreAppWorld() {
    eng::Screen::setSize(1920, 1080);
    // The data folder is fresh and set before the engine exists, so nothing the engine reads there
    // comes from an earlier test.
    dataDir = testsupport::freshDir("toytower-moreapps");
    eng::DataPaths::setDataDir(dataDir);
    world_ = std::make_unique<eng::TestWorld>();
    world_->engine().service<eng::EventSystem>();
    eng::UrlOpener::setBackend([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    tt::PromoLimits& limits = tt::PromoLimits::Current();
    // Short time-outs keep failing downloads well inside stepUntil's default limit: three attempts
    // of 800 ms take 2.4 s of its 10 s.
    limits.timeout = 800ms;
    limits.connectTimeout = 800ms;
    tt::PromoHosts::SetDemoServer(server.url(""));
    // A warning is stored in both lists, other levels only in logged. The line is a view, so each
    // list keeps its own copy.
    sink_ = eng::Log::addSink([this](eng::LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
}

MoreAppWorld::~MoreAppWorld() {
    // The sink and the URL backend both capture this fixture, so they are detached before anything
    // else is torn down. The world goes next, while its data folder still exists, and the folder
    // is deleted last.
    eng::Log::removeSink(sink_);
    eng::UrlOpener::setBackend({});
    eng::PlatformInfo::setDeviceModelOverride(std::nullopt);
    world_.reset();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which matters inside
    // a destructor.
    std::filesystem::remove_all(dataDir, ec);
}

// A frame runs before the first check and the condition is tested before the clock, so even a
// limit of zero gives one frame, and a condition met on the last frame still counts as success.
// The short sleep lets real network time pass between frames.
bool MoreAppWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        world_->step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// For checks that something does not happen, where there is no condition to wait for. Frames keep
// running for the whole time, so a late request or retry would have a chance to appear.
void MoreAppWorld::settle(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        world_->step();
        std::this_thread::sleep_for(1ms);
    }
}

nlohmann::json MoreAppWorld::answer(int apps) const {
    // An explicit array, because a default json value is null: with no apps the body must hold an
    // empty list.
    nlohmann::json entries = nlohmann::json::array();
    for (int i = 0; i < apps; ++i)
        entries.push_back({{"icon", "a" + std::to_string(i) + ".png"}, {"link", linkOf(i)}});
    return {{"baseUrl", server.url("/icon/")}, {"more", "badge.png"}, {"apps", entries}};
}

// Call this before building the page whose fetch should get the body.
void MoreAppWorld::serve(const nlohmann::json& body, int status) {
    testsupport::LoopbackServer::Answer a;
    a.status = status;
    a.body = body.dump();
    server.setAnswer(kListPath, a);
}

// The cell is 215 high around a 200 picture, and 215 is the figure the column and scroll tests
// count with. The badge is a child of the picture, so hiding or tilting the picture takes the
// badge with it.
std::shared_ptr<eng::Template> MoreAppWorld::cellTemplate() {
    const nlohmann::json cell = {
        {"name", "Cell"},
        {"components", {{{"type", "RectTransform"}, {"sizeDelta", {215, 215}}}}},
        {"children",
         {{{"name", "target"},
           {"components",
            {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}},
             {{"type", "Image"}},
             {{"type", "Button"}}}},
           {"children",
            {{{"name", "moreapp"},
              {"components",
               {{{"type", "RectTransform"}, {"sizeDelta", {64, 64}}}, {{"type", "Image"}}}}}}}}}}};
    return std::make_shared<eng::Template>(cell, "test:Cell");
}

// Each page has its own root, so a test can remove a whole page through the parent of its
// component.
eng::GameObject* MoreAppWorld::canvas(const std::string& name) {
    eng::GameObject* root = world_->create(name);
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    return root;
}

tt::MoreApp* MoreAppWorld::makeColumns(const std::function<void(tt::MoreApp&)>& configure) {
    eng::GameObject* root = canvas("Page");
    eng::GameObject* holder = world_->create("MoreApp", root);
    // Adding a component to an active object could wake it at once, before configure has run.
    holder->setActive(false);
    auto* r = rect(holder, {0, 0}, {0, 0});
    r->setAnchorMax({1, 1});
    for (const auto& [name, anchor] :
         {std::pair{"r", eng::Vector2(1, 0.5f)}, std::pair{"l", eng::Vector2(0, 0.5f)}}) {
        eng::GameObject* column = world_->create(name, holder);
        // Anchor and pivot are the same edge point, so a column at position 0 lies flush against
        // its side of the screen and is centred vertically.
        rect(column, {260, 1080}, anchor, anchor);
        auto* layout = column->addComponent<eng::VerticalLayoutGroup>();
        layout->childAlignment = eng::TextAnchor::MiddleCenter;
        layout->childForceExpandHeight = false;
        column->addComponent<tt::BaseAdapter>()->adaptView = cellTemplate();
    }
    auto* more = holder->addComponent<tt::MoreApp>();
    if (configure) configure(*more);
    holder->setActive(true);
    return more;
}

tt::MoreApp* MoreAppWorld::makeSeasonal(const std::function<void(tt::MoreApp&)>& configure) {
    eng::GameObject* root = canvas("Seasonal");
    eng::GameObject* holder = world_->create("MoreApp", root);
    holder->setActive(false);
    auto* r = rect(holder, {0, 0}, {0, 0});
    r->setAnchorMax({1, 1});
    eng::GameObject* list = world_->create("ChristmasSV", holder);
    rect(list, {320, 800});
    auto* scroll = list->addComponent<eng::ScrollRect>();
    eng::GameObject* viewport = world_->create("Viewport", list);
    auto* vr = rect(viewport, {0, 0}, {0, 0}, {0.5f, 1.0f});
    vr->setAnchorMax({1, 1});
    viewport->addComponent<eng::RectMask2D>();
    eng::GameObject* content = world_->create("Content", viewport);
    // The height is ten cells of 215. Anchor and pivot sit at the top centre, so a larger y moves
    // the content up and brings lower cells into view.
    auto* cr = rect(content, {300, 2150}, {0.5f, 1.0f}, {0.5f, 1.0f});
    auto* layout = content->addComponent<eng::VerticalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    layout->childForceExpandHeight = false;
    content->addComponent<tt::BaseAdapter>()->adaptView = cellTemplate();
    scroll->content = cr;
    scroll->viewport = vr;
    scroll->horizontal = false;
    // The label belongs to the list, not the viewport, so it neither scrolls nor is clipped by the
    // mask.
    eng::GameObject* ad = world_->create("ad", list);
    rect(ad, {100, 40});
    ad->addComponent<eng::Text>()->setText("Ad");
    auto* more = holder->addComponent<tt::MoreApp>();
    // Set before configure runs, so a test can still override it.
    more->m_ifChristmas = true;
    if (configure) configure(*more);
    holder->setActive(true);
    return more;
}

tt::MoreAppCount* MoreAppWorld::makeRow(int existing) {
    eng::GameObject* root = canvas("RowPage");
    eng::GameObject* holder = world_->create("Counter", root);
    holder->setActive(false);
    rect(holder, {900, 230});
    eng::GameObject* row = world_->create("Row", holder);
    rect(row, {900, 230});
    eng::GameObject* content = world_->create("Content", row);
    rect(content, {900, 230});
    content->addComponent<eng::HorizontalLayoutGroup>();
    for (int i = 0; i < existing; ++i) {
        eng::GameObject* view = eng::instantiate(*cellTemplate(), content->transform());
        view->setName("Existing" + std::to_string(i));
        view->setActive(false);
    }
    // The template sits beside Content, not in it, so the children of Content are only the
    // existing views and the cells made later.
    eng::GameObject* tpl = eng::instantiate(*cellTemplate(), row->transform());
    tpl->setName("CellTpl");
    tpl->setActive(false);
    auto* counter = holder->addComponent<tt::MoreAppCount>();
    counter->moreAppTf = row->transform();
    counter->icon = tpl;
    holder->setActive(true);
    return counter;
}

std::vector<std::string> MoreAppWorld::links(const std::vector<tt::AdapterItemPtr>& list) {
    std::vector<std::string> out;
    // The cast is unchecked: the list must hold AppItem objects and no null entries.
    for (const auto& item : list) out.push_back(std::static_pointer_cast<tt::AppItem>(item)->itemData.link);
    return out;
}

// The end is left out: linksOf(4, 7) gives apps 4, 5 and 6.
std::vector<std::string> MoreAppWorld::linksOf(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i < to; ++i) out.push_back(linkOf(i));
    return out;
}

// Null past the end lets a wait condition poll a list that is still filling; elsewhere the list
// must already be long enough.
std::shared_ptr<tt::AppItem> MoreAppWorld::cell(const std::vector<tt::AdapterItemPtr>& list, std::size_t i) {
    return i < list.size() ? std::static_pointer_cast<tt::AppItem>(list[i]) : nullptr;
}

// True for an empty list, so a wait must also check that the list has arrived.
bool MoreAppWorld::loaded(const std::vector<tt::AdapterItemPtr>& list) const {
    for (const auto& item : list)
        if (!std::static_pointer_cast<tt::AppItem>(item)->ifIconLoaded) return false;
    return true;
}

void MoreAppWorld::tap(eng::GameObject* object) {
    // A failed assertion here returns from tap only; the calling test carries on.
    ASSERT_NE(object, nullptr);
    world_->engine().service<eng::EventSystem>().refreshCanvases();
    const eng::RectTransform* r = object->getComponent<eng::RectTransform>();
    ASSERT_NE(r, nullptr) << object->path();
    const auto corners = r->worldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre, also for a tilted icon: (100, 50)
    // and (300, 250) give (200, 150).
    const eng::Vector2 point((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    eng::ScriptedInput& in = world_->engine().service<eng::Input>().scripted();
    in.touchDown(0, point);
    world_->step();
    in.touchUp(0, point);
    world_->step();
}

// Counts lines, not occurrences, over the whole test so far.
int MoreAppWorld::warningsWith(const std::string& part) const {
    int n = 0;
    for (const auto& line : warnings)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

bool MoreAppWorld::loggedWith(const std::string& part) const {
    for (const auto& line : logged)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace moreappstest
