/*
 * Keeps one client per engine in an engine service and passes the static calls on to it. A hook
 * registered during static initialisation runs DoInit at engine start-up, which fills the client
 * on Android only. Calls without a result go through forward, which does nothing while the client
 * is empty; ShowPrivacyAtFirst and IsLogined need an outcome in that case too, so they test the
 * client themselves.
 */
#include "game/framework/native/LumoUser.h"

#include "engine/core/Engine.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/native/LumoUserClient.h"

namespace tt {
namespace {

// The facade's state belongs to one engine, so each run (and each test) starts uninitialised.
class LumoUserState final : public eng::EngineService {
public:
    explicit LumoUserState(eng::Engine&) {}
    bool inited = false;
    std::shared_ptr<LumoUserClient> client;
};

LumoUserState& state() {
    return eng::Engine::current().service<LumoUserState>();
}

// Static initialisation registers the hook; the comma expression drops the call's result and
// yields true, so that a namespace-scope constant can carry the call.
const bool hookRegistered = (eng::Engine::addGlobalStartupHook([] { LumoUser::DoInit(); }), true);

template <class F>
void forward(F&& f) {
    if (auto& c = state().client) f(*c);
}

}  // namespace

void LumoUser::DoInit() {
    (void)hookRegistered;
    LumoUserState& s = state();
    if (s.inited) return;
    // Set off Android as well: it says that DoInit ran, not that a client exists. A second call
    // returns above and leaves the client as it is.
    s.inited = true;
    if (eng::PlatformInfo::isAndroid()) s.client = std::make_shared<LumoUserClient>();
}

bool LumoUser::inited() {
    return state().inited;
}

std::shared_ptr<ILumoUserClient> LumoUser::client() {
    return state().client;
}

void LumoUser::ShowUC() {
    forward([](auto& c) { c.ShowUC(); });
}

void LumoUser::ShowPrivacy() {
    forward([](auto& c) { c.ShowPrivacy(); });
}

void LumoUser::ShowProtocol() {
    forward([](auto& c) { c.ShowProtocol(); });
}

void LumoUser::ShowFirstParentSetting() {
    forward([](auto& c) { c.ShowFirstParentSetting(); });
}

// Without a client the callback is dropped unrun, whereas ShowPrivacyAtFirst runs its callback in
// that case.
void LumoUser::ShowParentVerify(CallBack<> callback) {
    forward([&](auto& c) { c.ShowParentVerify(std::move(callback)); });
}

void LumoUser::ShowPrivacyAtFirst(CallBack<> callback) {
    // Without a user centre there is nothing to agree to: the start-up goes on at once.
    if (auto& c = state().client)
        c->ShowPrivacyAtFirst(std::move(callback));
    else if (callback)
        callback();
}

bool LumoUser::IsLogined() {
    auto& c = state().client;
    return c && c->IsLogined();
}

void LumoUser::LogEvent(const std::string& evtName) {
    forward([&](auto& c) { c.LogEvent(evtName); });
}

void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName,
                        const std::string& value) {
    forward([&](auto& c) { c.LogEvent(evtName, propertyName, value); });
}

// Takes string literals: without this overload a literal would pick the bool one, since pointer to
// bool is a standard conversion and beats the user-defined one to std::string. Null becomes an
// empty string, as a std::string must not be built from a null pointer.
void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName, const char* value) {
    LogEvent(evtName, propertyName, std::string(value ? value : ""));
}

void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName, int value) {
    forward([&](auto& c) { c.LogEvent(evtName, propertyName, value); });
}

void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName, float value) {
    forward([&](auto& c) { c.LogEvent(evtName, propertyName, value); });
}

void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName, double value) {
    forward([&](auto& c) { c.LogEvent(evtName, propertyName, value); });
}

void LumoUser::LogEvent(const std::string& evtName, const std::string& propertyName, bool value) {
    forward([&](auto& c) { c.LogEvent(evtName, propertyName, value); });
}

}  // namespace tt
