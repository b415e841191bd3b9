// The tour strings the machines' legs together: every picture the lab's machines, the sea floor's
// bathroom and Floor1's rocking chair take on their own is taken by the tour too, in the same
// order, so a leg left out of the tour or cut short there shows here without another run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> shotsOf(const fs::path& script) {
    std::ifstream in(script);
    const json doc = in ? json::parse(in, nullptr, false) : json();
    std::vector<std::string> names;
    if (doc.is_object() && doc.contains("steps"))
        for (const json& step : doc["steps"])
            if (step.contains("screenshot")) names.push_back(step["screenshot"].get<std::string>());
    return names;
}

}  // namespace

TEST(MachinesTour, TheTourTakesEachMachineLegsPicturesInTheLegsOrder) {
    const fs::path content = TOYTOWER_CONTENT_DIR;
    const std::vector<std::string> tour = shotsOf(content / "tour.json");
    ASSERT_FALSE(tour.empty());
    for (const char* leg : {"floor6-machines", "floor3-bathroom", "floor1-rocking"}) {
        SCOPED_TRACE(leg);
        const std::vector<std::string> own = shotsOf(content / "scripts" / (std::string(leg) + ".json"));
        ASSERT_FALSE(own.empty());
        auto at = tour.begin();
        for (const std::string& name : own) {
            const auto found = std::find(at, tour.end(), name);
            EXPECT_NE(found, tour.end()) << name << " is not in the tour after the leg's earlier pictures";
            if (found != tour.end()) at = found + 1;
        }
    }
}
