/*
 * Keeps one set of promotion limits in the running engine and turns it into web request options.
 * Current returns a reference, so a change shows in options built afterwards.
 */
#include "game/promo/crosspromo/PromoLimits.h"

#include "engine/core/Engine.h"

namespace tt {
namespace {
class PromoLimitsSlot final : public eng::EngineService {
public:
    explicit PromoLimitsSlot(eng::Engine&) {}
    PromoLimits limits;
};
}  // namespace

eng::WebOptions PromoLimits::webOptions() const {
    eng::WebOptions options;
    options.timeout = timeout;
    options.connectTimeout = connectTimeout;
    options.maxBytes = maxAnswerBytes;
    return options;
}

PromoLimits& PromoLimits::Current() {
    return eng::Engine::current().service<PromoLimitsSlot>().limits;
}

}  // namespace tt
