#pragma once
// What the program shows when a scene it needs cannot be loaded at all: in place of every loaded
// scene, a plain screen saying in the player's language that the game cannot start, with the
// reason in small print underneath, so that a window never stays one colour without a word.
#include <string>

#include "engine/core/Engine.h"

namespace app {

class LoadFailureScreen {
public:
    static constexpr const char* kSceneName = "LoadFailed";

    // Replaces the loaded scenes (kept objects stay) with the message screen.
    static void show(eng::Engine& engine, const std::string& reason);
    // The message in the language of the platform: Chinese for the Chinese variants, else English.
    static std::string message();
};

}  // namespace app
