// The app table of the exit panel: its text format (line ends, quotes, columns by name, blank,
// short and duplicate lines), a header it cannot use, and reading it once.
#include <gtest/gtest.h>

#include "LinksWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/promo/links/AppDetailsCtrl.h"

using linkstest::LinksWorld;
using tt::AppDetail;
using tt::AppDetailsCtrl;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Turns the details into plain string lists, which can be compared and printed as a whole. The
// order is name, iOS link, Google link, whatever the column order of the text.
Rows rows(const std::vector<AppDetail>& details) {
    Rows out;
    for (const AppDetail& d : details) out.push_back({d.appName, d.link_ios, d.link_google});
    return out;
}

// What every form of the text below must give: two rows, in file order.
const Rows kTwo = {{"BugBand", "itms-apps://a/id1", "market://details?id=a.bug"},
                   {"SeaPost", "itms-apps://a/id2", "market://details?id=a.sea"}};

TEST(AppTable, ReadsTheSameRowsFromEveryFormOfTheText) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Carriage returns and surrounding quotes, even doubled ones, are dropped. Columns are found
    // by header name, so "note" is ignored. A line holding just a carriage return counts as blank.
    // Lines with fewer than three fields, such as "Only,two", are left out, while a fourth field
    // is ignored.
    const Case cases[] = {
        {"plain",
         "name,ios,android\nBugBand,itms-apps://a/id1,market://details?id=a.bug\n"
         "SeaPost,itms-apps://a/id2,market://details?id=a.sea"},
        {"carriage returns",
         "name,ios,android\r\nBugBand,itms-apps://a/id1,market://details?id=a.bug\r\n"
         "SeaPost,itms-apps://a/id2,market://details?id=a.sea\r\n"},
        {"quoted data fields",
         "name,ios,android\n\"BugBand\",\"itms-apps://a/id1\",\"market://details?id=a.bug\"\n"
         "\"SeaPost\",itms-apps://a/id2,\"\"market://details?id=a.sea\"\""},
        {"columns reordered, one more",
         "android,note,name,ios\nmarket://details?id=a.bug,x,BugBand,itms-apps://a/id1\n"
         "market://details?id=a.sea,y,SeaPost,itms-apps://a/id2"},
        {"blank lines",
         "name,ios,android\n\nBugBand,itms-apps://a/id1,market://details?id=a.bug\n\r\n\n"
         "SeaPost,itms-apps://a/id2,market://details?id=a.sea\n\n"},
        {"short lines",
         "name,ios,android\nBugBand,itms-apps://a/id1,market://details?id=a.bug\nOnly,two\n"
         "Alone\nSeaPost,itms-apps://a/id2,market://details?id=a.sea,extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(AppDetailsCtrl::Parse(c.text, c.name)), kTwo);
    }
}

// The quoted header shows that quotes are stripped from data but not from column names. In the
// last text the first data row is taken for the header, so its names do not match.
TEST(AppTable, AHeaderLackingAColumnGivesAnEmptyTable) {
    for (const char* text :
         {"name,ios\nBugBand,itms-apps://a/id1", "\"name\",\"ios\",\"android\"\nBugBand,i,a", "",
          "BugBand,itms-apps://a/id1,market://details?id=a.bug"}) {
        SCOPED_TRACE(text);
        // One capture for each text, so a message from an earlier text cannot satisfy a later
        // check.
        eng::LogCapture log;
        EXPECT_TRUE(AppDetailsCtrl::Parse(text, "table").empty());
        EXPECT_TRUE(log.contains("lacks the column"));
    }
}

TEST(AppTable, IsReadOnceAndTheFirstRowOfANameWins) {
    LinksWorld w;
    // Added before the table is first used, because that first use reads the text.
    eng::Resources::add<eng::TextAsset>(
        AppDetailsCtrl::kTablePath,
        std::make_shared<eng::TextAsset>("name,ios,android\nA,i1,g1\nB,i2,g2\nA,i3,g3"));
    AppDetailsCtrl* table = AppDetailsCtrl::Instance();
    ASSERT_NE(table->GetAppDetail("A"), nullptr);
    // Name A stands in two rows, g1 and g3, and a lookup returns the earlier one.
    EXPECT_EQ(table->GetAppDetail("A")->link_google, "g1");
    // The link for the current platform comes from the android column here.
    EXPECT_EQ(table->GetNowPlatformLink("B"), "g2");
    EXPECT_EQ(table->GetAppDetail("C"), nullptr);
    // An unknown name gives an empty link, where GetAppDetail gives null.
    EXPECT_EQ(table->GetNowPlatformLink("C"), "");
    eng::Resources::add<eng::TextAsset>(AppDetailsCtrl::kTablePath,
                                        std::make_shared<eng::TextAsset>("name,ios,android\nC,i,g"));
    // All three rows are kept, the duplicate A included; the new text with C is not picked up.
    EXPECT_EQ(table->AllAppDetails().size(), 3u) << "read once, at first use";
    EXPECT_EQ(table->GetAppDetail("C"), nullptr);
}

TEST(AppTable, TheShippedTableNamesThePanelsApps) {
    LinksWorld w;
    const auto& all = AppDetailsCtrl::Instance()->AllAppDetails();
    ASSERT_EQ(all.size(), 3u);
    for (const AppDetail& d : all) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(d.link_google.rfind("market://details?id=", 0), 0u) << d.appName;
        EXPECT_EQ(d.link_ios.rfind("itms-apps://", 0), 0u) << d.appName;
    }
}

}  // namespace
