// The burger leg of the tour (content/scripts/floor2-burger.json) run by the built program on the
// shipped building from an empty data folder: three pieces stacked on the Floor2 burger base make
// its layers Food1..Food3 in order and grow its collider by three layer heights, every piece is back
// on the shelf, and the meatball let go on the base makes one finished burger where the base stood.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kShelf = "Floor2/Kitchen/Burger/BurgerShelf/";

struct Rect {
    double x, y, w, h;
};

class BurgerTour : public testsupport::LegSuite<BurgerTour> {
protected:
    static const testsupport::LegRun& run() { return leg("floor2-burger", "--log --seed 1"); }

    static nlohmann::json objects(const std::string& shot) {
        std::ifstream in(run().shots / (shot + ".objects.json"));
        EXPECT_TRUE(in) << "no objects beside " << shot;
        if (!in) return {};
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The on-screen rectangle of the collider at `path`.
    static std::optional<Rect> collider(const nlohmann::json& data, const std::string& path) {
        if (!data.is_object()) return std::nullopt;
        for (const auto& o : data["objects"])
            if (o["kind"] == "collider" && o["path"] == path) {
                const auto& r = o["rect"];
                return Rect{r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
            }
        return std::nullopt;
    }
    // The first collider whose path starts with `prefix`.
    static std::string colliderStarting(const nlohmann::json& data, const std::string& prefix) {
        if (!data.is_object()) return "";
        for (const auto& o : data["objects"]) {
            const std::string p = o["path"].get<std::string>();
            if (o["kind"] == "collider" && p.rfind(prefix, 0) == 0) return p;
        }
        return "";
    }
    static const std::string& log() { return run().log; }
};

TEST_F(BurgerTour, ThreePiecesMakeThreeLayersAndTheMeatballMakesTheBurger) {
    ASSERT_EQ(run().status, 0) << log();
    const std::string out = log();
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;

    // The layers, in order, one per piece.
    const std::string base = std::string(kShelf) + "BurgerBase";
    std::size_t at = 0;
    for (const auto& [layer, piece] :
         {std::pair{"Food1", "Lettuce"}, std::pair{"Food2", "Cheese"}, std::pair{"Food3", "Tomato"}}) {
        const std::string line =
            "StackFood_StackTarget '" + base + "': layer '" + layer + "' from '" + piece + "'";
        const std::size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << out;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(out.find("layer 'Food4'"), std::string::npos);

    const auto stacked = objects("kitchen-burger");
    const auto baseRect = collider(stacked, base);
    ASSERT_TRUE(baseRect) << "the base is on screen";
    // 0.6 high at start, 0.18 more per layer: 1.14 world units, about 76 pixels at 67 a unit.
    EXPECT_NEAR(baseRect->h / baseRect->w, 1.14 / 0.7, 0.1) << "the collider grew by three layers";
    for (const char* piece : {"Lettuce", "Cheese", "Tomato"})
        EXPECT_TRUE(collider(stacked, std::string(kShelf) + piece)) << piece << " is back on the shelf";

    EXPECT_NE(out.find("FoodRecipes: made '"), std::string::npos) << out;
    EXPECT_NE(out.find("' of kind 'stackFood'"), std::string::npos);
    const auto made = objects("kitchen-recipe");
    const std::string burger = colliderStarting(made, "Floor2/Burger(Clone)");
    ASSERT_FALSE(burger.empty()) << "the finished burger lies in the room";
    const auto burgerRect = collider(made, burger);
    ASSERT_TRUE(burgerRect);
    EXPECT_NEAR(burgerRect->x + burgerRect->w / 2, baseRect->x + baseRect->w / 2, 8.0)
        << "where the base stood";
}

}  // namespace
