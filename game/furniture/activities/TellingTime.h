#pragma once
// The talking clock: a tap speaks the local time from the voice clips of "time", one word after
// the other (Chinese as a 24-hour reading, English as a 12-hour reading with "am" or "pm"). A tap
// while it speaks is ignored; a scene switch, or the clock going inactive, ends the speech, and
// the next tap starts again from the first word. The clock carries its own collider.
#include <string>
#include <vector>

#include <cstdint>
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class TellingTime final : public MyCollButton {
public:
    bool isFinished = true;

    // Wires the click and the scene switch; adds no collider (the clock brings its own).
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void TellTime();
    void OnStartLoadingScene();

    // The words to speak, in order: clip names without the "sd_"/"en_sd_" prefix.
    static std::vector<std::string> SpeakTime(int hour, int minute, bool iszh);
    static std::vector<std::string> GetSayNumber(bool iszh, int number);
    // The resource path of a word's clip ("time/sd_10", "time/en_sd_now").
    static std::string ClipPath(const std::string& word, bool iszh);

    static void reflect(eng::FieldTable<TellingTime>& t);

private:
    eng::Task TellTime_Ienumer();
    eng::TaskHandle speaking_;
    eng::SubscriptionBag subscriptions_;
    std::uint64_t clickListener_ = 0;
    bool wired_ = false;
};

}  // namespace tt
