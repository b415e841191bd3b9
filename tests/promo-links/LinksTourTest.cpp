// The exit panel's headless leg (content/scripts/links-exit-panel.json) run by the built program
// on the shipped content, acting as the phone, from a record with the tutorial done and one lobby
// entry: the start screen's corner opens its links, entering Floor1 shows the rating prompt in the
// run's language and its rate button opens the review page, the back key's panels show the apps
// in turn and download one, and quit ends the run with the record written. A second run shows no
// prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/SettingsStore.h"
#include "support/FreshDir.h"

namespace {

const std::string kReview = "market://details?id=com.toytower.app&showAllReviews=true";

struct LegRun {
    int status = -1;
    std::string log;
};

LegRun runScript(const std::filesystem::path& dir, const std::string& language, const std::string& script) {
    const std::filesystem::path out = dir / ("run-" + language + ".log");
    const std::string command =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --act-as-phone --seed 1 --lang " + language +
        " --log --script \"" + script + "\" --screenshots \"" + (dir / "shots").string() +
        "\" --data-dir \"" + (dir / "data").string() + "\" > \"" + out.string() + "\" 2>&1";
    LegRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = eng::Files::read(out).value_or("");
    return run;
}

// The links the run logged, in order.
std::vector<std::string> links(const std::string& log) {
    std::vector<std::string> out;
    const std::string marker = "] link: ";
    for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        const std::size_t from = at + marker.size();
        out.push_back(log.substr(from, log.find('\n', from) - from));
    }
    return out;
}

// From the start screen into Floor1 and a while there, where the prompt would show.
std::filesystem::path intoFloor1Script(const std::filesystem::path& dir) {
    const std::filesystem::path script = dir / "into-floor1.json";
    eng::Files::writeAtomic(script, R"([{"wait": 7.0}, {"tap": "UI/StartBtn"}, {"wait": 4.0},
        {"tap": "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor1"}, {"wait": 5.0}])");
    return script;
}

int lobbyEntries(const std::filesystem::path& dir) {
    const auto text = eng::SettingsStore(dir / "data" / eng::SettingsStore::kFileName).get("data");
    return nlohmann::json::parse(text.value_or("{}"), nullptr, false).value("GetInRoom", -1);
}

TEST(LinksTour, TheExitPanelLegRunsInBothLanguagesAndThePromptComesOnce) {
    struct Case {
        const char* language;
        const char* title;
        const char* privacy;
    };
    const Case cases[] = {
        {"zh", "请给个好评吧", "https://www.maker.invalid/app_privacy_google_zh20220728.html"},
        {"en", "Rate this game", "https://www.maker.invalid/app_privacy_en_20220728.html"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::filesystem::path dir = testsupport::freshDir("tt-links-tour");
        ASSERT_TRUE(
            eng::SettingsStore(dir / "data" / eng::SettingsStore::kFileName)
                .set("data",
                     R"({"dataVersion": 1, "firstInGame": false, "GetInRoom": 1, "beginnerLead": false})"));
        const LegRun first =
            runScript(dir, c.language, std::string(TOYTOWER_CONTENT_DIR) + "/scripts/links-exit-panel.json");
        ASSERT_EQ(first.status, 0) << first.log;
        EXPECT_EQ(first.log.find("step skipped"), std::string::npos) << first.log;
        EXPECT_NE(first.log.find(std::string("alert shown: ") + c.title), std::string::npos) << first.log;
        EXPECT_NE(first.log.find("Button tapped: -2"), std::string::npos);
        EXPECT_EQ(links(first.log),
                  (std::vector<std::string>{
                      kReview, c.privacy, kReview,  // the corner's UI row
                      kReview, kReview,             // the review and rate signs
                      "https://play.store.invalid/store/apps/dev?id=toytower-maker",
                      kReview,                                             // the prompt's rate button
                      "market://details?id=com.example.toytower.seapost",  // the second panel
                  }));
        EXPECT_NE(first.log.find("QuitPanel: the app quits"), std::string::npos);
        EXPECT_EQ(first.log.find("links: the app did not quit"), std::string::npos) << "quit ends the run";
        EXPECT_EQ(lobbyEntries(dir), 3);
        for (const char* shot : {"links-start-row", "rating-prompt", "exit-panel", "exit-panel-next"})
            EXPECT_TRUE(std::filesystem::is_regular_file(dir / "shots" / (std::string(shot) + ".png")))
                << shot;

        const LegRun second = runScript(dir, c.language, intoFloor1Script(dir).string());
        ASSERT_EQ(second.status, 0) << second.log;
        EXPECT_EQ(second.log.find("alert shown"), std::string::npos)
            << "the prompt is shown once per installation";
        EXPECT_EQ(second.log.find("求好评"), std::string::npos);
        EXPECT_EQ(lobbyEntries(dir), 4);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
