// The strip on the loading overlay: filling its buttons before and after the list, icons arriving
// late or never, the dots' cycle, taps, short arrays, the one manager and a run without the
// cross-promotion manager.
#include <algorithm>

#include "LoadingWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/PromoHosts.h"

namespace loadingtest {
namespace {

class Strip : public LoadingWorld {
protected:
    // Looks straight through the entry, so i must not be a gap.
    static eng::UIImage* image(tt::LoadingCP* strip, int i) { return strip->items[i]->icon.get(); }
    // The icon the queue holds for game i, once it has arrived.
    std::shared_ptr<eng::Sprite> iconOf(int i) {
        // The key is the full address, as Parse joins it from baseUrl and the icon name. The
        // result is null both for an icon not asked for and for one still on its way.
        auto it = cpManager()->icons.find(server.url("/icon/l" + std::to_string(i) + ".png"));
        return it == cpManager()->icons.end() ? nullptr : it->second->sprite;
    }
    // The test for a missing icon comes first: before arrival both sprites are null and would
    // compare as equal.
    bool allShown(tt::LoadingCP* strip, int count) {
        for (int i = 0; i < count; ++i)
            if (!iconOf(i) || image(strip, i)->sprite() != iconOf(i)) return false;
        return true;
    }
};

TEST_F(Strip, AListThereAtTheStartFillsTheFirstThreeAndTheOtherIconsLoadToo) {
    // Parsed before the strip exists, so the strip has to find the list when it starts and cannot
    // rely on OnReady.
    manager().Parse(list(5).dump());
    tt::LoadingCP* strip = makeStrip();
    world().step();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(strip->items[i]->link, linkOf(i));
    ASSERT_TRUE(stepUntil([&] { return allShown(strip, 3); }));
    // Three buttons use only games 0 to 2, so icons 3 and 4 can arrive only if the queue loads
    // icons that no button waits for.
    EXPECT_TRUE(stepUntil([&] { return iconOf(3) && iconOf(4); })) << "the other two are loaded and cached";
}

TEST_F(Strip, AStripStartedBeforeTheListIsFilledInTheFrameOfTheAnswer) {
    tt::LoadingCP* strip = makeStrip();
    world().step();
    EXPECT_EQ(strip->items[0]->link, "");
    manager().Parse(list(5).dump());
    // No frame is stepped after Parse, so the links must be set within that call.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(strip->items[i]->link, linkOf(i));
    ASSERT_TRUE(stepUntil([&] { return allShown(strip, 3); }));
}

TEST_F(Strip, TwoAppsLeaveTheThirdButtonUntouched) {
    tt::LoadingCP* strip = makeStrip();
    world().step();
    manager().Parse(list(2).dump());
    ASSERT_TRUE(stepUntil([&] { return allShown(strip, 2); }));
    EXPECT_EQ(strip->items[2]->link, "");
    EXPECT_EQ(image(strip, 2)->sprite(), nullptr);
}

TEST_F(Strip, IconsAlreadyCachedShowAtOnceAndAGarbageOrLostIconLeavesOnlyItsPicture) {
    // Game 1's icon is garbage, game 2's never comes; game 0's arrives.
    nlohmann::json doc = list(3);
    doc["games"][1]["icon"] = "../garbage";
    doc["games"][2]["icon"] = "held.png";
    doc["baseUrl"] = server.url("/icon/");
    // Held before Parse, which asks for the icons at once. The prefix covers held.png.
    server.hold("/icon/held");
    manager().Parse(doc.dump());
    tt::LoadingCP* strip = makeStrip();
    ASSERT_TRUE(stepUntil([&] { return iconOf(0) && image(strip, 0)->sprite() == iconOf(0); }));
    // Absence cannot be waited for, so frames run for 300 ms to give a wrong picture the chance to
    // appear.
    settle(300ms);
    EXPECT_EQ(image(strip, 1)->sprite(), nullptr);
    EXPECT_EQ(image(strip, 2)->sprite(), nullptr);
    EXPECT_EQ(strip->items[2]->link, linkOf(2)) << "the link works without its icon";
    // Lets the held request go, so that none is still waiting when the fixture is torn down.
    server.releaseAll();
}

TEST_F(Strip, AnIconArrivingAfterTheStripIsFilledIsShownWhenItComes) {
    server.hold("/icon/l1");
    manager().Parse(list(3).dump());
    tt::LoadingCP* strip = makeStrip();
    // Icons 0 and 2 must show while 1 is held, which proves that one slow icon does not block
    // those after it.
    ASSERT_TRUE(stepUntil([&] { return iconOf(0) && iconOf(2) && image(strip, 2)->sprite() == iconOf(2); }));
    EXPECT_EQ(image(strip, 1)->sprite(), nullptr);
    server.release("/icon/l1.png");
    ASSERT_TRUE(stepUntil([&] { return iconOf(1) && image(strip, 1)->sprite() == iconOf(1); }));
}

TEST_F(Strip, AViewDestroyedBeforeItsIconDropsTheWait) {
    server.hold("/icon/l0");
    manager().Parse(list(3).dump());
    tt::LoadingCP* strip = makeStrip();
    // This frame starts the strip, so view 0 is waiting for its icon when it is destroyed.
    world().step();
    ASSERT_EQ(strip->items[0]->link, linkOf(0));
    eng::destroyImmediate(strip->gameObject());
    server.release("/icon/l0.png");
    EXPECT_TRUE(stepUntil([&] { return iconOf(0) != nullptr; })) << "the icon arrives with nobody waiting";
    // One more frame catches work put off from the arrival that would still touch the destroyed
    // view.
    world().step();
}

TEST_F(Strip, DotsLightUpOneAfterAnotherAndGoDarkEveryOneAndAHalfSeconds) {
    tt::LoadingCP* strip = makeStrip();
    world().clock().setStep(0.125);  // exact in binary, so the checks fall on the half seconds
    world().step();                  // start: every dot dark, then the first frame counts
    // Reads the colours afresh at each call, so the same lambda serves before and after a step.
    auto alphas = [&] {
        std::vector<float> a;
        for (const auto& dot : strip->dots) a.push_back(dot->color().a);
        return a;
    };
    // After the start frame (one 0.125 s frame already counted), step to each check.
    struct Check {
        double at;
        std::vector<float> alpha;
    };
    double now = 0.125;
    // Alpha grows by 2 a second, so a dot takes half a second: at 0.75 s the first is full and the
    // second has had 0.25 s, which gives 0.5. At 1.5 s the third would be full, but that same
    // frame turns all three dark.
    for (const Check& c : {Check{0.25, {0.5f, 0, 0}}, Check{0.75, {1, 0.5f, 0}}, Check{1.25, {1, 1, 0.5f}},
                           Check{1.5, {0, 0, 0}}, Check{1.75, {0.5f, 0, 0}}}) {
        // The small margin keeps rounding from adding a frame. From 0.25 to 0.75 the loop takes
        // four steps.
        while (now < c.at - 1e-9) {
            world().step();
            now += 0.125;
        }
        SCOPED_TRACE(c.at);
        const std::vector<float> a = alphas();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(a[i], c.alpha[i]) << "dot " << i;
    }
    // A long frame lights its dot fully, never past full, and the next dot begins.
    world().clock().setStep(2.0);
    world().step();
    EXPECT_FLOAT_EQ(alphas()[0], 1.0f);
    EXPECT_EQ(strip->dotInx, 1);
    for (float a : alphas()) EXPECT_LE(a, 1.0f);
}

TEST_F(Strip, ATapOpensTheLinkReadAtTheTapAndNothingForBadOrMissingLinks) {
    tt::LoadingCP* strip = makeStrip();
    world().step();
    eng::LogCapture log;
    tap(strip->items[1]->gameObject());
    EXPECT_TRUE(opened.empty()) << "before the list, a tap opens nothing";
    EXPECT_TRUE(log.contains("no link"));

    nlohmann::json doc = list(3);
    doc["games"][0]["link"] = "";
    doc["games"][1]["link"] = "javascript:alert(1)";
    doc["games"][2]["link"] = "file:///etc/passwd";
    manager().Parse(doc.dump());
    // None of the three links may reach the opener, though Parse accepted the list that carries
    // them.
    for (int i = 0; i < 3; ++i) tap(strip->items[i]->gameObject());
    // Written straight into the view, past Parse and SetData, so the refusal has to happen at the
    // tap.
    strip->items[0]->link = "market://details?id=com.example a";
    tap(strip->items[0]->gameObject());
    EXPECT_TRUE(opened.empty()) << "empty, script, file and spaced links are refused";

    // Game 7 is not in the list, so its link can come only from this call. As opened is never
    // cleared, a single entry also confirms that the earlier taps opened nothing.
    strip->items[2]->SetData(std::make_shared<tt::LoadingCPDataItem>(linkOf(7), ""));
    tap(strip->items[2]->gameObject());
    EXPECT_EQ(opened, std::vector<std::string>{linkOf(7)}) << "the link set later is the one opened";
}

TEST_F(Strip, ShortOrGappedItemsAndDotsAreUsedAsFarAsTheyGoWithOneLogLine) {
    eng::LogCapture log;
    tt::LoadingCP* two = makeStrip(2, 2);
    // Entry 1 is empty among both the items and the dots.
    tt::LoadingCP* gapped = makeStrip(3, 3, 1);
    manager().Parse(list(3).dump());
    // Forty frames let the dot cycle run over the short and gapped arrays, and would expose a log
    // line repeated in each frame.
    world().step(40);
    EXPECT_EQ(two->items[1]->link, linkOf(1));
    // The gap uses up its game: button 2 gets game 2, not game 1 moved along.
    EXPECT_EQ(gapped->items[2]->link, linkOf(2));
    const auto lines = std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
        return l.find("LoadingCP: the strip has") != std::string::npos;
    });
    EXPECT_EQ(lines, 2) << "one line for each strip";
}

TEST_F(Strip, TheManagerIsMadeOnceAndOutlivesSceneLoads) {
    tt::LoadingCpManager* first = tt::LoadingCpManager::Instance();
    EXPECT_EQ(first->gameObject()->name(), "LoadingCPManager");
    EXPECT_EQ(tt::LoadingCpManager::Instance(), first);
    manager().Parse(list(3).dump());
    world().loadScene("Other", {{"objects", nlohmann::json::array({{{"name", "Thing"}}})}});
    world().step();
    // Existing is asked here because Instance makes a manager when there is none, which would hide
    // the loss of the first.
    ASSERT_EQ(tt::LoadingCpManager::Existing(), first);
    EXPECT_TRUE(first->Ready());
}

class StripWithoutCpManager : public LoadingWorld {
protected:
    // Passing false leaves out the CPManager, so cpManager() is null and the icon helpers of Strip
    // cannot be used here.
    StripWithoutCpManager() : LoadingWorld(false) {}
};

TEST_F(StripWithoutCpManager, TheLinksAreSetButNoIconIsAskedFor) {
    eng::LogCapture log;
    tt::LoadingCP* strip = makeStrip();
    world().step();
    manager().Parse(list(3).dump());
    EXPECT_TRUE(log.contains("no CPManager"));
    EXPECT_EQ(strip->items[0]->link, linkOf(0));
    settle(100ms);
    // The list came through Parse and not over the network, so even one request would have to be
    // for an icon.
    EXPECT_EQ(server.totalRequests(), 0);
    tap(strip->items[0]->gameObject());
    EXPECT_EQ(opened, std::vector<std::string>{linkOf(0)});
}

}  // namespace
}  // namespace loadingtest
