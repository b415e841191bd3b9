// The program on hostile files and arguments: an endless script, run lengths that never end, a
// floor picture that claims to be 20,000 x 20,000 pixels, and the temporary files a kill left in
// the data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "DataFolder.h"
#include "ProgramRun.h"
#include "support/ForgedPng.h"

using reltest::DataFolder;

namespace {

reltest::RunResult run(std::vector<std::string> args) {
    reltest::RunOptions options;
    options.args = std::move(args);
    options.bound = std::chrono::seconds(120);
    return reltest::runProgram(options);
}

TEST(InputRuns, AScriptOrARunLengthWithoutEndIsRefused) {
    DataFolder data;
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--script", "/dev/zero"}, "could not be loaded"},
        {{"--seconds", "inf"}, "--seconds needs a number above 0 and at most"},
        {{"--seconds", "nan"}, "--seconds needs"},
        {{"--seconds", "1e300"}, "--seconds needs"},
        {{"--frames", "99999999999"}, "--frames needs"},
    };
    // What an ordinary short run holds (much more under the sanitizer than in the other builds);
    // an endless script read past its cap would hold far more than this.
    std::vector<std::string> plain = reltest::headlessArgs(data.path());
    plain.insert(plain.end(), {"--frames", "1"});
    const long baselineKb = run(plain).maxRssKb;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        std::vector<std::string> args = reltest::headlessArgs(data.path());
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = run(args);
        ASSERT_FALSE(result.timedOut);
        ASSERT_TRUE(result.exited);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output.substr(0, 2000);
        EXPECT_LT(result.maxRssKb, baselineKb + 256L * 1024) << "the script is not read past its cap";
    }
}

// Floor 1's picture claims a size that would decode to over 1.5 GB; the lobby refuses it by its
// header, the thumbnail keeps its sprite, and the program never holds that memory.
TEST(InputRuns, APictureBombIsRefusedUnreadInTheLobby) {
    // The same trip without the picture, for what the lobby holds anyway (much more under the
    // sanitizer than in the other builds); decoding the picture would add 1.5 GB.
    DataFolder plainData;
    std::vector<std::string> plain = reltest::headlessArgs(plainData.path());
    plain.push_back("--script");
    plain.push_back((reltest::testData() / "to-lobby.json").string());
    const long baselineKb = run(plain).maxRssKb;

    DataFolder data;
    std::ofstream(data.path() / "1.mpng", std::ios::binary) << testsupport::pngClaiming(20000, 20000);
    std::vector<std::string> args = reltest::headlessArgs(data.path());
    args.push_back("--script");
    args.push_back((reltest::testData() / "to-lobby.json").string());
    const auto result = run(args);
    ASSERT_TRUE(result.exited) << result.output.substr(0, 2000);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("reliability: in the lobby"), std::string::npos);
    EXPECT_NE(result.output.find("says it is 20000 x 20000 pixels"), std::string::npos)
        << result.output.substr(0, 3000);
    EXPECT_LT(result.maxRssKb, baselineKb + 512L * 1024) << "the picture is not decoded";
}

TEST(InputRuns, TemporaryFilesOfInterruptedWritesAreRemovedAtLaunch) {
    DataFolder data;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    std::filesystem::create_directories(data.path() / "promos" / "icons");
    const std::vector<std::filesystem::path> stale = {
        "2.mpng.tmp-" + std::to_string(gone) + "-0",
        "promos/icons/0a1b.tmp-" + std::to_string(gone) + "-4",
    };
    for (const auto& name : stale) std::ofstream(data.path() / name) << "half a picture";
    std::ofstream(data.path() / "2.mpng", std::ios::binary) << "kept";
    std::vector<std::string> args = reltest::headlessArgs(data.path());
    args.push_back("--frames");
    args.push_back("5");
    const auto result = run(args);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0) << result.output.substr(0, 2000);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(data.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "2.mpng"));
}

}  // namespace
