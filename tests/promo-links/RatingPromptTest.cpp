// The rate-the-app prompt: its texts by language and their order, what each answer of the native
// dialog opens, the stand-in dialog's values, and the prompt shown once per installation by the
// scene globals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "LinksWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaClassStandIn.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/UiAlertPresenter.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/framework/native/MyAlert.h"
#include "game/framework/native/NativeBridge.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/save/SaveStartup.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/GetHighPraise.h"
#include "support/FreshDir.h"

using namespace tt;
using linkstest::LinksWorld;
using linkstest::WorldOptions;

namespace {

const std::string kAndroidReview = "market://details?id=com.toytower.app&showAllReviews=true";

// The alert plugin as another phone's would be: it reports a fixed value for any dialog.
class AnsweringPlugin final : public eng::JavaClassStandIn {
public:
    AnsweringPlugin(eng::JavaBridge& bridge, int value)
        : eng::JavaClassStandIn(MyAlert::pluginName), bridge_(bridge), value_(value) {}
    eng::JavaValue callStatic(const std::string& method, const eng::JavaArgs& args) override {
        if (method == "getInstance") return eng::JavaObject(std::make_shared<Instance>(*this));
        return eng::JavaClassStandIn::callStatic(method, args);
    }
    void setStatic(const std::string&, const eng::JavaValue&) override {}

private:
    class Instance final : public eng::JavaInstance {
    public:
        explicit Instance(AnsweringPlugin& owner) : eng::JavaInstance(MyAlert::pluginName), owner_(owner) {}
        eng::JavaValue call(const std::string& method, const eng::JavaArgs& args) override {
            if (method != "showAlertView") noSuchMethod(method, args);
            owner_.bridge_.callProxy(eng::javaArg<std::shared_ptr<eng::JavaProxy>>(args, 1), "onButtonTapped",
                                     {owner_.value_});
            return {};
        }

    private:
        AnsweringPlugin& owner_;
    };
    eng::JavaBridge& bridge_;
    int value_;
};

TEST(RatingPrompt, TextsFollowTheLanguageAndComeAsTitleMessageLaterRate) {
    struct Case {
        eng::SystemLanguage language;
        std::vector<std::string> strings;
    };
    const std::vector<std::string> simplified{
        "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
        "稍后提醒", "给好评"};
    const std::vector<std::string> traditional{
        "請給個好評吧", "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝",
        "稍後提醒", "給好評"};
    const std::vector<std::string> other{
        "Rate this game", "Rate this game please! We appreciate your comments as they means a lot to us!",
        "Remind Me Later", "Rate it Now"};
    const Case cases[] = {{eng::SystemLanguage::Chinese, simplified},
                          {eng::SystemLanguage::ChineseSimplified, simplified},
                          {eng::SystemLanguage::ChineseTraditional, traditional},
                          {eng::SystemLanguage::English, other},
                          {eng::SystemLanguage::Other, other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::PlatformInfo::languageName(c.language)));
        LinksWorld w({.phone = true, .language = c.language});
        auto dialogs = w.recordDialogs();
        std::vector<std::string> order;
        const int sink = eng::Log::addSink([&](eng::LogLevel, std::string_view line) {
            if (line == "求好评" || line.rfind("Button tapped", 0) == 0) order.emplace_back(line);
        });
        GetHighPraise::HighPraise();
        ASSERT_TRUE(w.stepUntil([&] { return !dialogs->requests.empty(); }));
        eng::Log::removeSink(sink);
        EXPECT_EQ(order, std::vector<std::string>{"求好评"}) << "the line comes first; nothing is answered";
        const eng::AlertRequest& asked = dialogs->requests[0];
        std::vector<std::string> strings{asked.title, asked.message};
        strings.insert(strings.end(), asked.buttons.begin(), asked.buttons.end());
        EXPECT_EQ(strings, c.strings);
        EXPECT_TRUE(w.links.empty());
    }
}

// The dialog's answer decides: the Android store's review page for its rate button (-2), the iOS
// store's for 1, nothing for any other value; without an iOS app id no half link is opened.
TEST(RatingPrompt, EachAnswerOpensItsStoreOrNothing) {
    struct Case {
        int value;
        std::string platformID;
        std::vector<std::string> links;
        const char* logged;
    };
    const Case cases[] = {
        {-2, "1234567890", {kAndroidReview}, nullptr},
        {1,
         "1234567890",
         {"itms-apps://apps.store.invalid/us/app/id1234567890?mt=8&action=write-review"},
         nullptr},
        {-1, "1234567890", {}, nullptr},
        {0, "1234567890", {}, nullptr},
        {1, "", {}, "'platformID' is empty"},
        {1, "12 34", {}, "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " with id '" + c.platformID + "'");
        LinksWorld w({.phone = true, .settings = {{"platformID", c.platformID}}});
        eng::JavaBridge& bridge = NativeBridge::Get();
        bridge.registerClass(std::make_shared<AnsweringPlugin>(bridge, c.value));
        eng::LogCapture log;
        GetHighPraise::HighPraise();
        ASSERT_TRUE(w.stepUntil([&] { return log.contains("Button tapped: " + std::to_string(c.value)); }));
        w.step(2);
        EXPECT_EQ(w.links, c.links);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

// The stand-in dialog as the player and the headless runner show it: buttons in the order given,
// the second reported as -2, so "Rate it Now" opens the Android review page and the first (-1)
// opens nothing.
TEST(RatingPrompt, TheStandInDialogReportsItsButtonsAsThePhoneDoes) {
    struct Case {
        const char* button;
        const char* value;
        std::vector<std::string> links;
    };
    const Case cases[] = {{"Alert/Button1", "Button tapped: -2", {kAndroidReview}},
                          {"Alert/Button0", "Button tapped: -1", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LinksWorld w({.phone = true});
        eng::LogCapture log;
        GetHighPraise::HighPraise();
        ASSERT_TRUE(w.stepUntil([&] { return w.find("Alert/Button1") != nullptr; }));
        EXPECT_EQ(w.find("Alert/Button0/Text")->getComponent<eng::Text>()->text(), "Remind Me Later");
        EXPECT_EQ(w.find("Alert/Button1/Text")->getComponent<eng::Text>()->text(), "Rate it Now");
        EXPECT_EQ(w.find("Alert/Panel/Title")->getComponent<eng::Text>()->text(), "Rate this game");
        ASSERT_TRUE(w.tap(c.button));
        ASSERT_TRUE(w.stepUntil([&] { return log.contains(c.value); }));
        w.step(2);
        EXPECT_EQ(w.links, c.links);
        EXPECT_FALSE(w.alerts()->showing()) << "the dialog closed with the press";
    }
}

TEST(RatingPrompt, OnTheDesktopNoDialogShows) {
    LinksWorld w;
    eng::LogCapture log;
    GetHighPraise::HighPraise();
    w.step(5);
    EXPECT_TRUE(log.contains("求好评"));
    EXPECT_TRUE(log.contains("AlertView not supported on this platform"));
    EXPECT_EQ(w.find("Alert"), nullptr);
    EXPECT_TRUE(w.links.empty());
}

std::optional<std::string> storedRecord(const std::filesystem::path& dir) {
    return eng::SettingsStore(dir / eng::SettingsStore::kFileName).get("data");
}

// A small "Main": the camera with its masks, the scene globals, the overlay, the lobby and Floor1.
nlohmann::json smallMain() {
    using nlohmann::json;
    auto room = [](const std::string& name, bool active) {
        return json{
            {"name", name},
            {"active", active},
            {"children",
             {{{"name", "Left"}, {"position", {-8, 0, 0}}},
              {{"name", "Right"}, {"position", {8, -3, 0}}},
              {{"name", "CamPath"},
               {"children",
                {{{"name", "P0"}, {"position", {-8, 0, 0}}}, {{"name", "P1"}, {"position", {8, 0, 0}}}}}}}}};
    };
    json objects = json::array();
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}, {{"type", "MoveCam"}}}},
         {"children",
          {{{"name", "LoadingMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "ColliderMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "DarkMask"},
            {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 0}}}, {{"type", "MyGlobalLight"}}}}}}}});
    objects.push_back(
        {{"name", "Global"},
         {"components", {{{"type", "MyGlobal"}, {"sceneObj", {"Loading", "SelectRoom", "Floor1"}}}}}});
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children", {{{"name", "Cp"}}, {{"name", "Normal"}}}}});
    objects.push_back(room("SelectRoom", true));
    objects.push_back(room("Floor1", false));
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

// One launch of a "Main" on the data folder: the lobby, then into Floor1. Returns the
// titles of the dialogs shown on the way, and the lobby entry count as it was in the lobby and as
// the record stores it in Floor1.
struct Launch {
    std::vector<std::string> dialogs;
    int inLobby = 0;
    int stored = 0;
    bool unsupportedLogged = false;
};

Launch launchIntoFloor1(const std::filesystem::path& dir, bool phone) {
    Launch out;
    eng::LogCapture log;
    LinksWorld w({.phone = phone, .appStartup = true, .dataDir = dir});
    w.world().loadScene("Main", smallMain());
    w.stepSeconds(1.0);
    out.inLobby = SaveReadInfo::Instance()->DataInfo().GetInRoom;
    eng::UiAlertPresenter* alerts = w.alerts();
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Floor1, true);
    for (int frame = 0; frame < 160; ++frame) {
        w.step();
        if (alerts && alerts->showing())
            if (auto* title = w.find("Alert/Panel/Title")) {
                const std::string text = title->getComponent<eng::Text>()->text();
                if (std::find(out.dialogs.begin(), out.dialogs.end(), text) == out.dialogs.end())
                    out.dialogs.push_back(text);
            }
    }
    const auto record = nlohmann::json::parse(storedRecord(dir).value_or("{}"), nullptr, false);
    out.stored = record.value("GetInRoom", -1);
    out.unsupportedLogged = log.contains("AlertView not supported on this platform");
    return out;
}

// GetInRoom 1 in the record: this launch's lobby makes it 2, and leaving the lobby then shows the
// prompt and moves it to 3 at once in the record; the next launch counts on without a prompt. On
// the desktop no dialog can show, yet the count moves on all the same: the prompt is lost there.
TEST(RatingPrompt, ShownOncePerInstallationWhenTheLobbyIsLeftAtTwo) {
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const std::filesystem::path dir = testsupport::freshDir("tt-links-once");
        ASSERT_TRUE(eng::SettingsStore(dir / eng::SettingsStore::kFileName)
                        .set("data", R"({"dataVersion": 1, "firstInGame": false, "GetInRoom": 1,
                                         "beginnerLead": false})"));
        const Launch first = launchIntoFloor1(dir, phone);
        EXPECT_EQ(first.inLobby, 2);
        EXPECT_EQ(first.stored, 3);
        EXPECT_EQ(first.dialogs,
                  phone ? std::vector<std::string>{"Rate this game"} : std::vector<std::string>{});
        EXPECT_EQ(first.unsupportedLogged, !phone);

        const Launch second = launchIntoFloor1(dir, phone);
        EXPECT_EQ(second.inLobby, 4);
        EXPECT_EQ(second.stored, 4);
        EXPECT_TRUE(second.dialogs.empty());
        EXPECT_FALSE(second.unsupportedLogged);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
