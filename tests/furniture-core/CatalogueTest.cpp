// The furniture catalogue: every member's value and name by the per-theme table, the look-ups by
// name and number, the category and theme of a name, the template path, the floors' themes and the
// site kinds by number.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/furniture/persistence/FurnitureCatalogue.h"

namespace {

using tt::FurnitureCatalogue;
using tt::furnitureType;

// One run of consecutive values that share a theme and a category. {"ins", "furniture", 55, 10}
// stands for 55 to 64, named furniture_ins_01 to furniture_ins_10.
struct Block {
    const char* theme;
    const char* category;
    int first;
    int count;
};

// First value and member count per theme and category, in value order.
constexpr Block kTable[] = {
    {"tong", "bedroom", 0, 7},        {"tong", "furniture", 7, 9},      {"tong", "electrical", 16, 10},
    {"tong", "decorate", 26, 12},     {"tong", "foodf", 38, 10},        {"ins", "bedroom", 48, 7},
    {"ins", "furniture", 55, 10},     {"ins", "electrical", 65, 11},    {"ins", "decorate", 76, 12},
    {"ins", "foodf", 88, 10},         {"royal", "bedroom", 98, 7},      {"royal", "furniture", 105, 9},
    {"royal", "electrical", 114, 10}, {"royal", "decorate", 124, 12},   {"royal", "foodf", 136, 11},
    {"sea", "bedroom", 147, 7},       {"sea", "furniture", 154, 9},     {"sea", "electrical", 163, 10},
    {"sea", "decorate", 173, 12},     {"sea", "foodf", 185, 10},        {"magic", "bedroom", 195, 7},
    {"magic", "furniture", 202, 9},   {"magic", "electrical", 211, 11}, {"magic", "decorate", 222, 12},
    {"magic", "foodf", 234, 10},      {"cute", "bedroom", 244, 7},      {"cute", "furniture", 251, 9},
    {"cute", "electrical", 260, 10},  {"cute", "decorate", 270, 13},    {"cute", "foodf", 283, 10},
    {"tech", "bedroom", 293, 7},      {"tech", "furniture", 300, 9},    {"tech", "electrical", 309, 10},
    {"tech", "decorate", 319, 13},    {"tech", "foodf", 332, 10},       {"royal", "foodf", 342, 1},
};

// Pads to at least two digits: 7 gives "07" and 12 stays "12". Member names need the zero, as
// "bedroom_ins_1" is refused by the look-up.
std::string twoDigits(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
}

// Rebuilds each name from its block and checks it against the catalogue in both directions, value
// to name and name to value, then checks the parts and the path derived from it.
TEST(Catalogue, EveryMemberHasTheValueAndNameTheTableGives) {
    std::set<int> seen;
    for (const Block& b : kTable) {
        for (int i = 0; i < b.count; ++i) {
            // For the fourth entry of the block that starts at 55, i is 3, the value is 58 and the
            // name furniture_ins_04.
            const int value = b.first + i;
            // foodf_royal_12 follows the tech theme but continues royal's numbering.
            const int number = value == 342 ? 12 : i + 1;
            const std::string name = std::string(b.category) + "_" + b.theme + "_" + twoDigits(number);
            SCOPED_TRACE(name);
            const auto byValue = FurnitureCatalogue::FromValue(value);
            // Fatal, because the lines below dereference the optional.
            ASSERT_TRUE(byValue.has_value());
            EXPECT_EQ(FurnitureCatalogue::Name(*byValue), name);
            EXPECT_EQ(FurnitureCatalogue::FromName(name), byValue);
            EXPECT_EQ(FurnitureCatalogue::Category(*byValue), b.category);
            EXPECT_EQ(FurnitureCatalogue::Theme(*byValue), b.theme);
            EXPECT_EQ(FurnitureCatalogue::Path(*byValue), std::string(b.category) + "/" + name);
            seen.insert(value);
        }
    }
    // The set drops duplicates, so 343 distinct values from 0 with 342 as the largest leave
    // neither a gap nor an overlap between the blocks.
    EXPECT_EQ(seen.size(), 343u);
    EXPECT_EQ(*seen.rbegin(), 342);
}

TEST(Catalogue, LookUpsRefuseWhatIsNoMember) {
    // -1 and 343 are the direct neighbours of the valid range 0 to 342.
    for (int value : {-1, 343, 1000}) EXPECT_FALSE(FurnitureCatalogue::FromValue(value)) << value;
    // In turn: no text, a category alone, a number past the seven beds of that theme, a capital
    // letter, and a number without its leading zero. The match is exact apart from surrounding
    // white space.
    for (const char* name : {"", "bedroom", "bedroom_ins_08", "Bedroom_ins_01", "bedroom_ins_1"})
        EXPECT_FALSE(FurnitureCatalogue::FromName(name)) << name;
    // Data names members with line ends and blanks around them.
    EXPECT_EQ(FurnitureCatalogue::FromName(" bedroom_ins_01\r"), furnitureType::bedroom_ins_01);
}

TEST(Catalogue, TheLastMemberLoadsFromTheFoodFolder) {
    EXPECT_EQ(static_cast<int>(furnitureType::foodf_royal_12), 342);
    // The template path is the category path with "Furniture/" in front and no file extension.
    EXPECT_EQ(FurnitureCatalogue::TemplatePath(furnitureType::foodf_royal_12),
              "Furniture/foodf/foodf_royal_12");
    EXPECT_EQ(FurnitureCatalogue::TemplatePath(furnitureType::bedroom_ins_01),
              "Furniture/bedroom/bedroom_ins_01");
}

TEST(Catalogue, EachFloorHasItsTheme) {
    using tt::SceneNameType;
    const std::pair<SceneNameType, const char*> floors[] = {
        {SceneNameType::Floor1, "ins"},   {SceneNameType::Floor2, "royal"}, {SceneNameType::Floor3, "sea"},
        {SceneNameType::Floor4, "magic"}, {SceneNameType::Floor5, "cute"},  {SceneNameType::Floor6, "tech"}};
    // Both directions are checked per pair, so a theme given to two floors would fail on the way
    // back.
    for (const auto& [floor, theme] : floors) {
        EXPECT_EQ(FurnitureCatalogue::FloorTheme(floor), theme);
        EXPECT_EQ(FurnitureCatalogue::ThemeFloor(theme), floor);
    }
    // The two look-ups report a miss differently: a scene that is no floor gives an empty text,
    // while a theme without a floor gives an empty optional. "tong" is such a theme, although it
    // has furniture of its own.
    EXPECT_EQ(FurnitureCatalogue::FloorTheme(SceneNameType::SelectRoom), "");
    EXPECT_FALSE(FurnitureCatalogue::ThemeFloor("tong"));
}

TEST(Catalogue, SiteKindsByNumber) {
    // Zero is a valid number whose kind is none, which is not the same as the empty optional
    // returned for 6 and -1.
    EXPECT_EQ(FurnitureCatalogue::SiteFromValue(0), tt::FurnitureSiteType::none);
    EXPECT_EQ(FurnitureCatalogue::SiteFromValue(2), tt::FurnitureSiteType::OnGround);
    EXPECT_EQ(FurnitureCatalogue::SiteFromValue(5), tt::FurnitureSiteType::toy);
    EXPECT_FALSE(FurnitureCatalogue::SiteFromValue(6));
    EXPECT_FALSE(FurnitureCatalogue::SiteFromValue(-1));
}

}  // namespace
