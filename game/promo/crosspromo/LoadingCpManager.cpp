/*
 * DoInit builds the URL and starts LoadList, which waits for the answer and passes its body to
 * Parse. Parse turns the record into LoadingCPDataItem objects, whose constructors ask for the
 * icons, and then announces the list. `inited_` limits the request to one per manager, while
 * `ready_` is set only by a list that was read to the end.
 */
#include "game/promo/crosspromo/LoadingCpManager.h"

#include <sstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Web.h"
#include "engine/services/WebRequestWait.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/LoadingCPData.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoJson.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace tt {

namespace {
eng::ComponentRegistration<LoadingCpManager> registration("LoadingCpManager");

// The run's manager; a handle, so a destroyed manager reads as none.
class LoadingCpManagerSlot final : public eng::EngineService {
public:
    explicit LoadingCpManagerSlot(eng::Engine&) {}
    eng::Handle<LoadingCpManager> manager;
};

LoadingCpManagerSlot& slot() {
    return eng::Engine::current().service<LoadingCpManagerSlot>();
}
}  // namespace

LoadingCpManager* LoadingCpManager::Existing() {
    return slot().manager.get();
}

// Creates the manager as a side effect; code that may run without one, such as LoadingCP::Fill,
// uses Existing instead.
LoadingCpManager* LoadingCpManager::Instance() {
    if (LoadingCpManager* manager = Existing()) return manager;
    eng::GameObject* object = eng::createObject(kObjectName);
    // awake registers it in the slot and keeps its object across scene loads.
    return object->addComponent<LoadingCpManager>();
}

void LoadingCpManager::awake() {
    // The second manager is not destroyed. It merely stays out of the slot, so Instance and
    // Existing keep returning the first, and its object is not kept across scene loads.
    if (LoadingCpManager* other = Existing(); other && other != this) {
        eng::Log::warning("LoadingCpManager: a second manager is ignored; the first one stays");
        return;
    }
    slot().manager = this;
    eng::dontDestroyOnLoad(gameObject());
}

std::string LoadingCpManager::ServerUrl() {
    // Every platform other than Android is sent as "ios".
    const std::string platform = eng::PlatformInfo::isAndroid() ? "android" : "ios";
    std::ostringstream cache;
    // Seven significant digits: 0.123456789 is written as 0.1234568. The random value makes the
    // URL differ between calls, so that a cache on the way does not answer with an old list.
    cache.precision(7);
    cache << eng::Random::value();
    return PromoHosts::Url(PromoHost::LoadingStrip,
                           "/loadingcp/config?id=" + eng::PlatformInfo::packageId() + "&p=" + platform +
                               "&_cache=" + cache.str(),
                           "loading strip");
}

void LoadingCpManager::DoInit() {
    if (inited_) return;
    // Set before the URL is checked, so a run without a host does not try again on a later call.
    inited_ = true;
    const std::string url = ServerUrl();
    if (url.empty()) return;
    startTask("LoadList", LoadList(url));
}

// The URL is taken by value: the coroutine keeps its own copy, which outlives the local string in
// DoInit.
eng::Task LoadingCpManager::LoadList(std::string url) {
    eng::Log::info("loading strip: asking " + url);
    eng::WebRequest request = eng::Web::get().getText(url, {}, PromoLimits::Current().webOptions());
    co_await eng::untilDone(request);
    const eng::WebResult& result = request.result();
    // Only an error status gets past this test; other errors end the task with `ready_` still
    // false, and nothing asks again.
    if (!result.ok() && result.error != eng::WebError::Status) {
        eng::Log::warning("loading strip: the list did not come (" +
                          std::string(eng::webErrorName(result.error)) +
                          (result.message.empty() ? "" : ": " + result.message) + ")");
        co_return;
    }
    if (result.error == eng::WebError::Status)
        eng::Log::info("loading strip: the server answered status " + std::to_string(result.status) +
                       "; its body is read all the same");
    Parse(result.body);
}

void LoadingCpManager::Parse(const std::string& data) {
    // Views may already hold entries of the first list, so it is not replaced once it is in use.
    if (ready_) {
        eng::Log::warning("loading strip: a list is already in use; a second one is ignored");
        return;
    }
    // A failed parse leaves the list empty and the manager not ready, so a later call to Parse can
    // still succeed.
    list.clear();
    if (data.empty()) {
        eng::Log::warning("loading strip: the list is empty; the strip keeps its pictures");
        return;
    }
    nlohmann::json document;
    if (!PromoJson::Parse(data, document, "loading strip list")) return;
    std::string why;
    std::optional<LoadingCPData> record = LoadingCPData::FromJson(document, why);
    if (!record) {
        eng::Log::warning("loading strip: the list cannot be read (" + why + "): " + PromoJson::Quote(data));
        return;
    }
    // The icons come through the cross-promotion manager's queue; without it the links still work.
    const bool canAskIcons = CPManager::instance() != nullptr;
    if (!canAskIcons && !record->games.empty())
        eng::Log::warning("loading strip: no CPManager; the strip's icons are not asked for");
    // Keeps the order of the answer. Base and path are joined as they are, with no slash added:
    // "base/" and "a.png" give "base/a.png". Without a CPManager the icon address is left empty,
    // which the entry accepts without a warning of its own.
    for (const GameItem& game : record->games) {
        // An empty icon path would ask for baseUrl itself.
        const std::string iconLink =
            canAskIcons && !game.icon.empty() ? record->baseUrl + game.icon : std::string();
        list.push_back(std::make_shared<LoadingCPDataItem>(game.link, iconLink));
    }
    // Set once the list is complete and before the raise: listeners read `list` directly, and a
    // strip that starts later relies on Ready() instead of the event. An answer with no games also
    // gets here, with 0 apps.
    ready_ = true;
    eng::Log::info("loading strip: list ready (" + std::to_string(list.size()) + " apps)");
    OnReady.raise();
}

}  // namespace tt
