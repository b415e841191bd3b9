// The lock configuration: how the text "LockedFurn" becomes the four lock lists, what a broken
// text logs and what it still gives, and the shipped asset.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/persistence/FurnConfig.h"

namespace {

using tt::furnitureType;
using tt::LockType_Furniture;
using Lists = std::map<LockType_Furniture, std::vector<furnitureType>>;

// The four keys each parsed result must hold, whether or not the text has a block for them.
constexpr auto kAds = LockType_Furniture::lock_ByAds;
constexpr auto kIns = LockType_Furniture::lock_insAdsPack;
constexpr auto kRoyal = LockType_Furniture::lock_royalAdsPack;
constexpr auto kSea = LockType_Furniture::lock_seaAdsPack;
constexpr auto bed1 = furnitureType::bedroom_ins_01;
constexpr auto bed2 = furnitureType::bedroom_ins_02;
constexpr auto royal1 = furnitureType::bedroom_royal_01;
constexpr auto sea1 = furnitureType::bedroom_sea_01;

// The four blocks a complete file has, for cases that test one thing in front of them.
const std::string kOtherBlocks = "*Lock_royalAdsPack\nbedroom_royal_01\n*Lock_seaAdsPack\nbedroom_sea_01\n";

// One row of the table. An empty logged list is a demand too: the text must then be parsed without
// a single log line.
struct Case {
    const char* what;
    std::string text;
    Lists expected;
    std::vector<std::string> logged;  // fragments that must be in the log
};

// Adds the two lists that kOtherBlocks produces, so a row spells out only the advert and ins
// lists. It must change together with that text.
Lists withOthers(Lists lists) {
    lists[kRoyal] = {royal1};
    lists[kSea] = {sea1};
    return lists;
}

// The rows pin the format: a star parts the blocks, a block's first line holds its keyword, and
// each later line gives the name before its first comma. So "bedroom_ins_01,locked by advert"
// yields the bed, while ",bedroom_ins_02" yields nothing and logs nothing. With a leading star the
// text before it is an empty block, hence the message that ends without a keyword.
TEST(LockedFurn, TextsGiveTheirListsAndLogWhatIsWrong) {
    const Case cases[] = {
        {"a plain file",
         "Lock_By_Ads\nbedroom_ins_01\n*Lock_insAdsPack\nbedroom_ins_02\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {bed2}}}),
         {}},
        {"a leading star: an empty first block",
         "*Lock_By_Ads\nbedroom_ins_01\n*Lock_insAdsPack\nbedroom_ins_02\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {bed2}}}),
         {"这个类型找不到  "}},
        {"a keyword with a suffix",
         "Lock_By_Ads_v2\nbedroom_ins_01\n*Lock_insAdsPack\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {}}}),
         {}},
        {"two keywords on a line: the first in test order",
         "Lock_insAdsPack Lock_By_Ads\nbedroom_ins_01\n*Lock_insAdsPack\nbedroom_ins_02\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {bed2}}}),
         {}},
        {"carriage returns",
         "Lock_By_Ads\r\nbedroom_ins_01\r\n\r\nbedroom_ins_02\r\n*Lock_insAdsPack\r\n" +
             std::string("*Lock_royalAdsPack\r\nbedroom_royal_01\r\n*Lock_seaAdsPack\r\n"),
         {{kAds, {bed1, bed2}}, {kIns, {}}, {kRoyal, {royal1}}, {kSea, {}}},
         {}},
        {"a name with more fields, and a line starting with a comma",
         "Lock_By_Ads\nbedroom_ins_01,locked by advert\n,bedroom_ins_02\n*Lock_insAdsPack\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {}}}),
         {}},
        {"a keyword-only block",
         "Lock_By_Ads\n*Lock_insAdsPack\nbedroom_ins_02\n" + kOtherBlocks,
         withOthers({{kAds, {}}, {kIns, {bed2}}}),
         {}},
        {"an unknown keyword: that block only is skipped",
         "Lock_By_Ads\nbedroom_ins_01\n*Lock_Nothing\nbedroom_ins_02\n*Lock_insAdsPack\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {}}}),
         {"这个类型找不到  Lock_Nothing"}},
        {"a missing block: an empty list",
         "Lock_By_Ads\nbedroom_ins_01\n" + kOtherBlocks,
         withOthers({{kAds, {bed1}}, {kIns, {}}}),
         {"no block \"Lock_insAdsPack\""}},
        {"an unknown name is skipped, the others read",
         "Lock_By_Ads\nbedroom_ins_01\nsofa_ins_99\nbedroom_ins_02\n*Lock_insAdsPack\n" + kOtherBlocks,
         withOthers({{kAds, {bed1, bed2}}, {kIns, {}}}),
         {"\"sofa_ins_99\""}},
        {"a lock named twice: one list with both blocks",
         "Lock_By_Ads\nbedroom_ins_01\n*Lock_insAdsPack\n*Lock_By_Ads\nbedroom_ins_02\n" + kOtherBlocks,
         withOthers({{kAds, {bed1, bed2}}, {kIns, {}}}),
         {"a second block of lock_ByAds"}},
        {"an empty text: four empty lists",
         "",
         {{kAds, {}}, {kIns, {}}, {kRoyal, {}}, {kSea, {}}},
         {"这个类型找不到  ", "no block \"Lock_By_Ads\"", "no block \"Lock_seaAdsPack\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each row, so lines logged by one text cannot satisfy or spoil the check
        // of the next.
        eng::LogCapture log;
        // Map equality tells a missing key from an empty list, so {kIns, {}} asks for the entry to
        // be there. The order of the names within a list counts as well.
        EXPECT_EQ(tt::FurnConfig::Parse(c.text), c.expected);
        for (const std::string& fragment : c.logged) EXPECT_TRUE(log.contains(fragment)) << fragment;
        if (c.logged.empty()) {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty log.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        }
    }
}

TEST(LockedFurn, TheShippedAssetHasEveryBlockAndOnlyCatalogueNames) {
    eng::TestWorld world;
    // Set up before the configuration is asked for, so that messages from loading it are caught.
    eng::LogCapture log;
    tt::FurnConfig* config = tt::FurnConfig::Instance();
    for (LockType_Furniture lock : {kAds, kIns, kRoyal, kSea})
        EXPECT_TRUE(config->defLockedFurn.count(lock)) << static_cast<int>(lock);
    // Only the advert list has to hold names; the other three may be empty. at() throws if the key
    // is absent, which also fails the test.
    EXPECT_FALSE(config->defLockedFurn.at(kAds).empty());
    // An unknown name is left out of the lists and shows only as a log line, so the silent log is
    // what proves that the asset has none.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
