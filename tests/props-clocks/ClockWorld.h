#pragma once
// An engine for the clock tests: the local time fixed (running on with the stepped clock, 20
// frames a second), the app's language chosen, and every sound effect started recorded with the
// game time it started at. By default the content folder is an empty one whose "time" clips the
// test adds itself (silent, of a chosen length); `shippedContent` keeps the shipped clips.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/LocalTime.h"
#include "engine/testing/TestWorld.h"

namespace clocktest {

struct HeardSound {
    std::string name;
    double at;
};

class ClockWorld {
public:
    static constexpr double kStep = 0.05;

    ClockWorld(bool chinese, int hour, int minute, int second = 0, bool shippedContent = false);
    ~ClockWorld();

    eng::TestWorld& world() { return world_; }
    void step(int frames = 1) { world_.step(frames); }
    void stepSeconds(double s) { world_.stepSeconds(s); }

    static eng::LocalTime at(int hour, int minute, int second = 0, int day = 4);
    // A silent clip of `seconds` under "time/" + name.
    static void addClip(const std::string& name, double seconds);
    // Silent clips for every word in both languages, each `seconds` long.
    static void addAllClips(double seconds);
    // The recorded sounds' names, in order.
    std::vector<std::string> names() const;

    std::vector<HeardSound> sounds;

private:
    std::filesystem::path dir_;
    std::filesystem::path oldRoot_;
    eng::TestWorld world_;
};

}  // namespace clocktest
