// The built program on the shipped content: the cross-promotion leg with the promotion demo server,
// twice on one data folder and port (the second launch finds every icon in its cache), and the
// start screen without a server, where only the parents' button of the corner shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/services/Files.h"
#include "support/FreshDir.h"
#include "support/LegRun.h"
#include "support/LoopbackServer.h"

namespace cptest {
namespace {

bool has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

class CrossPromoTour : public ::testing::Test {
protected:
    CrossPromoTour() : dir(testsupport::freshDir("toytower-cp-tour")) {}
    ~CrossPromoTour() override { std::filesystem::remove_all(dir); }
    // One launch of the program on `script` in the test's folder, its shots and log named `name`.
    void launch(testsupport::LegRun& r, const std::string& script, const std::string& extra,
                const std::string& name) const {
        r.runIn(dir, TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, script, "--seed 7 --log " + extra, name);
    }

    std::filesystem::path dir;
};

TEST_F(CrossPromoTour, PagesGateAndParentsPageWithTheDemoServerTwiceOnOneDataFolder) {
    const std::string port = std::to_string(testsupport::LoopbackServer::closedPort());
    const std::string demo = "--promo-demo --act-as-phone --promo-port " + port;
    testsupport::LegRun first;
    launch(first, "cp-pages", demo, "first");
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_NE(first.log.find("promo demo server: 127.0.0.1:" + port), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("GET /cpv2/config?id=com.toytower.app&p=android&r="), std::string::npos);
    // The far icons of the list come only after the scroll.
    const auto scrolled = first.log.find("cp: the list scrolls");
    const auto far = first.log.find("GET /cp/icons/app-robot.png");
    ASSERT_NE(far, std::string::npos) << first.log;
    EXPECT_GT(far, scrolled);
    EXPECT_EQ(first.count("GET /cp/icons/app-dino.png"), 1) << "one download per icon";
    // The links the tour opened, logged and not handed to the system.
    EXPECT_NE(first.log.find("link: market://details?id=com.example.toyapps.candy"), std::string::npos);
    EXPECT_NE(first.log.find("link: https://www.example.com/toytower/privacy"), std::string::npos);
    EXPECT_NE(first.log.find("ParentVerify: answer 0 is wrong"), std::string::npos);
    EXPECT_NE(first.log.find("ParentVerify: answer 0 is right"), std::string::npos);
    const std::string analytics = eng::Files::read(dir / "data" / "analytics.jsonl").value_or("");
    EXPECT_NE(analytics.find("内推荐7位置的点击次数"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("家长中心按钮的点击次数"), std::string::npos) << analytics;

    const auto start = first.paths("cp-start-page");
    EXPECT_TRUE(has(start, "UI/CrossPromo/BtnParent"));
    EXPECT_TRUE(has(start, "UI/CrossPromo/BtnHot"));
    EXPECT_TRUE(has(start, "UI/CrossPromo/BtnFeatured"));
    EXPECT_TRUE(has(start, "UI/CrossPromo/Row/ItemTpl(Clone)"));
    EXPECT_TRUE(has(first.paths("cp-detail-popup"), "CPManager/recdetail(Clone)/Content"));
    EXPECT_FALSE(has(first.paths("cp-detail-closed"), "CPManager/recdetail(Clone)"));
    EXPECT_TRUE(has(first.paths("cp-gate"), "CPManager/parentVerify(Clone)/Panel"));
    EXPECT_TRUE(
        has(first.paths("cp-gate-wrong"), "CPManager/parentVerify(Clone)/Panel/Question/AnswerBox/Answer"));
    const auto page = first.paths("cp-parents-page");
    EXPECT_TRUE(has(page, "CPManager/forParents(Clone)/Panel/BtnPrivacy"));
    EXPECT_FALSE(has(page, "CPManager/parentVerify(Clone)/Panel"));
    EXPECT_FALSE(has(first.paths("cp-home"), "CPManager/forParents(Clone)/Panel"));

    testsupport::LegRun second;
    launch(second, "cp-pages", demo, "second");
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_NE(second.log.find("GET /cpv2/config"), std::string::npos)
        << "the configuration is asked every launch";
    std::smatch found;
    ASSERT_TRUE(
        std::regex_search(second.log, found, std::regex("LocalFileManager: (\\d+) cached icons found")))
        << second.log;
    EXPECT_GT(std::stoi(found[1].str()), 0) << "the second launch finds the first one's icons at start-up";
    // Every icon the first launch got comes from the cache. (One whose download failed there, as a
    // time-out can on a machine under heavy load, is rightly asked for again.)
    for (auto at = second.log.find("GET /cp/icons/"); at != std::string::npos;
         at = second.log.find("GET /cp/icons/", at + 1)) {
        const auto end = second.log.find_first_of(" ?", at + 4);
        const std::string path = second.log.substr(at + 4, end - at - 4);
        EXPECT_NE(first.log.find("could not download file " + ("http://127.0.0.1:" + port) + path),
                  std::string::npos)
            << path << " was downloaded in the first launch, yet asked for again\n"
            << second.log;
    }
    EXPECT_TRUE(has(second.paths("cp-start-page"), "UI/CrossPromo/BtnFeatured"));
}

TEST_F(CrossPromoTour, WithoutAServerOnlyTheParentsButtonShows) {
    testsupport::LegRun offline;
    launch(offline, "cp-start-offline", "", "offline");
    ASSERT_EQ(offline.status, 0) << offline.log;
    EXPECT_NE(offline.log.find("no promotion host is set"), std::string::npos);
    EXPECT_EQ(offline.log.find("promo demo server"), std::string::npos);
    const auto start = offline.paths("cp-start-offline");
    EXPECT_TRUE(has(start, "UI/CrossPromo/BtnParent"));
    EXPECT_FALSE(has(start, "UI/CrossPromo/BtnHot"));
    EXPECT_FALSE(has(start, "UI/CrossPromo/BtnFeatured"));
    EXPECT_FALSE(has(start, "UI/CrossPromo/Row/ItemTpl(Clone)"));
    EXPECT_TRUE(has(offline.paths("cp-gate-offline"), "CPManager/parentVerify(Clone)/Panel"));
}

}  // namespace
}  // namespace cptest
