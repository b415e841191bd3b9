// The program's command line as a user meets it: --version, and every error that stops a run
// printed to the terminal without --log, with its exit status (64 a wrong command line, 2 a run
// that cannot start, 1 a run whose script steps could not all run).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "ProgramRun.h"
#include "support/FreshDir.h"

using apptest::ProgramRun;

namespace {

// Looks for the exact version line on standard output and nothing on standard error; the help text
// only has to mention the two options somewhere.
TEST(CommandLine, VersionPrintsTheProgramsVersion) {
    const ProgramRun r = ProgramRun::run(TOYTOWER_BINARY, {"--version"});
    EXPECT_EQ(r.status, 0);
    // regex_match has to cover the whole output, so a second line, a missing newline or a suffix
    // after the third number fails here, where regex_search would let it pass.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("toytower [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
    EXPECT_EQ(r.err, "");
    const ProgramRun help = ProgramRun::run(TOYTOWER_BINARY, {"--help"});
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_NE(help.out.find("--content-dir"), std::string::npos);
}

// One row of the table below. The text in what becomes the end of the test's name, so it must be
// unique and hold only letters, digits and underscores, as GoogleTest requires. Each entry of
// messages is a fragment that must turn up somewhere in standard error.
struct ErrorCase {
    const char* what;
    std::vector<std::string> args;  // "@" stands for the case's own folder
    const char* script;             // written to @/script.json when set
    int status;
    std::vector<const char*> messages;
};

// Holds no state; it only ties the table to the test body, so each row runs and fails as a test of
// its own.
class CommandLineErrors : public ::testing::TestWithParam<ErrorCase> {};

// Lays out the case's folder, puts its path into the arguments, runs the program once and compares
// the exit status and standard error with the row.
TEST_P(CommandLineErrors, ArePrintedWithoutLogAndEndTheRun) {
    const ErrorCase& c = GetParam();
    const auto dir = testsupport::freshDir("tt-app-errors");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program reads the script. A row with a null script gets no file.
    if (c.script) std::ofstream(dir / "script.json") << c.script;
    // Made for every row, though only some use it: as a screenshot folder, as the parent of one,
    // and as an authoring file that is not JSON.
    std::ofstream(dir / "a-file") << "not a folder";
    std::vector<std::string> args;
    for (std::string a : c.args) {
        // Replaces the first @ of an argument and no later one: @/a-file/shots becomes the
        // folder's path followed by /a-file/shots. The loop works on a copy because the row itself
        // is const.
        if (const auto at = a.find('@'); at != std::string::npos) a.replace(at, 1, dir.string());
        args.push_back(a);
    }
    // Added to every row after its own arguments. The data folder sits inside the case's folder,
    // so the remove_all at the end takes it away too.
    args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--window", "64x36"});
    const ProgramRun r = ProgramRun::run(TOYTOWER_BINARY, args);
    // EXPECT rather than ASSERT, so a wrong status still lets the messages be checked and the
    // folder be removed.
    EXPECT_EQ(r.status, c.status) << r.err;
    for (const char* m : c.messages) EXPECT_NE(r.err.find(m), std::string::npos) << m << "\nin: " << r.err;
    // The reason itself has to be printed; a line that only sends the user to --log for it fails
    // the case.
    EXPECT_EQ(r.err.find("--log for the reason"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// Each row gives one test, named by the lambda at the end from the row's what. In
// StepsAimedAtNothing the steps count from 1: the tap on No/Such/Thing is step 2 and the drag from
// Ghost is step 4, while the tap on Tower between them is not reported, so the message says 2
// steps and the status is 1.
INSTANTIATE_TEST_SUITE_P(
    Program, CommandLineErrors,
    ::testing::Values(
        ErrorCase{"UnknownLanguage",
                  {"--headless", "--lang", "klingon"},
                  nullptr,
                  64,
                  {"--lang names no language the app knows, got 'klingon'"}},
        ErrorCase{"BadLocalTime",
                  {"--headless", "--local-time", "25:00"},
                  nullptr,
                  64,
                  {"--local-time needs HH:MM or HH:MM:SS", "got '25:00'"}},
        ErrorCase{"MissingScript",
                  {"--headless", "--script", "@/nothing.json"},
                  nullptr,
                  2,
                  {"could not be loaded", "nothing.json': cannot open the file"}},
        ErrorCase{"ScriptNotJson",
                  {"--headless", "--script", "@/script.json"},
                  "[{\"wait\": ",
                  2,
                  {"could not be loaded", "not valid JSON"}},
        ErrorCase{"UnknownStep",
                  {"--headless", "--script", "@/script.json"},
                  "[{\"hop\": 1}]",
                  2,
                  {"could not be loaded", "step 1: unknown step 'hop'"}},
        ErrorCase{"UnknownStartRecord",
                  {"--headless", "--script", "@/script.json"},
                  R"({"record": "tutorial-skipped", "steps": [{"waitFrames": 1}]})",
                  2,
                  {"could not be loaded", "\"record\" names no known start"}},
        ErrorCase{"StepsAimedAtNothing",
                  {"--headless", "--scene", "Frame", "--script", "@/script.json"},
                  R"([{"waitFrames": 1}, {"tap": "No/Such/Thing"}, {"tap": "Tower"},
                      {"drag": {"from": "Ghost", "to": [1, 1]}}, {"log": "the script goes on to its end"}])",
                  1,
                  {"2 script steps could not run", "step 2 (tap): no object 'No/Such/Thing'",
                   "step 4 (drag): no object 'Ghost'"}},
        ErrorCase{"ScreenshotFolderUnderAFile",
                  {"--headless", "--frames", "1", "--screenshots", "@/a-file/shots"},
                  nullptr,
                  2,
                  {"the screenshot folder", "a-file/shots"}},
        ErrorCase{"ScreenshotFolderIsAFile",
                  {"--headless", "--frames", "1", "--screenshots", "@/a-file"},
                  nullptr,
                  2,
                  {"a-file' is not a folder"}},
        ErrorCase{"ContentFolderWithoutScenes",
                  {"--headless", "--content-dir", "@"},
                  nullptr,
                  2,
                  {"(--content-dir) holds no scenes/ folder"}},
        ErrorCase{
            "NoSuchScene", {"--headless", "--scene", "Attic"}, nullptr, 2, {"there is no scene 'Attic'"}},
        ErrorCase{"AuthorOutWithoutAuthor",
                  {"--headless", "--author-out", "@/out"},
                  nullptr,
                  64,
                  {"--author-out needs --author FILE"}},
        ErrorCase{"AuthorAndScene",
                  {"--headless", "--author", "@/a-file", "--scene", "Frame"},
                  nullptr,
                  64,
                  {"--author FILE and --scene NAME both name the start"}},
        ErrorCase{"AuthorFileMissing",
                  {"--headless", "--author", "@/Nothing.scene.json"},
                  nullptr,
                  2,
                  {"the authoring file", "Nothing.scene.json: no such file"}},
        ErrorCase{"AuthorFileNoScene",
                  {"--headless", "--author", "@/a-file"},
                  nullptr,
                  2,
                  {"the authoring file", "cannot be read, or is not JSON"}}),
    [](const auto& info) { return std::string(info.param.what); });

// A program moved away from its content names every place it looked in.
TEST(CommandLine, AProgramWithoutContentNamesThePlacesSearched) {
    const auto dir = testsupport::freshDir("tt-app-alone");
    std::filesystem::create_directories(dir / "bin");
    // Copies the one file, so nothing that lies beside the built program comes along and both
    // default places stay empty.
    std::filesystem::copy_file(TOYTOWER_BINARY, dir / "bin" / "toytower");
    const ProgramRun r =
        ProgramRun::run((dir / "bin" / "toytower").string(),
                        {"--headless", "--frames", "1", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no content folder"), std::string::npos) << r.err;
    // The two default places are worked out from the program's own folder: share/toytower next to
    // bin, and content inside bin.
    EXPECT_NE(r.err.find((dir / "share" / "toytower").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((dir / "bin" / "content").string()), std::string::npos) << r.err;
    // The search for content must end the run before a scene is looked up, or a second error would
    // blur the real reason.
    EXPECT_EQ(r.err.find("there is no scene"), std::string::npos) << r.err;
    // --content-dir still serves it.
    const ProgramRun given =
        ProgramRun::run((dir / "bin" / "toytower").string(),
                        {"--headless", "--frames", "1", "--scene", "Frame", "--content-dir",
                         TOYTOWER_CONTENT_DIR, "--data-dir", (dir / "data").string()});
    // The same copy now runs a frame, which shows that the missing content alone stopped the first
    // run.
    EXPECT_EQ(given.status, 0) << given.err;
    std::filesystem::remove_all(dir);
}

}  // namespace
