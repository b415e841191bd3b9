#pragma once
// Test world for the rating prompt, the exit panel and the store links: a fixed-step engine with
// its own data folder, the language and platform a test asks for (restored afterwards), every
// link the app opens recorded instead of opened, and ways to tap objects by path and press keys
// as a script does. The native bridge keeps the app's own dialog, drawn as UI.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/platform/AlertPresenter.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"

namespace eng {
class UiAlertPresenter;
}

namespace linkstest {

using namespace std::chrono_literals;

struct WorldOptions {
    bool phone = false;
    eng::SystemLanguage language = eng::SystemLanguage::English;
    std::string packageId = "com.toytower.app";
    // Replaces keys of the shipped identifier settings (null: the shipped file as it is).
    nlohmann::json settings = nullptr;
    // The app's start-up hooks (the save record, the native clients), as the player runs them.
    bool appStartup = false;
    // A data folder to use (and keep); a fresh one otherwise.
    std::filesystem::path dataDir = {};
};

// Answers every dialog with a fixed button index (or never, with -1), recording what was asked.
class RecordingPresenter : public eng::AlertPresenter {
public:
    explicit RecordingPresenter(int button = -1) : button_(button) {}
    void present(const eng::AlertRequest& request, std::function<void(int)> answer) override {
        requests.push_back(request);
        if (button_ >= 0) answer(button_);
    }
    std::vector<eng::AlertRequest> requests;

private:
    int button_;
};

class LinksWorld {
public:
    static constexpr double kStep = 1.0 / 40.0;

    explicit LinksWorld(WorldOptions options = {});
    ~LinksWorld();
    LinksWorld(const LinksWorld&) = delete;
    LinksWorld& operator=(const LinksWorld&) = delete;

    eng::TestWorld& world() { return world_; }
    eng::Engine& engine() { return world_.engine(); }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    void step(int frames = 1) { world_.step(frames); }
    void stepSeconds(double seconds) { world_.stepSeconds(seconds); }
    // Steps frames (letting the native stand-ins' thread run between them) until `condition`
    // holds; false when it still does not after `limit`.
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms);

    // Loads a scene of these objects (with an orthographic main camera of size 5 at z -10 added
    // unless `withCamera` is false) and runs its first frame.
    void load(nlohmann::json objects, bool withCamera = true);
    // Taps an object by path as a script does: down for one frame, up on the next. False when it
    // cannot be aimed at.
    bool tap(const std::string& path);
    void tapAt(eng::Vector2 screen);
    void press(eng::Key key);

    // The dialog the native bridge draws (nullptr, failing the test, when it draws another).
    eng::UiAlertPresenter* alerts();
    // Puts a recording presenter in its place.
    std::shared_ptr<RecordingPresenter> recordDialogs(int button = -1);

    std::filesystem::path dataDir() const { return dir_; }

    // Every link the app handed to the opener, in order.
    std::vector<std::string> links;

    // The shipped identifier settings with `changes` applied.
    static nlohmann::json settingsWith(const nlohmann::json& changes);

private:
    std::filesystem::path dir_;
    bool ownDir_ = true;
    eng::TestWorld world_;
};

}  // namespace linkstest
