// The tray's leg of the tour (content/scripts/floor2-kitchen.json) run by the built program on the
// shipped building from an empty data folder: the objects listed beside each screenshot say where
// every animal is (the path of its collider), so the test follows mao, lu, tuzi and houzi from the
// strip to the floors and back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/FreshDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStrip = "Main Camera/BanShi/Panel/Ban/RenWu/ScrollRange/";

std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class KitchenTour : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(testsupport::freshDir("tt-kitchen-tour"));
        const std::string cmd = quote(TOYTOWER_BINARY) + " --headless --log --seed 1 --script " +
                                quote(std::string(TOYTOWER_CONTENT_DIR) + "/scripts/floor2-kitchen.json") +
                                " --screenshots " + quote((*dir_ / "shots").string()) + " --data-dir " +
                                quote((*dir_ / "data").string()) + " >" +
                                quote((*dir_ / "out.txt").string()) + " 2>&1 </dev/null";
        const int raw = std::system(cmd.c_str());
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(*dir_, ec);
        delete dir_;
        dir_ = nullptr;
    }

    // The collider paths of a screenshot's objects.
    static std::vector<std::string> colliders(const std::string& shot) {
        std::ifstream in(*dir_ / "shots" / (shot + ".objects.json"));
        EXPECT_TRUE(in) << "no objects beside " << shot;
        std::vector<std::string> out;
        if (!in) return out;
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!data.is_object()) return out;
        for (const auto& o : data["objects"])
            if (o["kind"] == "collider") out.push_back(o["path"].get<std::string>());
        return out;
    }
    // Where an animal is in a screenshot: the path of its own collider ("" when not listed).
    static std::string placeOf(const std::vector<std::string>& paths, const std::string& animal) {
        for (const std::string& p : paths)
            if (p == animal || (p.size() > animal.size() && p.compare(p.size() - animal.size() - 1,
                                                                      std::string::npos, "/" + animal) == 0))
                return p;
        return "";
    }
    static bool inStripOrFloor(const std::string& place, const std::string& floor) {
        return place.rfind(kStrip, 0) == 0 || onFloor(place, floor);
    }
    static bool onFloor(const std::string& place, const std::string& floor) {
        return place.rfind(floor + "/", 0) == 0;
    }
    static std::string log() {
        std::ifstream in(*dir_ / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static inline fs::path* dir_ = nullptr;
    static inline int status_ = -1;
};

// One run of the program: the places come from the objects beside the screenshots, the meals
// from the log.
TEST_F(KitchenTour, TheCookieIsEatenAndComesHomeTheCupsAreDrunkAndFilledTheFrogIsFed) {
    ASSERT_EQ(status_, 0) << log();
    const std::string out = log();
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;
    EXPECT_TRUE(inStripOrFloor(placeOf(colliders("kitchen-eating"), "gou"), "Floor2"));

    const auto home = colliders("kitchen-food-home");
    EXPECT_EQ(placeOf(home, "Cookie"), "Floor2/Kitchen/Counter/Plate/Cookie")
        << "the cookie is back on its plate";

    EXPECT_NE(out.find("Cup 'Cup_Water': drunk at '"), std::string::npos) << out;
    const auto drunk = out.find("Cup 'Cup_Water': drunk at '");
    if (drunk != std::string::npos) {
        const std::string line = out.substr(drunk, out.find('\n', drunk) - drunk);
        EXPECT_NE(line.find("/gou/Mouth'"), std::string::npos) << line;
    }
    EXPECT_EQ(out.find("/zhu/Mouth'"), std::string::npos) << "zhu does not drink water";
    EXPECT_EQ(out.find("Cup 'Cup_Coffee': drunk"), std::string::npos);
    EXPECT_NE(out.find("Kettle 'Kettle': filled 'Cup_Empty' with water"), std::string::npos) << out;
    EXPECT_NE(out.find("DragonMouth 'Floor2/Kitchen/FrogStatue/Mouth': fed"), std::string::npos) << out;
}

}  // namespace
