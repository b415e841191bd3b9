/*
 * Speaks the local time as a chain of voice clips when the clock is clicked. start preloads the
 * clip table and wires the click and the scene-switch event. A click starts one task, which gets
 * the word list from SpeakTime, turns each word into a path and waits out each clip before the
 * next. isFinished is the gate: the task clears it, and its normal end, a disable or a scene
 * switch sets it again.
 */
#include "game/furniture/activities/TellingTime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/furniture/activities/TimeClipTable.h"

namespace tt {

namespace {
eng::ComponentRegistration<TellingTime> registration("TellingTime");
}

void TellingTime::reflect(eng::FieldTable<TellingTime>& t) {
    reflectCollButton(t);
}

void TellingTime::start() {
    TimeClipTable::get().LoadOnce();
    subscriptions_ +=
        MyEvent::Instance()->startLoadingScene.subscribe(this, [this] { OnStartLoadingScene(); });
    clickListener_ = OnMouseClick.addListener([this] { TellTime(); });
    wired_ = true;
}

void TellingTime::onDisable() {
    // The speech task dies with the clock's activity; without this the clock would stay busy for
    // good after being hidden mid-speech.
    stopTask(speaking_);
    isFinished = true;
}

void TellingTime::onDestroy() {
    subscriptions_.clear();
    // If start has not run, clickListener_ still holds its default 0, which stands for no listener
    // of this clock; wired_ tells the two cases apart.
    if (wired_) OnMouseClick.removeListener(clickListener_);
}

void TellingTime::TellTime() {
    if (!isFinished) return;
    speaking_ = startTask("TellTime_Ienumer", TellTime_Ienumer());
}

// A stopped task does not reach its own last line, so the flag is set here; otherwise later clicks
// would be ignored.
void TellingTime::OnStartLoadingScene() {
    isFinished = true;
    stopTask(speaking_);
}

eng::Task TellingTime::TellTime_Ienumer() {
    isFinished = false;
    // The time is read once, so a minute that turns over during the speech does not mix two times.
    const eng::LocalTime now = eng::PlatformInfo::localTime();
    const bool iszh = DontDestory::Iszh();
    for (const std::string& word : SpeakTime(now.hour, now.minute, iszh)) {
        const std::string path = ClipPath(word, iszh);
        std::shared_ptr<eng::AudioClip> clip = eng::Resources::load<eng::AudioClip>(path);
        if (!clip) {
            eng::Log::warning("TellingTime: no clip '" + path + "'; the word is skipped");
            continue;
        }
        eng::Log::info("TellingTime: " + path);
        AudioManager::Instance()->PlaySound(clip, true, false);
        // Without this wait the loop would start all the words at once.
        co_await eng::waitForSeconds(clip->lengthSeconds());
    }
    isFinished = true;
}

std::string TellingTime::ClipPath(const std::string& word, bool iszh) {
    return std::string(TimeClipTable::kFolder) + (iszh ? "/sd_" : "/en_sd_") + word;
}

// Negative numbers count as 0 and only the last two digits are kept, so 135 reads as 35. Chinese
// builds tens from digits: 35 gives "3", "10", "5" and 20 gives "2", "10". English has a word for
// each ten: 45 gives "40", "5".
std::vector<std::string> TellingTime::GetSayNumber(bool iszh, int number) {
    if (number < 0) number = 0;
    number %= 100;
    if (iszh) {
        if (number == 0) return {"24"};
        if (number <= 10) return {std::to_string(number)};
        if (number < 20) return {"10", std::to_string(number - 10)};
        std::vector<std::string> words{std::to_string(number / 10), "10"};
        if (number % 10 != 0) words.push_back(std::to_string(number % 10));
        return words;
    }
    if (number <= 20) return {std::to_string(number)};
    std::vector<std::string> words{std::to_string(number / 10 * 10)};
    if (number % 10 != 0) words.push_back(std::to_string(number % 10));
    return words;
}

// Chinese 14:35 gives "time", "10", "4", "dian", "3", "10", "5", "fen".
std::vector<std::string> TellingTime::SpeakTime(int hour, int minute, bool iszh) {
    std::vector<std::string> words;
    auto append = [&words](const std::vector<std::string>& more) {
        words.insert(words.end(), more.begin(), more.end());
    };
    if (iszh) {
        words.push_back("time");
        append(GetSayNumber(true, hour));
        words.push_back("dian");
        // A full hour is "<hour> dian": the number rule would read minute 0 as "24".
        if (minute != 0) {
            append(GetSayNumber(true, minute));
            words.push_back("fen");
        }
        return words;
    }
    words.push_back("now");
    // Hour 13 becomes 1 and hour 0 becomes 12, while "am" or "pm" comes from the unconverted hour:
    // 0:30 gives "now", "12", "30", "am".
    append(GetSayNumber(false, hour > 12 ? hour - 12 : hour == 0 ? 12 : hour));
    append(GetSayNumber(false, minute));
    words.push_back(hour <= 11 ? "am" : "pm");
    return words;
}

}  // namespace tt
