// The start screen's start-up: the title hidden at creation, the continuation's calls in their
// order, missing cross-promotion managers passed over with a log line, and the cross-promotion
// analytics texts routed to analytics only while the start screen exists.
#include <gtest/gtest.h>

#include "StartWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/shell/LumoworldAnim.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/framework/shell/Start_Anim.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace starttest {
namespace {

std::vector<std::string> loggedEvents() {
    std::vector<std::string> names;
    for (const auto& e : tt::AnalyticsService::Get().sdk().events()) names.push_back(e.name);
    return names;
}

TEST(StartUp, HidesTheTitleAndRunsTheContinuationInOrder) {
    StartWorld w;
    for (const char* path : {"Tuzi", "Shizi", "GameName", "ChiBang", "UI/StartBtn/StartImg", "UI"})
        EXPECT_FALSE(w.find(path)->activeSelf()) << path << " is hidden at creation";
    EXPECT_FALSE(w.find("UI/StartBtn")->getComponent<eng::Button>()->interactable());
    EXPECT_TRUE(w.trace.empty()) << "nothing is started before the start callbacks";

    w.step();
    ASSERT_EQ(w.trace.size(), 2u);
    const Snapshot& cp = w.trace[0];
    EXPECT_EQ(cp.who, "CPManager");
    EXPECT_TRUE(cp.analyticsKept) << "analytics started first and kept across scene loads";
    EXPECT_EQ(cp.interstitialCount, 2);
    EXPECT_EQ(cp.rewardedAds, 2u);
    EXPECT_EQ(cp.riSlots, 1u);
    EXPECT_TRUE(cp.logoStarted) << "the logo is started before cross-promotion";
    EXPECT_FALSE(cp.cpManagerInited);
    const Snapshot& loading = w.trace[1];
    EXPECT_EQ(loading.who, "LoadingCpManager");
    EXPECT_TRUE(loading.cpManagerInited) << "the strip's manager comes after the cross-promotion manager";

    // The provider installed for this scene answers with the tagged camera.
    tt::SceneProperty* context = tt::SceneProperty::Instance();
    ASSERT_NE(context->MainCam(), nullptr);
    EXPECT_EQ(context->MainCam()->gameObject(), w.find("Main Camera"));
}

TEST(StartUp, AMissingCrossPromotionManagerIsSkippedWithALogLineAndTheStripsManagerIsMade) {
    eng::LogCapture log;
    StartOptions options;
    options.cpManagers = false;
    StartWorld w(options);
    w.step();
    EXPECT_TRUE(log.contains("no CPManager"));
    // The strip's manager is made on first use: the start-up makes and starts it.
    tt::LoadingCpManager* strip = tt::LoadingCpManager::Existing();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->gameObject()->name(), "LoadingCPManager");
    EXPECT_TRUE(strip->inited());
    // The rest of the start screen goes on: the logo plays and the title comes.
    EXPECT_TRUE(
        w.stepUntil([&] { return w.find("UI/StartBtn")->getComponent<eng::Button>()->interactable(); }));
}

TEST(StartUp, CrossPromotionTextsAreLoggedWhileTheStartScreenLivesOnly) {
    StartWorld w;
    tt::CPNSData::OnLogEvent().raise("before the start screen starts");
    w.step();
    ASSERT_TRUE(StartWorld::waitForAnalytics());
    // The start screen's handler and the cross-promotion manager's own debug line.
    EXPECT_EQ(tt::CPNSData::OnLogEvent().handlerCount(), 2u);
    tt::CPNSData::OnLogEvent().raise("热门推荐按钮点击次数");
    EXPECT_EQ(loggedEvents(), std::vector<std::string>{"热门推荐按钮点击次数"});

    // The start screen goes with its scene; its handler must go with it.
    w.world().engine().scenes().loadScene("Loading");
    w.step();
    EXPECT_EQ(w.find("Main Camera"), nullptr);
    EXPECT_EQ(tt::CPNSData::OnLogEvent().handlerCount(), 1u) << "only the manager's, which stays";
    tt::CPNSData::OnLogEvent().raise("after the start screen");
    EXPECT_EQ(loggedEvents().size(), 1u);
}

}  // namespace
}  // namespace starttest
