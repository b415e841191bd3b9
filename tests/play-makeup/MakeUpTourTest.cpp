// The make-up leg of the tour (content/scripts/floor5-makeup.json) run by the built program on the
// shipped building from an empty data folder: the brush held at yang's face on Floor5 makes yang
// up once, and the brush ends in yang's hand, or, while yang's hands hold nothing, lands back on
// the dressing table instead of staying in the air.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FreshDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kYang = "Floor5/CharaFloor_Front/yang";

std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class MakeUpTour : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(testsupport::freshDir("tt-makeup-tour"));
        const std::string cmd = quote(TOYTOWER_BINARY) + " --headless --log --seed 1 --script " +
                                quote(std::string(TOYTOWER_CONTENT_DIR) + "/scripts/floor5-makeup.json") +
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

    // The path of the collider of the object named `name` in a screenshot's objects ("" when none).
    static std::string pathOf(const std::string& shot, const std::string& name) {
        std::ifstream in(*dir_ / "shots" / (shot + ".objects.json"));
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
    static std::string log() {
        std::ifstream in(*dir_ / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static inline fs::path* dir_ = nullptr;
    static inline int status_ = -1;
};

TEST_F(MakeUpTour, YangIsMadeUpOnceAndTheBrushIsHeldOrLandsNeverHanging) {
    ASSERT_EQ(status_, 0) << log();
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
