// The clothes leg of the tour (content/scripts/floor5-clothes.json) run by the built program on
// the shipped building from an empty data folder: the log says what each wearer ends up wearing,
// and the objects beside the screenshots say where the floor clothes lie.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace fs = std::filesystem;

namespace {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y down
    float cx() const { return x + w / 2; }
    float bottom() const { return y + h; }
};

class ClothesTour : public testsupport::LegSuite<ClothesTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor5-clothes", "--scene Main --log --seed 1"); }

    // The collider rectangles of a screenshot whose path ends with `name`.
    static std::vector<Rect> colliders(const std::string& shot, const std::string& name) {
        std::ifstream in(run().shots / (shot + ".objects.json"));
        EXPECT_TRUE(in) << "no objects beside " << shot;
        std::vector<Rect> out;
        if (!in) return out;
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!data.is_object()) return out;
        for (const auto& o : data["objects"]) {
            const std::string p = o.value("path", "");
            if (o.value("kind", "") != "collider" || p.size() < name.size() ||
                p.compare(p.size() - name.size(), name.size(), name) != 0 ||
                (p.size() > name.size() && p[p.size() - name.size() - 1] != '/'))
                continue;
            const auto& r = o["rect"];
            out.push_back({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        }
        return out;
    }
    static const std::string& log() { return run().log; }
    // The last outfit the log says `wearer` was dressed in ("" for none).
    static std::string lastOutfit(const std::string& wearer) {
        const std::string out = log();
        const std::string key = "SetClothes '" + wearer + "': dressed in '";
        const auto at = out.rfind(key);
        if (at == std::string::npos) return "";
        const auto start = at + key.size();
        return out.substr(start, out.find('\'', start) - start);
    }
};

TEST_F(ClothesTour, EachWearerEndsInItsOutfitAndTheDroppedClothesLieBesideAndOnTheFloor) {
    ASSERT_EQ(run().status, 0) << log();
    EXPECT_EQ(log().find("step skipped"), std::string::npos) << log();
    EXPECT_EQ(lastOutfit("songshu"), "hero") << "the pyjamas from the hanger, then the rack's hero suit";
    EXPECT_NE(log().find("SetClothes 'songshu': dressed in 'pyjama'"), std::string::npos);
    EXPECT_EQ(lastOutfit("yang"), "tutu");
    EXPECT_EQ(lastOutfit("Hanger_Empty"), "sailor") << "yang's sailor suit hung back up";

    // The swap drops yang's sailor suit on the floor toward the middle of the room.
    const auto yang = colliders("clothes-swap", "yang");
    const auto dropped = colliders("clothes-swap", "FloorClothes(Clone)");
    ASSERT_EQ(yang.size(), 1u);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_GT(dropped[0].cx(), yang[0].cx() + 30) << "beside yang, toward x = 0";
    EXPECT_NEAR(dropped[0].bottom(), yang[0].bottom(), 10) << "on the floor at yang's feet";

    // The rack's suit dressed songshu; its pyjamas dropped beside it; one suit left on the floor.
    EXPECT_EQ(colliders("clothes-from-rack", "FloorClothes(Clone)").size(), 2u);
    EXPECT_EQ(colliders("clothes-back-on-hanger", "FloorClothes(Clone)").size(), 1u)
        << "the sailor suit is hung";
    const auto onFloor = colliders("clothes-on-floor", "FloorClothes(Clone)");
    ASSERT_EQ(onFloor.size(), 1u);
    EXPECT_NEAR(onFloor[0].cx(), 1000, 40) << "where the finger let go";
    EXPECT_NEAR(onFloor[0].bottom(), yang[0].bottom(), 10) << "down on the floor";
    EXPECT_TRUE(colliders("clothes-on-floor", "DragedClothes(Clone)").empty())
        << "the rack's outfit went back";
}

}  // namespace
