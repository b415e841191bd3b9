#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
class CPNSDataState final : public eng::EngineService {
public:
    explicit CPNSDataState(eng::Engine&) {}
    CPNSData::LogEvent onLogEvent;
};
}  // namespace

CPNSData::LogEvent& CPNSData::OnLogEvent() {
    return eng::Engine::current().service<CPNSDataState>().onLogEvent;
}

}  // namespace tt
