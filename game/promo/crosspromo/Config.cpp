/*
 * Accepts at most one usable answer for the run: each check that fails returns early with isReady
 * still false, so a later call may try again, while a success closes the door to further ones.
 */
#include "game/promo/crosspromo/Config.h"

#include "engine/core/Log.h"
#include "game/promo/crosspromo/PromoJson.h"

namespace tt {

void Config::Parse(const std::string& content) {
    if (isReady) {
        eng::Log::warning("cross-promotion: a configuration is already in use; a second one is ignored");
        return;
    }
    if (content.empty()) {
        eng::Log::warning("cross-promotion: the configuration is empty; nothing is shown");
        return;
    }
    nlohmann::json document;
    if (!PromoJson::Parse(content, document, "cross-promotion configuration")) return;
    if (!document.is_object()) {
        // null, a list or a bare value is no configuration: an empty one would open an empty pop-up.
        eng::Log::warning("cross-promotion: the configuration is not a JSON object: " +
                          PromoJson::Quote(content));
        return;
    }
    config = ConfigData::FromJson(document);
    // The match is exact, so a missing status or "OFF" counts as switched on.
    if (config.status == "off") {
        eng::Log::info("cross-promotion: switched off by the server for this run");
        return;
    }
    config.Parse();
    // Set after the lists are built and before the event, so listeners find IsReady() true and the
    // data complete.
    isReady = true;
    eng::Log::info("cross-promotion: configuration ready (" + std::to_string(config.games.size()) +
                   " games, " + std::to_string(config.startPageList.size()) + " on the start page, " +
                   std::to_string(config.detailList.size()) + " in the pop-up)");
    OnReady.raise();
}

}  // namespace tt
