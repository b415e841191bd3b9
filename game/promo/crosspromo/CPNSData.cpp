/*
 * Keeps the module's configuration and both events in one service object looked up on the current
 * engine at each call, so the static accessors hold no data themselves and need a running engine
 * whenever they are used.
 */
#include "game/promo/crosspromo/CPNSData.h"

#include "game/framework/core/AppLanguage.h"

namespace tt {

namespace {
class CPNSDataState final : public eng::EngineService {
public:
    explicit CPNSDataState(eng::Engine&) {}
    Config config;
    CPNSData::LogEvent onLogEvent;
    eng::Event<bool> onParentVerified;
};

CPNSDataState& state() {
    return eng::Engine::current().service<CPNSDataState>();
}
}  // namespace

Config& CPNSData::config() {
    return state().config;
}

CPNSData::LogEvent& CPNSData::OnLogEvent() {
    return state().onLogEvent;
}

eng::Event<bool>& CPNSData::OnParentVerified() {
    return state().onParentVerified;
}

// The shell's language choice (DontDestory::Iszh) delegates to the same launch language.
bool CPNSData::IsZh() {
    return AppLanguage::IsChinese();
}

}  // namespace tt
