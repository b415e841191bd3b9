/*
 * Exercises JSON writing and reading of records that list their members through a fields()
 * template, so one listing serves both directions. Save and Item are the sample records, and Room
 * supplies an enum with registered names. The tests cover the exact text written, the tolerance
 * for missing or mistyped fields, the refusal of malformed text, and the cut made where nesting
 * passes JsonReader::kMaxDepth. The last one checks the short quote of a value used for display.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/services/JsonReader.h"
#include "engine/services/JsonWriter.h"

namespace eng::test_json {

enum class Room { Lobby, Floor1, Floor2 };

}  // namespace eng::test_json

// Gives the reader and writer the names of Room's values, needed for map keys and for enums stored
// by name. It has to be specialised before Save is used with either of them.
template <>
struct eng::EnumNames<eng::test_json::Room> {
    static constexpr std::array<EnumName<test_json::Room>, 3> table{{{test_json::Room::Lobby, "Lobby"},
                                                                     {test_json::Room::Floor1, "Floor1"},
                                                                     {test_json::Room::Floor2, "Floor2"}}};
};

namespace eng::test_json {
namespace {

struct Item {
    std::string name;
    Vector3 position{0, 0, 0};
    // The visitor decides what happens with each key and reference; the order of the calls is the
    // order of the keys in the written text.
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("position", position);
    }
};

struct Save {
    // These initial values are what the tolerant tests expect for a missing or mistyped field, so
    // changing one changes their expectations.
    int version = 3;
    std::string zeta = "z";
    bool alpha = false;
    float volume = 1.0f;
    Room room = Room::Lobby;
    std::map<Room, int> visits;
    std::vector<Item> items;
    std::vector<int> counts;
    template <class F>
    void fields(F& f) {
        f("version", version);
        f("zeta", zeta);
        f("alpha", alpha);
        f("volume", volume);
        f("room", room);
        f("visits", visits);
        f("items", items);
        f("counts", counts);
    }
};

TEST(JsonWriter, KeepsFieldOrderIndentsAndNamesEnumKeys) {
    Save save;
    // Floor2 is listed first on purpose: std::map sorts by enum value, so "Lobby" is written
    // before it.
    save.visits = {{Room::Floor2, 1}, {Room::Lobby, 4}};
    save.items = {{"cup", {1.5f, -2, 0}}};
    // An enum as a value is written as its number (room is 0), while as a map key it is written by
    // name. Whole floats keep a ".0" and an empty list stays on one line.
    EXPECT_EQ(JsonWriter::write(save), R"({
  "version": 3,
  "zeta": "z",
  "alpha": false,
  "volume": 1.0,
  "room": 0,
  "visits": {
    "Lobby": 4,
    "Floor2": 1
  },
  "items": [
    {
      "name": "cup",
      "position": {
        "x": 1.5,
        "y": -2.0,
        "z": 0.0
      }
    }
  ],
  "counts": []
})");
}

TEST(JsonReader, RoundTripsWhatTheWriterWrote) {
    Save save;
    save.version = 9;
    save.room = Room::Floor1;
    save.visits = {{Room::Floor1, 2}};
    save.items = {{"hat", {3, 4, 5}}};
    save.counts = {1, 2, 3};
    Save back;
    ASSERT_TRUE(JsonReader::read(JsonWriter::write(save), back));
    // Save has no equality operator, so the two records are compared through their written text.
    EXPECT_EQ(JsonWriter::write(back), JsonWriter::write(save));
}

TEST(JsonReader, ToleratesMissingUnknownAndWrongTypedFields) {
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const Save&)> check;
    };
    const Case cases[] = {
        {"missing keys keep defaults", R"({"zeta": "y"})",
         [](const Save& s) {
             // Only zeta was in the text; the others must hold the member initialisers, not the
             // 100 the loop put into version.
             EXPECT_EQ(s.version, 3);
             EXPECT_EQ(s.zeta, "y");
             EXPECT_FLOAT_EQ(s.volume, 1.0f);
         }},
        {"unknown keys ignored", R"({"nope": [1, 2], "version": 5, "deep": {"a": {"b": null}}})",
         [](const Save& s) { EXPECT_EQ(s.version, 5); }},
        {"wrong types give defaults",
         R"({"version": "7", "zeta": 12, "alpha": 1, "volume": "loud", "items": {"name": "x"}, "counts": [1, "2", 3.5, 4]})",
         [](const Save& s) {
             EXPECT_EQ(s.version, 3);
             EXPECT_EQ(s.zeta, "z");
             EXPECT_FALSE(s.alpha);
             EXPECT_FLOAT_EQ(s.volume, 1.0f);
             // An object where a list belongs is not taken as a one-element list.
             EXPECT_TRUE(s.items.empty());
             // A bad element becomes 0 but keeps its place: "2" is a string and 3.5 is not
             // integral, so [1, "2", 3.5, 4] reads as 1, 0, 0, 4.
             EXPECT_EQ(s.counts, (std::vector<int>{1, 0, 0, 4}));
         }},
        {"out of range numbers give defaults",
         R"({"version": 1e300, "volume": 1e300, "counts": [99999999999]})",
         [](const Save& s) {
             // 1e300 is a valid double but fits neither int nor float, so it counts as unusable
             // rather than being clamped or turned into infinity.
             EXPECT_EQ(s.version, 3);
             EXPECT_FLOAT_EQ(s.volume, 1.0f);
             EXPECT_EQ(s.counts, (std::vector<int>{0}));
         }},
        {"integral floats read as ints, enums by number or name", R"({"version": 4.0, "room": "Floor2"})",
         [](const Save& s) {
             // 4.0 has no fractional part and is accepted for an int, unlike the 3.5 above.
             EXPECT_EQ(s.version, 4);
             EXPECT_EQ(s.room, Room::Floor2);
         }},
        {"unknown enum keys skipped", R"({"visits": {"Attic": 1, "Floor1": 2}})",
         [](const Save& s) {
             EXPECT_EQ(s.visits, (std::map<Room, int>{{Room::Floor1, 2}}));
         }},
        {"nested records tolerant too", R"({"items": [{"name": "a", "position": {"x": 1, "y": "no"}}, 5]})",
         [](const Save& s) {
             ASSERT_EQ(s.items.size(), 2u);
             // Only y is mistyped, so x keeps its 1. The bare 5 after this item still yields a
             // second, default Item.
             EXPECT_EQ(s.items[0].position, Vector3(1, 0, 0));
             EXPECT_EQ(s.items[1].name, "");
         }},
        {"top level not an object", "[1, 2, 3]", [](const Save& s) { EXPECT_EQ(s.version, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save save;
        save.version = 100;  // the reader starts from the record's defaults, not from this
        // Badly typed content still returns true; false is kept for text that is not JSON.
        ASSERT_TRUE(JsonReader::read(c.json, save));
        c.check(save);
    }
}

TEST(JsonReader, BadJsonReturnsFalseLogsAndLeavesTheRecord) {
    // Covers empty and cut-off text, a missing value, an incomplete literal, content after the
    // end, and bytes that are not UTF-8.
    for (const char* text : {"", "{", "{\"version\": }", "nul", "{\"a\": 1} trailing", "\xff\xfe"}) {
        LogCapture log;
        Save save;
        save.version = 42;
        EXPECT_FALSE(JsonReader::read(text, save, "save record")) << text;
        // A failed read must not reset the record to defaults either, so a caller keeps what it
        // had.
        EXPECT_EQ(save.version, 42);
        EXPECT_TRUE(log.contains("save record is not valid JSON")) << text;
    }
}

// How deep a parsed value goes, counted without recursion.
int depthOf(const nlohmann::json& root) {
    int deepest = 0;
    // Holds each pending value with the number of containers around it. An explicit stack keeps
    // the check itself from overflowing on deep input.
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        // A container counts as one level itself: a bare 1 has depth 0, [1] has 1 and [[1]] has 2.
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *node) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

std::string nested(int levels, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(levels), '[') + inner +
           std::string(static_cast<std::size_t>(levels), ']');
}

// Nesting is cut where it passes the bound; what lies above stays, the line names the key, and
// every walk over the result (writing, reading into records) stays within the bound.
TEST(JsonReader, NestingPastTheBoundIsCutOffThereAndNamedByItsKey) {
    const int bound = JsonReader::kMaxDepth;
    struct Case {
        std::string text;
        std::vector<std::string> leftOut;
        std::string kept;  // a key that must survive, or empty
    };
    // Wrapping from the inside out gives 300 nested objects, so the path to the cut is long enough
    // to be shortened with "...".
    std::string deepObject = "1";
    for (int i = 0; i < 300; ++i) deepObject = "{\"k\":" + deepObject + "}";
    // Exactly the bound passes untouched and one more level is cut. That cut lies under no key,
    // hence the empty name. In the "a" case both list elements are too deep, so the same key is
    // reported twice.
    const std::vector<Case> cases = {
        {nested(bound), {}, ""},
        {nested(bound + 1), {""}, ""},
        {"{\"version\": 7, \"deep\": " + nested(100000) + "}", {"\"deep\""}, "version"},
        {"{\"x\": {\"y\": " + deepObject + "}, \"version\": 1}", {"\"x\"/\"y\"/\"k\"/\"k\"/..."}, "version"},
        {"{\"a\": [" + nested(200) + ", " + nested(200) + "], \"version\": 2}",
         {"\"a\"", "\"a\""},
         "version"},
        // Brackets inside strings do not nest; an escaped quote does not end a string.
        {"{\"s\": \"" + std::string(300, '[') + "\", \"version\": 3}", {}, "version"},
        {"{\"s\": \"a\\\"[\", \"deep\": " + nested(200) + ", \"version\": 4}", {"\"deep\""}, "version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        LogCapture log;
        nlohmann::json out;
        std::vector<std::string> leftOut;
        ASSERT_TRUE(JsonReader::parse(c.text, out, "the test text", &leftOut));
        EXPECT_EQ(leftOut, c.leftOut);
        EXPECT_LE(depthOf(out), bound);
        if (!c.kept.empty()) {
            EXPECT_TRUE(out.contains(c.kept));
        }
        // The message has to appear exactly when something was left out; its 128 is the value of
        // kMaxDepth and must change with it.
        EXPECT_EQ(log.contains("nests deeper than 128 levels; it is left out"), !c.leftOut.empty());
        // Writing and reading records walk the value recursively; they now stay within the bound.
        EXPECT_FALSE(out.dump().empty());
        Save save;
        EXPECT_TRUE(JsonReader::read(c.text, save));
    }
}

TEST(JsonReader, QuoteShowsAShortPrefixOfAnyValue) {
    // The library parses and frees without recursion; copying would recurse, so this one is not copied.
    const nlohmann::json deep = nlohmann::json::parse(nested(100000));
    // The quote stops after 40 characters and adds "...", however large the value is.
    EXPECT_EQ(JsonReader::quote(deep), std::string(40, '[') + "...");
    struct Case {
        nlohmann::json value;
        std::string expected;
    };
    // The long string shows 39 letters because its opening quote takes one of the 40 characters.
    // An invalid byte comes out as U+FFFD instead of making the dump throw, and a line break stays
    // escaped, so the quote remains on one line.
    const std::vector<Case> cases = {
        {nlohmann::json::parse(R"({"a":[1,true,null],"b":"x"})"), R"({"a":[1,true,null],"b":"x"})"},
        {nlohmann::json(std::string(100000, 'z')), "\"" + std::string(39, 'z') + "..."},
        {nlohmann::json(std::string("bad \xff byte")), "\"bad \xEF\xBF\xBD byte\""},
        {nlohmann::json::parse("[\"line\\nbreak\"]"), "[\"line\\nbreak\"]"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonReader::quote(c.value), c.expected);
}

}  // namespace
}  // namespace eng::test_json
