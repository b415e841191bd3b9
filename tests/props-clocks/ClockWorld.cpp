/*
 * Builds an engine with a chosen local time, language and content folder, and swaps in an audio
 * output that notes each sound effect with its game time and plays nothing. These settings are
 * reached through static calls and not held by the world, so the destructor puts them back for the
 * next test.
 */
#include "ClockWorld.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "support/FreshDir.h"

namespace clocktest {

namespace {

class RecordingOutput final : public eng::AudioOutput {
public:
    // Keeps a reference, so the list must outlive this output. ClockWorld declares `sounds` before
    // `world_`, which means it is destroyed after the engine.
    explicit RecordingOutput(std::vector<HeardSound>& heard) : heard_(heard) {}
    int start(const std::shared_ptr<eng::AudioClip>& clip, bool, float, double, bool music) override {
        if (!music)
            heard_.push_back({clip ? clip->name() : std::string("?"), eng::Engine::current().time().time()});
        // Music gets a number too, though it is not recorded.
        return next_++;
    }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool audible() const override { return false; }

private:
    std::vector<HeardSound>& heard_;
    int next_ = 1;
};

}  // namespace

eng::LocalTime ClockWorld::at(int hour, int minute, int second, int day) {
    eng::LocalTime t;
    t.year = 2026;
    t.month = 6;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return eng::LocalTime::fromSeconds(t.toSeconds());
}

// The old content root is read here, before the body can change it, so that the destructor can
// restore it.
ClockWorld::ClockWorld(bool chinese, int hour, int minute, int second, bool shippedContent)
    : dir_(testsupport::freshDir("tt-clocks")), oldRoot_(eng::Resources::contentRoot()), world_(kStep) {
    eng::DataPaths::setDataDir(dir_ / "data");
    if (!shippedContent) {
        std::filesystem::create_directories(dir_ / "content" / "Resources" / "time");
        eng::Resources::setContentRoot(dir_ / "content");
    }
    eng::PlatformInfo::setLanguageOverride(chinese ? eng::SystemLanguage::ChineseSimplified
                                                   : eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    eng::PlatformInfo::setLocalTime(at(hour, minute, second));
    eng::Audio::get().setOutput(std::make_unique<RecordingOutput>(sounds));
}

ClockWorld::~ClockWorld() {
    eng::PlatformInfo::setLocalTime(std::nullopt);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::Resources::setContentRoot(oldRoot_);
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Only the key has the "time/" prefix. The clip's own name lacks it, so a recorded sound reads
// "en_sd_now".
void ClockWorld::addClip(const std::string& name, double seconds) {
    eng::Resources::add<eng::AudioClip>("time/" + name, eng::AudioClip::silent(seconds, name));
}

void ClockWorld::addAllClips(double seconds) {
    // This makes 4 + 10 = 14 Chinese clips and 6 + 21 = 27 English ones, the same totals the test
    // of the shipped clips expects.
    for (const char* w : {"time", "dian", "fen", "24"}) addClip(std::string("sd_") + w, seconds);
    for (int n = 1; n <= 10; ++n) addClip("sd_" + std::to_string(n), seconds);
    for (const char* w : {"now", "am", "pm", "30", "40", "50"}) addClip(std::string("en_sd_") + w, seconds);
    for (int n = 0; n <= 20; ++n) addClip("en_sd_" + std::to_string(n), seconds);
}

std::vector<std::string> ClockWorld::names() const {
    std::vector<std::string> out;
    for (const HeardSound& s : sounds) out.push_back(s.name);
    return out;
}

}  // namespace clocktest
