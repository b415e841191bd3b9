// Store links: which links reach the system's opener (unchanged) and which are refused with a
// log line, store pages by package name, and the Huawei store's view intent on the phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/standins/PlayerStandIn.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/native/NativeBridge.h"
#include "game/framework/shell/DontDestory.h"

using namespace tt;

namespace {

// Records what reaches the opener's backend; the system opener is back afterwards.
class StoreLinks : public ::testing::Test {
protected:
    StoreLinks() {
        NativeBridge::Get();  // as the app's native clients make it at launch
        // Answering true makes the opener's caller see success, so a test depends only on which
        // links are let through.
        eng::UrlOpener::setBackend([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The backend captures this fixture and the phone setting is global, so both are undone here,
    // where a failed assertion in the test body cannot skip them.
    ~StoreLinks() override {
        eng::UrlOpener::setBackend({});
        eng::PlatformInfo::setActAsPhone(false);
    }

    std::vector<eng::PlayerStandIn::StartedIntent> intents() {
        return NativeBridge::Get()
            .standIn<eng::PlayerStandIn>(eng::JavaBridge::kPlayerClass)
            ->startedIntents();
    }

    eng::TestWorld world;
    std::vector<std::string> opened;
};

TEST_F(StoreLinks, OnlyWebAndStoreLinksReachTheOpenerAndThoseUnchanged) {
    // The upper-case row shows that the scheme is recognised in either case. The refused rows
    // cover two other schemes, a blank, each kind of quote, a backtick together with a blank, and
    // an empty link.
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"http://example.org/apps", true},
        {"https://example.org/apps?id=7&from=toytower", true},
        {"market://details?id=com.toytower.app", true},
        {"itms-apps://itunes.apple.com/us/app/id1234567?mt=8&action=write-review", true},
        {"ITMS-APPS://itunes.apple.com/us/app/id1234567", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/a\"b", false},
        {"https://example.org/a'b", false},
        {"https://example.org/a`touch x`", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // A capture for each row, so that a line logged for an earlier link cannot satisfy the
        // check for this one.
        eng::LogCapture log;
        EXPECT_EQ(DontDestory::OpenMarket_Link(c.link), c.opens);
        EXPECT_TRUE(log.contains(c.opens ? "link opened" : "link refused"));
        if (c.opens) expected.push_back(c.link);
    }
    // Comparing the whole list once also checks the order, and that no link was altered, passed on
    // twice or let through after a refusal.
    EXPECT_EQ(opened, expected);
}

TEST_F(StoreLinks, APackageNameBecomesAStorePageOnlyWhenItIsAPackageId) {
    EXPECT_TRUE(DontDestory::OpenMarket_BkgName("com.toytower.app"));
    // Put into the store address as it stands, the ampersand would end the id and begin a second
    // parameter.
    EXPECT_FALSE(DontDestory::OpenMarket_BkgName("com.toytower.app&id=evil"));
    EXPECT_FALSE(DontDestory::OpenMarket_BkgName(""));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.toytower.app"});
}

TEST_F(StoreLinks, TheHuaweiStoreOpensAsAViewIntentOnThePhoneAndNotElsewhere) {
    // The desktop case has to come first, because the phone setting below stays on until the
    // fixture is destroyed.
    EXPECT_FALSE(DontDestory::OpenHuaweiMarket("com.toytower.app")) << "the desktop has no store app";
    EXPECT_TRUE(intents().empty());

    eng::PlatformInfo::setActAsPhone(true);
    EXPECT_TRUE(DontDestory::OpenHuaweiMarket("com.toytower.app"));
    // The phone setting is on by now and the same name without the blank has just been accepted,
    // so only the added text can cause this refusal.
    EXPECT_FALSE(DontDestory::OpenHuaweiMarket("com.toytower.app extra")) << "not an app id";
    const eng::PlayerStandIn::StartedIntent view{
        "android.intent.action.VIEW", "market://details?id=com.toytower.app", "com.huawei.appmarket"};
    // Exactly one intent is expected from three calls, so neither the desktop call nor the
    // malformed name may have started one.
    EXPECT_EQ(intents(), std::vector{view});
    EXPECT_TRUE(opened.empty()) << "the intent goes to the activity, not to the link opener";
}

}  // namespace
