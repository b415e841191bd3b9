/*
 * Answers from a value kept in an engine service, so the platform is asked at the first question
 * and again only after Forget() or on a new engine. With no engine, each question goes straight to
 * the platform and Forget() has nothing to clear.
 */
#include "game/framework/core/AppLanguage.h"

#include <optional>

#include "engine/core/Engine.h"

namespace tt {
namespace {

class LanguageCache final : public eng::EngineService {
public:
    explicit LanguageCache(eng::Engine&) {}
    // Empty until the first question, and again after Forget().
    std::optional<eng::SystemLanguage> language;
};

bool isChinese(eng::SystemLanguage l) {
    return l == eng::SystemLanguage::Chinese || l == eng::SystemLanguage::ChineseSimplified ||
           l == eng::SystemLanguage::ChineseTraditional;
}

}  // namespace

eng::SystemLanguage AppLanguage::Language() {
    // Without an engine there is no launch to remember it for.
    if (!eng::Engine::exists()) return eng::PlatformInfo::language();
    auto& cache = eng::Engine::current().service<LanguageCache>();
    if (!cache.language) cache.language = eng::PlatformInfo::language();
    return *cache.language;
}

bool AppLanguage::IsChinese() {
    return isChinese(Language());
}

void AppLanguage::Forget() {
    if (eng::Engine::exists()) eng::Engine::current().service<LanguageCache>().language.reset();
}

}  // namespace tt
