/*
 * Gives one test a running engine whose process-wide settings (data folder, platform, language,
 * package id, link opener) are changed for its lifetime and put back at the end. Since those
 * settings are shared, two worlds must not overlap: the first destroyed would reset them under the
 * other. A test loads a scene, sends touches or keys through the scripted input with a frame
 * stepped after each change, then reads what arrived in `links`.
 */
#include "LinksWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/UiAlertPresenter.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/native/NativeBridge.h"
#include "game/framework/shell/DontDestory.h"
#include "support/FreshDir.h"

namespace linkstest {

// The non-throwing parse turns a missing or broken file into a non-object, replaced here by an
// empty object, so `changes` still applies. Top-level keys are replaced whole: {"webHost": ""}
// blanks that one and keeps the rest.
nlohmann::json LinksWorld::settingsWith(const nlohmann::json& changes) {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/Resources/Config/MyID.json");
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) settings = nlohmann::json::object();
    if (changes.is_object()) settings.update(changes);
    return settings;
}

LinksWorld::LinksWorld(WorldOptions options)
    : dir_(options.dataDir.empty() ? testsupport::freshDir("tt-links") : options.dataDir),
      ownDir_(options.dataDir.empty()),
      world_(kStep, options.appStartup) {
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir_);
    eng::PlatformInfo::setActAsPhone(options.phone);
    eng::PlatformInfo::setLanguageOverride(options.language);
    eng::PlatformInfo::setPackageId(options.packageId);
    tt::DontDestory::ForgetLanguage();
    if (!options.settings.is_null())
        eng::Resources::add<eng::TextAsset>(
            "Config/MyID", std::make_shared<eng::TextAsset>(settingsWith(options.settings).dump()));
    eng::UrlOpener::setBackend([this](const std::string& url) {
        links.push_back(url);
        return true;
    });
}

LinksWorld::~LinksWorld() {
    // The backend lambda holds `this`, so it must be dropped before the members are destroyed.
    eng::UrlOpener::setBackend({});
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    eng::PlatformInfo::setPackageId("com.toytower.app");
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    if (ownDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

// At least one frame is stepped, and the limit is real time, not game time. The condition is
// tested before the clock, so one that turns true in the last frame still counts.
bool LinksWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void LinksWorld::load(nlohmann::json objects, bool withCamera) {
    if (withCamera)
        objects.push_back({{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    world_.loadScene("Links", {{"objects", objects}});
    step();
}

bool LinksWorld::tap(const std::string& path) {
    const auto point = eng::InputScript::screenPointOf(engine(), path);
    if (!point) return false;
    tapAt(*point);
    return true;
}

// Down and up get a frame each so that the game can see both; a tap thus takes 2 x 1/40 = 0.05 s
// of game time.
void LinksWorld::tapAt(eng::Vector2 screen) {
    eng::ScriptedInput& in = engine().service<eng::Input>().scripted();
    in.touchDown(0, screen);
    step();
    in.touchUp(0, screen);
    step();
}

void LinksWorld::press(eng::Key key) {
    eng::ScriptedInput& in = engine().service<eng::Input>().scripted();
    in.keyDown(key);
    step();
    in.keyUp(key);
    step();
}

eng::UiAlertPresenter* LinksWorld::alerts() {
    auto presenter =
        std::dynamic_pointer_cast<eng::UiAlertPresenter>(tt::NativeBridge::Get().alertPresenter());
    // EXPECT lets the test run on, so the caller can receive null here. The raw pointer does not
    // keep the presenter alive.
    EXPECT_TRUE(presenter) << "the native bridge draws its dialogs as UI";
    return presenter.get();
}

std::shared_ptr<RecordingPresenter> LinksWorld::recordDialogs(int button) {
    auto presenter = std::make_shared<RecordingPresenter>(button);
    tt::NativeBridge::Get().setAlertPresenter(presenter);
    return presenter;
}

}  // namespace linkstest
