/*
 * Reads the build's JSON text while the engine service is being constructed and keeps one flag
 * from it, so later queries touch no file.
 */
#include "game/promo/ads/SplashAdsSetting.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace tt {

SplashAdsSetting::SplashAdsSetting(eng::Engine&) {
    auto text = eng::Resources::load<eng::TextAsset>(kPath);
    on_ = FromText(text ? &text->text() : nullptr);
}

SplashAdsSetting& SplashAdsSetting::Get() {
    return eng::Engine::current().service<SplashAdsSetting>();
}

bool SplashAdsSetting::FromText(const std::string* text) {
    if (!text) return false;
    // With exceptions off, malformed JSON yields a discarded value, which the object check below
    // also catches.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        eng::Log::error(std::string("build settings ") + kPath +
                        " are not a JSON object; splash adverts stay off");
        return false;
    }
    const auto it = doc.find("splashAds");
    if (it == doc.end()) return false;
    // The string "true" or the number 1 stops here; get<bool> would throw on either.
    if (!it->is_boolean()) {
        eng::Log::error(std::string("build settings ") + kPath + ": \"splashAds\" is not true or false; off");
        return false;
    }
    return it->get<bool>();
}

}  // namespace tt
