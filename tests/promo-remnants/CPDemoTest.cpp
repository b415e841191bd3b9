// The cross-promotion test harness: its three on-screen buttons at their places start both
// promotion managers' downloads, show the start page and toggle the loading page; missing
// references are logged; a disabled harness shows no buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/crosspromo/CPDemo.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPStartPage.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "support/FreshDir.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Fixture with the manager, a hidden start page, an active loading page and the harness itself.
// The harness has no references until a test calls wire(), which lets one test cover the missing
// ones.
class Harness : public ::testing::Test {
protected:
    Harness() : dataDir(testsupport::freshDir("toytower-cpdemo")) {
        eng::Screen::setSize(1280, 720);
        eng::DataPaths::setDataDir(dataDir);
        world.engine().service<eng::EventSystem>();
        // Short limits keep a download that gets no answer from holding up the test run.
        tt::PromoLimits::Current().timeout = 800ms;
        tt::PromoLimits::Current().connectTimeout = 800ms;
        // The address has to be in place before the first button is tapped, because that tap
        // starts the downloads.
        tt::PromoHosts::SetDemoServer(server.url(""));
        eng::GameObject* canvas = world.create("CPManager");
        canvas->addComponent<eng::RectTransform>();
        canvas->addComponent<eng::Canvas>();
        canvas->addComponent<tt::CPManager>();
        page = world.add<tt::CPStartPage>("StartPage");
        // Hidden at first, so an active page later proves that the harness opened it.
        page->gameObject()->setActive(false);
        loading = world.create("LoadingPage");
        demo = world.add<tt::CPDemo>("CPDemo");
        world.step();
    }
    ~Harness() override {
        std::error_code ec;
        // The overload with an error code does not throw, which matters in a destructor; a folder
        // that cannot be removed is left behind.
        std::filesystem::remove_all(dataDir, ec);
    }
    // A finger down and up on the button's centre, a frame each.
    void tapButton(int index) {
        const eng::Rect r = tt::CPDemo::ButtonRect(index);
        // Button 0 has x 50 and y 610, so with its size of 120 x 60 the centre is (110, 640).
        const eng::Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
        eng::ScriptedInput& in = world.engine().service<eng::Input>().scripted();
        in.touchDown(0, centre);
        world.step();
        in.touchUp(0, centre);
        world.step();
        world.step();
    }
    void wire() {
        demo->cPStartPage = page;
        demo->loadingPage = loading;
    }

    std::filesystem::path dataDir;
    // Members are destroyed in reverse order, so the world goes first and the server still stands
    // while it does.
    testsupport::LoopbackServer server;
    eng::TestWorld world{1.0 / 60.0};
    tt::CPStartPage* page = nullptr;
    eng::GameObject* loading = nullptr;
    tt::CPDemo* demo = nullptr;
};

TEST(CPDemoButtons, StandAtFiftyPixelsFromTheLeftAndTheirPlacesFromTheTop) {
    eng::Screen::setSize(1280, 720);
    const float tops[] = {50, 200, 300};
    for (int i = 0; i < 3; ++i) {
        const eng::Rect r = tt::CPDemo::ButtonRect(i);
        EXPECT_EQ(r.x, 50);
        EXPECT_EQ(r.width, 120);
        EXPECT_EQ(r.height, 60);
        // y counts up from the bottom edge, so the distance from the top is the height less the
        // button's upper edge: 720 - (610 + 60) = 50 for the first.
        EXPECT_EQ(720 - (r.y + r.height), tops[i]) << i;
    }
}

TEST_F(Harness, TheButtonsStartBothDownloadsShowTheStartPageAndToggleTheLoadingPage) {
    wire();
    tapButton(0);
    const auto end = std::chrono::steady_clock::now() + 10s;
    // Frames are stepped until both configs have been asked for, with ten seconds of real time as
    // the limit. The checks below then demand exactly one request each.
    while ((server.requestsStartingWith("/cpv2/config") == 0 ||
            server.requestsStartingWith("/loadingcp/config") == 0) &&
           std::chrono::steady_clock::now() < end) {
        world.step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(server.requestsStartingWith("/cpv2/config"), 1);
    EXPECT_EQ(server.requestsStartingWith("/loadingcp/config"), 1);

    tapButton(1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The loading page starts active, so the first tap hides it and the second brings it back.
    tapButton(2);
    EXPECT_FALSE(loading->activeSelf());
    tapButton(2);
    EXPECT_TRUE(loading->activeSelf());
}

TEST_F(Harness, MissingReferencesAreLoggedAndPrivacyCompleteOpensTheStartPage) {
    eng::LogCapture log;
    // wire() has not been called yet, so both taps meet null references and must log instead of
    // using them.
    tapButton(1);
    tapButton(2);
    EXPECT_TRUE(log.contains("no cPStartPage"));
    EXPECT_TRUE(log.contains("no loadingPage"));
    wire();
    demo->OnPrivacyComplete();
    EXPECT_TRUE(log.contains("进入游戏吧"));
    EXPECT_TRUE(page->gameObject()->activeSelf());
}

TEST_F(Harness, ADisabledHarnessShowsNoButtons) {
    wire();
    // The references are wired, so being disabled is the one thing that can keep the taps from
    // acting.
    demo->setEnabled(false);
    tapButton(1);
    tapButton(2);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
}

}  // namespace
