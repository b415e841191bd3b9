#pragma once
// The one cross-promotion configuration of the run: empty and not ready until an answer of the
// maker's server is parsed. "off" in the answer keeps it not ready for the whole run (no pop-up,
// no icons); so does an answer that is empty, not a JSON object or nested too deeply (logged).
#include <string>

#include "engine/core/Event.h"
#include "game/promo/crosspromo/ConfigData.h"
#include "game/promo/crosspromo/GameItem.h"

namespace tt {

class Config {
public:
    using ConfigData = tt::ConfigData;
    using GameItem = tt::GameItem;

    bool IsReady() const { return isReady; }
    // Raised once, when the configuration becomes usable.
    eng::Event<> OnReady;
    ConfigData config;

    void Parse(const std::string& content);

private:
    bool isReady = false;
};

}  // namespace tt
