/*
 * Downloads the cross-promotion configuration, limits how many icons load at once and opens the
 * promotion and parent pages. awake publishes the component in an engine service, where instance
 * finds it; DoInit starts the single configuration request, whose reply fills the shared CPNSData.
 * AppendIcon queues icons for update to start, and pages asking for the same URL share one item.
 * Each page is built from its template when first needed, then kept in a handle and reused.
 */
#include "game/promo/crosspromo/CPManager.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Web.h"
#include "engine/services/WebRequestWait.h"
#include "game/promo/crosspromo/CPDetail.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "game/promo/parents/ForParents.h"
#include "game/promo/parents/ParentVerify.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPManager> registration("CPManager");

// The run's manager; a handle, so a destroyed manager reads as none.
class CPManagerSlot final : public eng::EngineService {
public:
    explicit CPManagerSlot(eng::Engine&) {}
    eng::Handle<CPManager> manager;
};

// A random number between 0 and 1 as text; it only keeps caches from answering.
std::string cacheBreaker() {
    std::ostringstream text;
    text.precision(7);
    text << eng::Random::value();
    return text.str();
}
}  // namespace

CPManager* CPManager::instance() {
    return eng::Engine::current().service<CPManagerSlot>().manager.get();
}

// Any platform other than Android is sent as ios. An empty result tells DoInit to ask for nothing.
std::string CPManager::ConfigUrl() {
    const std::string platform = eng::PlatformInfo::isAndroid() ? "android" : "ios";
    return PromoHosts::Url(
        PromoHost::CrossPromo,
        "/cpv2/config?id=" + eng::PlatformInfo::packageId() + "&p=" + platform + "&r=" + cacheBreaker(),
        "cross-promotion");
}

void CPManager::awake() {
    // The slot holds one manager, so one that awakes later replaces the earlier.
    eng::Engine::current().service<CPManagerSlot>().manager = this;
    eng::dontDestroyOnLoad(gameObject());
}

void CPManager::start() {
    CPNSData::LogEvent& events = CPNSData::OnLogEvent();
    logListener_ = events.subscribe([](const std::string& name) { eng::Log::info("Log:" + name); });
    // This object's own logging listener was added just above, so a count of 1 means there is no
    // other. A recorder has to subscribe before this start to be counted.
    if (events.handlerCount() == 1)
        eng::Log::error("cross-promotion: nothing records its analytics events; they are only logged");
}

void CPManager::DoInit() {
    if (inited_) return;
    // Set before the URL is known, so an empty URL uses up the one attempt as well.
    inited_ = true;
    const std::string url = ConfigUrl();
    if (url.empty()) return;
    startTask("LoadConfig", LoadConfig(url));
}

// The URL is taken by value because the task outlives DoInit's local string; a reference would
// dangle after the first suspension.
eng::Task CPManager::LoadConfig(std::string url) {
    eng::Log::info("cross-promotion: asking " + url);
    eng::WebRequest request = eng::Web::get().getText(url, {}, PromoLimits::Current().webOptions());
    co_await eng::untilDone(request);
    const eng::WebResult& result = request.result();
    if (!result.ok()) {
        // One request a launch: the pages stay without buttons and icons for this run.
        eng::Log::warning("cross-promotion: the configuration did not come (" +
                          std::string(eng::webErrorName(result.error)) +
                          (result.message.empty() ? "" : ": " + result.message) + ")");
        co_return;
    }
    // Reached only with a good reply, so a failed request leaves the configuration as it was.
    CPNSData::config().Parse(result.body);
}

// Returns an item in every case, so a caller tests isReady and otherwise subscribes to OnLoaded.
// The map keeps the item, and a repeated request for a URL that is queued, loading or ready starts
// no second download.
std::shared_ptr<IconItem> CPManager::AppendIcon(const std::string& iconUrl) {
    auto it = icons.find(iconUrl);
    if (it == icons.end()) {
        auto item = std::make_shared<IconItem>(iconUrl);
        icons.emplace(iconUrl, item);
        iconQueue.push_back(item);
        return item;
    }
    std::shared_ptr<IconItem> item = it->second;
    // A failed item waits for its next request, which queues it again: one more try per request,
    // never a loop. (A failed item is never in the queue; it may still hold its working place
    // until this frame's update lets it go.)
    if (item->failed) {
        // With failed cleared, the sweep in update would no longer remove the old entry, and the
        // item would take two places in the pool once it is started again.
        std::erase(workingPool, item);
        item->failed = false;
        iconQueue.push_back(item);
    }
    return item;
}

void CPManager::update() {
    // Icons start in the order they were asked for, until the pool is full or the queue is empty.
    while (workingPool.size() < static_cast<std::size_t>(MAX_THREADS) && !iconQueue.empty()) {
        std::shared_ptr<IconItem> item = std::move(iconQueue.front());
        iconQueue.pop_front();
        // Entered before Start, so an item that finishes or fails within that call is swept out
        // below in the same update.
        workingPool.push_back(item);
        item->Start();
    }
    // The sweep follows the filling loop, so a place freed here is taken at the next update.
    std::erase_if(workingPool,
                  [](const std::shared_ptr<IconItem>& item) { return item->isReady || item->failed; });
}

// Builds the page under the manager's own transform, so it stays with the manager across scene
// loads. Each failure is logged and gives null; the caller then leaves its handle empty and the
// next request tries again. A copy without the wanted component is destroyed, so repeated tries
// leave no stray objects.
template <class T>
T* CPManager::MakePage(const char* templatePath) {
    auto source = eng::Resources::load<eng::Template>(templatePath);
    if (!source) {
        eng::Log::error(std::string("cross-promotion: the template '") + templatePath +
                        "' is missing; the page cannot open");
        return nullptr;
    }
    eng::GameObject* copy = eng::instantiate(*source, transform());
    if (!copy) {
        eng::Log::error(std::string("cross-promotion: the template '") + templatePath +
                        "' could not be built; the page cannot open");
        return nullptr;
    }
    T* page = copy->getComponent<T>();
    if (!page) {
        eng::Log::error(std::string("cross-promotion: the template '") + templatePath +
                        "' has no page component on its root; the page cannot open");
        eng::destroyImmediate(copy);
        return nullptr;
    }
    return page;
}

// Pages are siblings under the manager, and a later sibling is drawn over the earlier ones. Only a
// reused page needs the move.
void CPManager::BringToFront(eng::Component* page) {
    page->transform()->setAsLastSibling();
}

// The handle reads as none if the page was destroyed meanwhile, and a new one is then built. The
// handle is stored before Show, so later calls find the page.
void CPManager::ShowRecDetail() {
    CPDetail* detail = cPDetail.get();
    if (!detail) {
        detail = MakePage<CPDetail>(kDetailTemplate);
        if (!detail) return;
        cPDetail = detail;
    } else {
        BringToFront(detail);
    }
    detail->Show();
}

// When the gate cannot be built, this returns without calling checkedCallback, so no answer comes,
// neither true nor false.
void CPManager::ShowParentVerify(std::function<void(bool)> checkedCallback) {
    ParentVerify* gate = parentVerify.get();
    if (!gate) {
        gate = MakePage<ParentVerify>(kParentVerifyTemplate);
        if (!gate) return;
        parentVerify = gate;
    } else {
        BringToFront(gate);
    }
    gate->Show(std::move(checkedCallback));
}

void CPManager::ShowParent() {
    ForParents* page = forParents.get();
    if (!page) {
        page = MakePage<ForParents>(kForParentsTemplate);
        if (!page) return;
        forParents = page;
    } else {
        BringToFront(page);
    }
    page->Show();
}

// Passes over pages that were never built. The gate goes through its own Close, while the other
// two are just deactivated and stay in their handles for the next request.
void CPManager::ClosePages() {
    if (CPDetail* detail = cPDetail.get()) detail->gameObject()->setActive(false);
    if (ParentVerify* gate = parentVerify.get()) gate->Close();
    if (ForParents* page = forParents.get()) page->gameObject()->setActive(false);
}

// Answers true once per manager and false from then on. Asking already uses it up, so call it only
// when the page is about to open.
bool CPManager::TakeAutoOpen() {
    if (autoOpened_) return false;
    autoOpened_ = true;
    return true;
}

}  // namespace tt
