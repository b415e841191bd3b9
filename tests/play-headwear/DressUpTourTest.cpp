// The dress-up leg of the tour (content/scripts/floor4-dressup.json) run by the built program on
// the shipped building from an empty data folder: the objects listed beside each screenshot say
// where each hat, pair of glasses, mask, pair of wings and the balloon is (the path of its live
// collider), so the test follows them from the shelves and the stand onto tuzi and shizi, into
// their hands, back to the floor when displaced, and through a visit to the lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace {

constexpr const char* kFloor = "Floor4/CharaFloor_Front/";

class DressUpTour : public testsupport::LegSuite<DressUpTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor4-dressup", "--log --seed 1"); }

    static std::vector<std::string> colliders(const std::string& shot) {
        EXPECT_TRUE(std::filesystem::exists(run().shots / (shot + ".objects.json")))
            << "no objects beside " << shot;
        return run().paths(shot, "collider");
    }
    // The path of the item's collider in a screenshot ("" when not listed).
    static std::string placeOf(const std::vector<std::string>& paths, const std::string& item) {
        return testsupport::LegRun::pathNamed(paths, item);
    }
    // The item's parent's path in a screenshot.
    static std::string parentOf(const std::vector<std::string>& paths, const std::string& item) {
        const std::string p = placeOf(paths, item);
        return p.empty() ? "(not listed)" : p.substr(0, p.size() - item.size() - 1);
    }
    static const std::string& log() { return run().log; }
};

TEST_F(DressUpTour, HatsGlassesMasksWingsAndTheBalloonEndWhereTheChildPutThem) {
    ASSERT_EQ(run().status, 0) << log();
    const std::string out = log();
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;
    const std::string tuzi = std::string(kFloor) + "tuzi";
    const std::string shizi = std::string(kFloor) + "shizi";

    EXPECT_EQ(parentOf(colliders("dressup-hat"), "Hat_Wizard"), tuzi + "/Head/HitTouPoint");

    const auto inHand = colliders("dressup-hat-in-hand");
    EXPECT_EQ(parentOf(inHand, "Hat_Wizard"), tuzi + "/Head/HitTouPoint") << "the first hat stays";
    EXPECT_EQ(parentOf(inHand, "Hat_Princess"), tuzi + "/RArm/HandStuffParent")
        << "tuzi's head refuses a second hat and the hand takes it";

    const auto faced = colliders("dressup-glasses-mask");
    EXPECT_EQ(parentOf(faced, "Glasses"), shizi + "/Head");
    EXPECT_EQ(parentOf(faced, "FaceMask"), shizi + "/Head");

    const auto swapped = colliders("dressup-hat-swapped");
    EXPECT_EQ(parentOf(swapped, "Hat_Princess"), shizi + "/Head/HitTouPoint");
    EXPECT_EQ(parentOf(swapped, "Glasses"), shizi + "/Head") << "a new hat leaves the glasses on";
    EXPECT_EQ(parentOf(swapped, "FaceMask"), shizi + "/Head");
    EXPECT_EQ(placeOf(swapped, "Hat_Star").find(shizi), std::string::npos) << "the star visor is pushed off";
    EXPECT_EQ(placeOf(swapped, "Hat_Star").rfind("Floor4/", 0), 0u) << placeOf(swapped, "Hat_Star");

    const auto wings = colliders("dressup-wings-swapped");
    EXPECT_EQ(parentOf(wings, "Wings_Fairy"), tuzi + "/Back");
    EXPECT_EQ(placeOf(wings, "Wings_Bat").find(tuzi), std::string::npos) << "the bat wings are pushed off";
    EXPECT_EQ(placeOf(wings, "Wings_Bat").rfind("Floor4/", 0), 0u) << placeOf(wings, "Wings_Bat");

    const auto balloon = colliders("dressup-balloon");
    EXPECT_EQ(parentOf(balloon, "Toy_Balloon"), shizi + "/LArm/HandStuffParent");
    EXPECT_EQ(parentOf(balloon, "Toy_Ball_shizi"), shizi + "/RArm/HandStuffParent") << "authored in the hand";

    // Back from the lobby: the room comes back with everything worn and held as it was.
    const auto after = colliders("dressup-after-return");
    for (const char* item : {"Hat_Wizard", "Hat_Princess", "Glasses", "FaceMask", "Wings_Fairy",
                             "Toy_Balloon", "Toy_Ball_shizi", "Hat_Star", "Wings_Bat"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(placeOf(after, item), placeOf(balloon, item));
    }
}

}  // namespace
