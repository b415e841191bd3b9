/*
 * Asks the store for the app's published version and keeps it in the save record. The look-up task
 * builds the address, waits over frames for the answer, picks the version text out of it and has
 * SaveReadInfo write the whole record. A failed request or an answer without a usable version
 * leaves the record as it was.
 */
#include "game/framework/save/MyVersionChecker.h"

#include <cstdio>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/Web.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/save/SaveReadInfo.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyVersionChecker> registration("MyVersionChecker");

constexpr std::size_t kMaxVersionLength = 64;
constexpr std::size_t kMaxAnswerBytes = 1u << 20;
}  // namespace

void MyVersionChecker::CheckVersion() {
    eng::destroy(gameObject());
}

std::optional<std::string> MyVersionChecker::VersionFromAnswer(std::string_view answer) {
    // The quotes belong to the key, so "minimumVersion" does not match. Only the first match is
    // tried: "version" : "1.4.2" gives 1.4.2.
    const std::string_view key = "\"version\"";
    const auto at = answer.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t i = at + key.size();
    while (i < answer.size() &&
           (answer[i] == ' ' || answer[i] == '\t' || answer[i] == '\n' || answer[i] == '\r'))
        ++i;
    if (i >= answer.size() || answer[i] != ':') return std::nullopt;
    ++i;
    while (i < answer.size() &&
           (answer[i] == ' ' || answer[i] == '\t' || answer[i] == '\n' || answer[i] == '\r'))
        ++i;
    if (i >= answer.size() || answer[i] != '"') return std::nullopt;
    const auto end = answer.find('"', i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = answer.substr(i + 1, end - i - 1);
    if (value.empty() || value.size() > kMaxVersionLength) return std::nullopt;
    // Unsigned, because bytes from 0x80 up would be negative in a signed char and fail the test as
    // control characters.
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    return std::string(value);
}

std::string MyVersionChecker::LookupAddress(std::string_view platformId) const {
    std::string escaped;
    for (unsigned char c : platformId) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the ending zero: a space becomes %20.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            escaped += buffer;
        }
    }
    return lookupUrl + "?id=" + escaped;
}

eng::Task MyVersionChecker::StoreVersionLookup() {
    // The checker may be destroyed during the wait, so afterwards it is reached only through this
    // handle.
    eng::Handle<MyVersionChecker> self(this);
    // Shared by the callback and this task, so the slot lives until both have let go of it.
    auto answer = std::make_shared<std::optional<eng::WebResult>>();
    eng::WebOptions options;
    options.maxBytes = kMaxAnswerBytes;
    eng::Web::get().getText(
        LookupAddress(MyConst::MyGameId().platformID), [answer](const eng::WebResult& r) { *answer = r; },
        options);
    co_await eng::waitUntil([answer] { return answer->has_value(); });
    const eng::WebResult& result = **answer;
    if (!result.ok()) {
        eng::Log::warning("store version look-up failed: " + result.message);
    } else if (auto version = VersionFromAnswer(result.body)) {
        SaveReadInfo* save = SaveReadInfo::Instance();
        save->DataInfo().storeVersion_ios = *version;
        save->CreateJson();
    }
    if (MyVersionChecker* checker = self.get()) eng::destroy(checker->gameObject());
}

}  // namespace tt
