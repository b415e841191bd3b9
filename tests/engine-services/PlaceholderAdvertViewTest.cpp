// The advert placeholder on screen: its countdown, its close button and closing by itself.
#include <gtest/gtest.h>

#include "Pump.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/AdvertSdk.h"
#include "engine/platform/PlaceholderAdvertView.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// A rewarded advert shown through the view; records what its listener heard, in order.
struct ShownAdvert {
    MainThreadQueue queue;
    AdvertSdk sdk;
    std::shared_ptr<Advert> advert;
    std::vector<std::string> events;

    void show() {
        advert = sdk.create(AdFormat::Rewarded, "unit");
        AdListener l;
        l.earnedReward = [this](const AdReward&) { queue.post([this] { events.push_back("reward"); }); };
        l.closed = [this] { queue.post([this] { events.push_back("closed"); }); };
        advert->setListener(l);
        advert->load();
        ASSERT_TRUE(test::pumpUntil(queue, [&] { return advert->isLoaded(); }));
        advert->show();
        ASSERT_NE(sdk.placeholder(), nullptr);
    }
    bool waitClosed() {
        return test::pumpUntil(queue, [&] { return !events.empty() && events.back() == "closed"; });
    }
};

TEST(PlaceholderAdvertView, WithNobodyWatchingItClosesAfterItsCountdownAndPays) {
    TestWorld world;
    ShownAdvert shown;
    world.engine().service<PlaceholderAdvertView>().attach(shown.sdk, 1.0, true);
    shown.show();
    world.engine().time().setTimeScale(0);  // a paused game does not hold the advert up
    world.step(30);                         // half a second of frames
    EXPECT_NE(shown.sdk.placeholder(), nullptr);
    world.step(36);
    EXPECT_EQ(shown.sdk.placeholder(), nullptr);
    ASSERT_TRUE(shown.waitClosed());
    EXPECT_EQ(shown.events, (std::vector<std::string>{"reward", "closed"}));
}

TEST(PlaceholderAdvertView, TheCloseButtonClosesItAndEarlyMeansNoReward) {
    TestWorld world;
    ShownAdvert shown;
    world.engine().service<PlaceholderAdvertView>().attach(shown.sdk, 5.0, false);
    shown.show();
    ScriptedInput& in = world.engine().service<Input>().scripted();
    // A tap elsewhere on the advert does nothing.
    in.touchDown(0, {100, 100});
    world.step();
    in.touchUp(0, {100, 100});
    world.step(2);
    EXPECT_NE(shown.sdk.placeholder(), nullptr);
    const Vector2 close = PlaceholderAdvertView::closeButtonRect().center();
    in.touchDown(0, close);
    world.step();
    in.touchUp(0, close);
    world.step(2);
    EXPECT_EQ(shown.sdk.placeholder(), nullptr);
    ASSERT_TRUE(shown.waitClosed());
    EXPECT_EQ(shown.events, (std::vector<std::string>{"closed"}));
}

}  // namespace
}  // namespace eng
