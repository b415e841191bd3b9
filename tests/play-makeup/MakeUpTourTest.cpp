// The make-up leg of the tour (content/scripts/floor5-makeup.json) run by the built program on the
// shipped building from an empty data folder: the brush held at yang's face on Floor5 makes yang
// up once, and the brush ends in yang's hand, or, while yang's hands hold nothing, lands back on
// the dressing table instead of staying in the air.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kYang = "Floor5/CharaFloor_Front/yang";

class MakeUpTour : public testsupport::LegSuite<MakeUpTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor5-makeup", "--log --seed 1"); }

    // The path of the collider of the object named `name` in a screenshot's objects ("" when none).
    static std::string pathOf(const std::string& shot, const std::string& name) {
        std::ifstream in(run().shots / (shot + ".objects.json"));
        EXPECT_TRUE(in) << "no objects beside " << shot;
        if (!in) return "";
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!data.is_object()) return "";
        for (const auto& o : data["objects"]) {
            const std::string p = o["path"].get<std::string>();
            if (o["kind"] == "collider" && p.size() >= name.size() &&
                p.compare(p.size() - name.size(), std::string::npos, name) == 0)
                return p;
        }
        return "";
    }
    static const std::string& log() { return run().log; }
};

TEST_F(MakeUpTour, YangIsMadeUpOnceAndTheBrushIsHeldOrLandsNeverHanging) {
    ASSERT_EQ(run().status, 0) << log();
    const std::string out = log();
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;
    const std::string madeUp = std::string("CharaMakeUp: '") + kYang + "' made up";
    const std::size_t first = out.find(madeUp);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find(madeUp, first + 1), std::string::npos) << "made up once";
    EXPECT_EQ(out.find("CharaMakeUp: '", first + 1), std::string::npos) << "nobody else";

    const std::string brush = pathOf("makeup-done", "/MakeUpBrush");
    const bool inHand = brush.rfind(std::string(kYang) + "/", 0) == 0;
    if (!inHand) {
        // Yang's hands take nothing yet: the brush is dropped as a toy onto the table under it.
        EXPECT_NE(out.find("HuaZhuang 'MakeUpBrush': no hand took it"), std::string::npos) << out;
        EXPECT_EQ(brush, "Floor5/MakeUp/DressingTable/MakeUpBrush");
    }
}

}  // namespace
