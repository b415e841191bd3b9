#pragma once
// The client of the partner's promotion feed, which nothing in the game starts: DoInit asks the
// feed (its host a setting, shipped empty: then nothing is asked), and a sound answer makes the
// app list (GetMoreApps) and the loading promotion (GetLoadingPromo) ready. The answer is not
// trusted: it has its own time-out and a 1 MB cap, and every entry that would become a bad path,
// link or address is skipped with a log line. Nothing here opens a link. One per engine.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/services/WebRequest.h"
#include "game/promo/crosspromo/PromoJsonData.h"

namespace tt {

class PromoIconManager final : public eng::EngineService {
public:
    static constexpr const char* kPath = "/bcp/getKelvoInfo?ver=2&app_id={0}&platform={1}&cache={2}";
    static constexpr std::size_t kMaxAnswerBytes = 1u << 20;

    explicit PromoIconManager(eng::Engine&) {}
    static PromoIconManager& Instance();

    // The request's address, or empty (logged) when no feed host is set.
    static std::string ServerUrl();
    void DoInit();
    bool Ready() const { return ready; }
    bool Busy() const { return request_.has_value(); }
    // Parses a feed answer; false (one log line) when it is not a feed. A second sound answer
    // after the first is ignored.
    bool Parse(const std::string& body);
    std::vector<std::optional<PromoItemData>> GetLoadingPromo() const;
    const std::vector<PromoItemData>& GetMoreApps() const { return jsonData.games; }
    void LogEvent(const std::string& eventName) const;

    std::function<void(const std::string&)> AnalyticsListener;
    eng::Event<> OnReady;
    PromoJsonData jsonData;

private:
    std::optional<eng::WebRequest> request_;
    bool ready = false;
};

}  // namespace tt
