// The JSON write-and-read-back check: the exact one-line text, the round trip, the differences it
// must see (a changed text, an extra key), each kind of bad file with its reason, a write that
// fails, and Equals against none and another type.
#include <gtest/gtest.h>

#include <fstream>

#include "SceneWorld.h"
#include "engine/core/Log.h"
#include "game/tools/devtest/JsonSerTest.h"

using namespace tt;
using scenetest::SceneWorld;
using MyType = JsonSerTest::MyType;

namespace {

// The exact expected text, with no spaces and the keys in this order. An enum is written as a
// number when it is a value (myType is 2) but by its name when it is a dictionary key (pen).
constexpr const char* kText =
    R"({"myBool":true,"myType":2,"myDic":{"pen":"pen"},"myDateTime":"0003-04-05T00:00:00","myTimeSpan":"01:02:03"})";

// The step runs the component's first frame, after which its record is expected to hold the values
// of kText. Tests read or save the record only after this.
JsonSerTest* Started(SceneWorld& w) {
    auto* test = w.world().add<JsonSerTest>("Tester");
    w.step();
    return test;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before anyone reads it.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(JsonSerTest, SavesTheFilledRecordAsOneExactLineAndReadsItBackEqual) {
    SceneWorld w;
    eng::LogCapture log;
    JsonSerTest* test = Started(w);
    EXPECT_EQ(test->ser.ToText(), kText);
    ASSERT_TRUE(test->SaveData());
    EXPECT_TRUE(log.contains(JsonSerTest::kSavedLine));
    const auto file = eng::DataPaths::dataDir() / "setTest.json";
    // Read in binary so that a changed line ending or a trailing newline would break the exact
    // comparison.
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, kText);
    EXPECT_TRUE(test->CompareData());
    EXPECT_TRUE(log.contains(JsonSerTest::kSameLine));
    EXPECT_FALSE(log.contains(JsonSerTest::kDifferentLine));
}

TEST(JsonSerTest, ReportsEachDifferenceAndBadFileWithItsReason) {
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* reason;
    };
    const std::string good = kText;
    // Swaps the first occurrence of a piece in a copy of the good text, so each case is wrong in
    // one spot only. The piece must occur in kText: otherwise find gives npos and replace throws.
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The first two cases are readable records that merely differ. The others fail while being
    // read, and their reason must point to the cause, such as the field's name; 0003-02-30 has the
    // right form but is no day of any year.
    const Case cases[] = {
        {"a changed pen text", with(R"("pen":"pen")", R"("pen":"pencil")"), "differs"},
        {"an extra key", with(R"("pen":"pen")", R"("pen":"pen","apple":"apple")"), "differs"},
        {"no file", "", "cannot read"},
        {"garbage", "\x01{{not json", "not JSON"},
        {"a list", "[1,2]", "no record"},
        {"a bool of the wrong type", with("\"myBool\":true", "\"myBool\":\"yes\""), "myBool"},
        {"an enum out of range", with("\"myType\":2", "\"myType\":7"), "myType"},
        {"a key that is no member", with(R"("pen":"pen")", R"("pencil":"pen")"), "pencil"},
        {"a dictionary value that is no text", with(R"("pen":"pen")", R"("pen":3)"), "no text"},
        {"a date that is no date", with("0003-04-05", "0003-02-30"), "myDateTime"},
        {"a time span that is a number", with(R"("01:02:03")", "3723"), "myTimeSpan"},
        {"a missing field", with(R"("myBool":true,)", ""), "\"myBool\" is missing"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new world brings an empty data folder, so no case sees the file of the one before, and
        // "no file" really has none.
        SceneWorld w;
        JsonSerTest* test = Started(w);
        if (!k.text.empty()) WriteFile(eng::DataPaths::dataDir() / "setTest.json", k.text);
        // Capturing starts after the set-up, so the lines checked come from the comparison alone.
        eng::LogCapture log;
        EXPECT_FALSE(test->CompareData());
        EXPECT_TRUE(log.contains(JsonSerTest::kDifferentLine));
        EXPECT_TRUE(log.contains(k.reason)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_FALSE(log.contains(JsonSerTest::kSameLine));
    }
}

TEST(JsonSerTest, AFailedWriteIsLoggedNotReportedSavedAndLeavesTheOldFile) {
    SceneWorld w;
    JsonSerTest* test = Started(w);
    // A folder stands where the file would go: the write cannot replace it.
    const auto file = eng::DataPaths::dataDir() / "setTest.json";
    // The inner folder makes the obstacle non-empty, and its survival at the end shows that the
    // failed write deleted nothing.
    std::filesystem::create_directories(file / "inside");
    eng::LogCapture log;
    EXPECT_FALSE(test->SaveData());
    EXPECT_FALSE(log.contains(JsonSerTest::kSavedLine));
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));

    // Names that hold a folder part, point upwards or are empty must all be refused, not only
    // those whose write would fail.
    for (const char* name : {"../setTest", "a/b", "..", ""}) {
        test->fileName = name;
        log.clear();
        EXPECT_FALSE(test->SaveData()) << name;
        EXPECT_FALSE(log.contains(JsonSerTest::kSavedLine)) << name;
    }
    // This is where "../setTest" would have landed, one level above the data folder.
    EXPECT_FALSE(std::filesystem::exists(w.data().parent_path() / "setTest.json"));
}

TEST(JsonSerTest, EqualsIsFalseForNoneAndAnotherTypeAndComparesTheDictionaries) {
    SceneWorld w;
    const JsonSerTest::SerClass& ser = Started(w)->ser;
    EXPECT_FALSE(ser.Equals(std::any()));
    // The string holds the record's own JSON text, yet it is another type, so equal content does
    // not help.
    EXPECT_FALSE(ser.Equals(std::any(std::string(kText))));
    EXPECT_TRUE(ser.Equals(std::any(ser)));
    JsonSerTest::SerClass other = ser;
    // One second later than the record's date and equal in everything else, so only the date can
    // make the two differ.
    other.myDateTime = *eng::DateTime::fromParts(3, 4, 5, 0, 0, 1);
    EXPECT_FALSE(ser.Equals(std::any(other)));

    using Dic = std::map<MyType, std::string>;
    EXPECT_TRUE(JsonSerTest::EqualsDic({}, {}));
    EXPECT_TRUE(JsonSerTest::EqualsDic({{MyType::pen, "pen"}}, {{MyType::pen, "pen"}}));
    EXPECT_FALSE(JsonSerTest::EqualsDic(Dic{{MyType::pen, "pen"}}, Dic{}));
    // The empty dictionary is tried on both sides, because a check that only walks the first one
    // would find nothing wrong here.
    EXPECT_FALSE(JsonSerTest::EqualsDic(Dic{}, Dic{{MyType::pen, "pen"}}));
    EXPECT_FALSE(JsonSerTest::EqualsDic({{MyType::pen, "pen"}}, {{MyType::pen, "Pen"}}));
    EXPECT_FALSE(JsonSerTest::EqualsDic({{MyType::pen, "pen"}}, {{MyType::apple, "pen"}}));
}
