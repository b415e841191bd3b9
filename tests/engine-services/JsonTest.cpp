#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/services/JsonReader.h"
#include "engine/services/JsonWriter.h"

namespace eng::test_json {

enum class Room { Lobby, Floor1, Floor2 };

}  // namespace eng::test_json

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
    template <class F>
    void fields(F& f) {
        f("name", name);
        f("position", position);
    }
};

struct Save {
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
    save.visits = {{Room::Floor2, 1}, {Room::Lobby, 4}};
    save.items = {{"cup", {1.5f, -2, 0}}};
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
             EXPECT_TRUE(s.items.empty());
             EXPECT_EQ(s.counts, (std::vector<int>{1, 0, 0, 4}));
         }},
        {"out of range numbers give defaults",
         R"({"version": 1e300, "volume": 1e300, "counts": [99999999999]})",
         [](const Save& s) {
             EXPECT_EQ(s.version, 3);
             EXPECT_FLOAT_EQ(s.volume, 1.0f);
             EXPECT_EQ(s.counts, (std::vector<int>{0}));
         }},
        {"integral floats read as ints, enums by number or name", R"({"version": 4.0, "room": "Floor2"})",
         [](const Save& s) {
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
             EXPECT_EQ(s.items[0].position, Vector3(1, 0, 0));
             EXPECT_EQ(s.items[1].name, "");
         }},
        {"top level not an object", "[1, 2, 3]", [](const Save& s) { EXPECT_EQ(s.version, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save save;
        save.version = 100;  // the reader starts from the record's defaults, not from this
        ASSERT_TRUE(JsonReader::read(c.json, save));
        c.check(save);
    }
}

TEST(JsonReader, BadJsonReturnsFalseLogsAndLeavesTheRecord) {
    for (const char* text : {"", "{", "{\"version\": }", "nul", "{\"a\": 1} trailing", "\xff\xfe"}) {
        LogCapture log;
        Save save;
        save.version = 42;
        EXPECT_FALSE(JsonReader::read(text, save, "save record")) << text;
        EXPECT_EQ(save.version, 42);
        EXPECT_TRUE(log.contains("save record is not valid JSON")) << text;
    }
}

}  // namespace
}  // namespace eng::test_json
