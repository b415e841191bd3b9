#include "app/AppSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/LoadFailureScreen.h"
#include "app/PromoDemoServer.h"
#include "app/ReasonCapture.h"
#include "app/SceneSwitchLog.h"
#include "app/ScreenObjects.h"
#include "app/ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/FrameLogPrinter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlaceholderAdvertView.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/clothes/authoring/AuthoringSession.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/SplashAdsSetting.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/tools/scene/AuthoringOutlines.h"

namespace app {
namespace {

constexpr double kPlayerAdvertSeconds = 5.0;
constexpr double kHeadlessAdvertSeconds = 1.5;

// A script that never ends stops here (thirty minutes of frames at 60 per second): well past the
// whole headless tour, which runs about ten minutes of game time and grows with each leg.
constexpr long kScriptFrameCap = 30L * 60 * 60;

std::string safeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        out += ok ? c : '_';
    }
    while (!out.empty() && out.front() == '.') out.erase(out.begin());
    if (out.empty()) out = "screenshot";
    if (out.size() < 4 || out.compare(out.size() - 4, 4, ".png") != 0) out += ".png";
    return out;
}

}  // namespace

AppSession::AppSession(Options options, std::unique_ptr<eng::Clock> clock) : options_(std::move(options)) {
    // The app switches the engine's own printing off when it starts; --log asks for every line
    // anyway, so it prints through a printer of its own (stamped with frame and game time), which
    // that switch does not silence.
    eng::Log::setEnabled(false);
    if (options_.seed) eng::Random::seed(*options_.seed);
    if (!options_.dataDir.empty()) eng::DataPaths::setDataDir(options_.dataDir);
    if (!options_.language.empty())
        eng::PlatformInfo::setLanguageOverride(eng::PlatformInfo::parseLanguage(options_.language));
    eng::PlatformInfo::setActAsPhone(options_.actAsPhone);
    // A headless run has nobody to look at a browser or a store: links are only logged.
    eng::UrlOpener::setSystemOpener(!options_.headless);
    eng::PlatformInfo::setLocalTime(options_.localTime);
    eng::Screen::setSize(options_.width, options_.height);
    engine_ = std::make_unique<eng::Engine>(std::move(clock));
    // First of the engine's services, so it is the last to go and hears the others' last lines.
    if (options_.log) engine_->service<eng::FrameLogPrinter>();
    eng::SceneFiles::install(engine_->scenes());
    engine_->service<eng::RenderSystem>();
    // Adverts show as the stand-in's placeholder; with nobody watching a headless run, each
    // closes by itself once its countdown ends. The advert service comes first, so that the view
    // goes down before the SDK it shows.
    eng::AdvertSdk& adverts = engine_->service<tt::AdvertService>().sdk();
    engine_->service<eng::PlaceholderAdvertView>().attach(
        adverts, options_.headless ? kHeadlessAdvertSeconds : kPlayerAdvertSeconds, options_.headless);
    engine_->service<eng::PlaceholderAdvertView>().setChinese(tt::DontDestory::Iszh());
    if (options_.splashAds) engine_->service<tt::SplashAdsSetting>().TurnOnForThisRun();
    // With no advert of a format filled, the app's own fallbacks (the built-in advert) show.
    const std::pair<const char*, eng::AdFormat> formats[] = {
        {"interstitial", eng::AdFormat::Interstitial},
        {"rewarded", eng::AdFormat::Rewarded},
        {"rewarded-interstitial", eng::AdFormat::RewardedInterstitial},
        {"banner", eng::AdFormat::Banner}};
    for (const std::string& name : options_.noFill) {
        for (const auto& [formatName, format] : formats) {
            if (name != "all" && name != formatName) continue;
            eng::AdOutcome none;
            none.fill = false;
            adverts.setDefaultOutcome(format, none);
        }
    }
}

AppSession::~AppSession() {
    script_.reset();
    promoServer_.reset();
    switchLog_.reset();
    engine_.reset();
}

std::string AppSession::defaultScene() {
    std::error_code ec;
    return std::filesystem::is_regular_file(eng::Resources::contentRoot() / "scenes" / "Start.scene.json", ec)
               ? "Start"
               : "Main";
}

bool AppSession::start(std::string& error) {
    if (options_.promoDemo) {
        promoServer_ = std::make_unique<PromoDemoServer>(eng::Resources::contentRoot() / "Promo");
        if (!promoServer_->start(options_.promoPort.value_or(PromoDemoServer::kDefaultPort), error))
            return false;
        tt::PromoHosts::SetDemoServer(promoServer_->baseUrl());
    }
    // The script first: it may name the record a fresh data folder starts from, which the first
    // scene reads as it wakes.
    if (!options_.script.empty()) {
        script_ = std::make_unique<ScriptRunner>();
        ReasonCapture reason;
        if (!script_->load(options_.script)) {
            error = "the script '" + options_.script + "' could not be loaded: " + reason.text();
            return false;
        }
        script_->setScreenshotHandler([this](const std::string& name) { pendingShots_.push_back(name); });
        if (script_->startRecord() == ScriptRunner::StartRecord::TutorialDone)
            tt::SaveReadInfo::SeedTutorialDone();
    }
    if (!options_.author.empty()) {
        if (!startAuthoring(error)) return false;
    } else {
        const std::string scene = options_.scene.empty() ? defaultScene() : options_.scene;
        if (!engine_->scenes().sceneExists(scene)) {
            error =
                "there is no scene '" + scene + "' in " + (eng::Resources::contentRoot() / "scenes").string();
            return false;
        }
        if (!engine_->scenes().loadSceneNow(scene)) {
            const auto failure = engine_->scenes().takeLoadFailure();
            fail(scene, failure ? failure->reason : "unknown reason");
            return true;
        }
    }
    if (options_.log) switchLog_ = std::make_unique<SceneSwitchLog>();
    return true;
}

bool AppSession::startAuthoring(std::string& error) {
    const std::filesystem::path out = options_.authorOut.empty() ? eng::DataPaths::dataDir() / "authoring"
                                                                 : std::filesystem::path(options_.authorOut);
    // On before the file loads, so its tools find the mode when they wake.
    engine_->service<tt::AuthoringSession>().Enable(out);
    engine_->service<tt::AuthoringSession>().SetSourceFile(options_.author);
    std::string why;
    if (!eng::SceneFiles::loadFileNow(engine_->scenes(), options_.author, why)) {
        error = "the authoring file '" + options_.author + "' cannot be loaded: " + why;
        return false;
    }
    tt::AuthoringOutlines::Create();
    eng::Log::info("authoring: '" + options_.author + "' loaded; outputs go to " + out.string());
    return true;
}

void AppSession::endRun() {
    if (ended_) return;
    ended_ = true;
    auto* authoring = engine_->findService<tt::AuthoringSession>();
    if (!authoring || !authoring->Enabled() || !failure_.empty()) return;
    if (authoring->WriteOutputs()) return;
    ++failures_;
    problems_.push_back("the authoring outputs could not all be written into '" +
                        authoring->OutDir().string() + "' (see the log)");
}

void AppSession::fail(const std::string& scene, const std::string& reason) {
    if (!failure_.empty()) return;
    failure_ = "the scene '" + scene + "' cannot be loaded: " + reason;
    failedAtFrame_ = frames_;
    ++failures_;
    eng::Log::error(failure_);
    std::fprintf(stderr, "toytower: %s\n", failure_.c_str());
    script_.reset();  // its steps aim at a game that is not there
    LoadFailureScreen::show(*engine_, reason);
}

void AppSession::frame(const std::function<eng::Image()>& capture) {
    if (promoServer_) promoServer_->flushLog();
    if (script_) script_->update(*engine_);
    engine_->step();
    ++frames_;
    if (auto failure = engine_->scenes().takeLoadFailure()) fail(failure->scene, failure->reason);
    if (pendingShots_.empty()) return;
    const eng::Image picture = capture();
    for (const std::string& name : pendingShots_) writeScreenshot(name, picture);
    pendingShots_.clear();
}

bool AppSession::writeScreenshot(const std::string& name, const eng::Image& image) {
    if (options_.screenshots.empty()) {
        eng::Log::info("screenshot '" + name + "' skipped: no --screenshots folder");
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(options_.screenshots) / safeFileName(name);
    if (!eng::Png::save(image, file)) {
        ++failures_;
        problems_.push_back("the screenshot '" + file.string() + "' could not be written");
        eng::Log::error("screenshot: cannot write '" + file.string() + "'");
        return false;
    }
    eng::Log::info("screenshot: " + file.string());
    writeObjects(file);
    return true;
}

void AppSession::writeObjects(const std::filesystem::path& picture) {
    std::filesystem::path file = picture;
    file.replace_extension(".objects.json");
    const auto entries = ScreenObjects::collect(*engine_, eng::Screen::height());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ScreenObjects::toJson(entries, eng::Screen::width(), eng::Screen::height()).dump(1) << "\n";
    if (!out.flush()) eng::Log::error("screenshot: cannot write '" + file.string() + "'");
}

int AppSession::finish() {
    std::vector<std::string> steps = script_ ? script_->failures() : std::vector<std::string>{};
    if (!steps.empty()) {
        std::fprintf(stderr, "toytower: %zu script step%s could not run:\n", steps.size(),
                     steps.size() == 1 ? "" : "s");
        for (const std::string& line : steps) std::fprintf(stderr, "  %s\n", line.c_str());
    }
    for (const std::string& line : problems_) std::fprintf(stderr, "toytower: %s\n", line.c_str());
    return steps.empty() && failures_ == 0 ? 0 : 1;
}

bool AppSession::finished() const {
    if (engine_->exitRequested() || engine_->hasQuit()) return true;
    // Headless, the run ends once the message has been drawn; the player shows it until closed.
    if (!failure_.empty() && options_.headless) return frames_ > failedAtFrame_;
    if (options_.frames && frames_ >= *options_.frames) return true;
    if (options_.seconds && engine_->time().time() >= *options_.seconds) return true;
    if (script_ && !options_.frames && !options_.seconds) {
        if (script_->finished() && pendingShots_.empty()) return true;
        if (frames_ >= kScriptFrameCap) {
            eng::Log::warning("script: stopped after " + std::to_string(frames_) +
                              " frames without finishing");
            return true;
        }
    }
    return false;
}

}  // namespace app
