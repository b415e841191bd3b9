#pragma once
// The talking clocks' voice clips: every clip of the resource folder "time", loaded once per
// engine by the first talking clock to start and kept for the rest of the run, by clip name.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace tt {

class TimeClipTable final : public eng::EngineService {
public:
    static constexpr const char* kFolder = "time";

    explicit TimeClipTable(eng::Engine&) {}
    static TimeClipTable& get() { return eng::Engine::current().service<TimeClipTable>(); }

    // Loads the folder the first time; later calls do nothing.
    void LoadOnce();
    bool loaded() const { return loaded_; }
    // How many times the folder was read (once per engine).
    int loads() const { return loads_; }
    const std::map<std::string, std::shared_ptr<eng::AudioClip>>& audioClips() const { return audioClips_; }

private:
    bool loaded_ = false;
    int loads_ = 0;
    std::map<std::string, std::shared_ptr<eng::AudioClip>> audioClips_;
};

}  // namespace tt
