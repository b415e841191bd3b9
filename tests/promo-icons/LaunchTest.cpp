// The built program on a data folder whose icon cache holds 200 icons: the start-up finds them
// all and the run reaches the lobby; with the index cut in the middle of a record, or followed by
// garbage, the good records are still found and the run still reaches the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/services/Files.h"
#include "engine/services/Sha1.h"
#include "support/FreshDir.h"
#include "support/LoopbackServer.h"

namespace icontest {
namespace {

constexpr int kIcons = 200;

std::string url(int i) {
    return "https://cdn.example.com/promo/icons/app-" + std::to_string(i) + ".png";
}

// 200 icons and their index; returns the index bytes.
std::string seed(const std::filesystem::path& data) {
    std::string index;
    for (int i = 0; i < kIcons; ++i) {
        const std::string u = url(i);
        const std::string local = eng::Sha1::hex(u);
        EXPECT_TRUE(eng::Files::writeAtomic(
            data / "promos" / "icons" / local,
            testsupport::LoopbackServer::pngBytes(64, 64, static_cast<unsigned char>(i), 90, 200)));
        index += static_cast<char>(local.size()) + local + static_cast<char>(u.size()) + u;
    }
    return index;
}

// Runs the lobby script on the data folder with the log on; the program's output.
std::string runToLobby(const std::filesystem::path& dir) {
    const std::filesystem::path out = dir / "run.log";
    const std::string command = std::string("\"") + TOYTOWER_BINARY + "\" --headless --seed 1 --script \"" +
                                TOYTOWER_CONTENT_DIR + "/scripts/icon-cache-lobby.json\" --data-dir \"" +
                                (dir / "data").string() + "\" --log > \"" + out.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = eng::Files::read(out).value_or("");
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("step skipped"), std::string::npos) << "the lobby's floor button was there\n" << log;
    EXPECT_NE(log.find("icon cache: in the lobby"), std::string::npos) << log;
    return log;
}

class Launch : public ::testing::Test {
protected:
    Launch() : dir(testsupport::freshDir("toytower-icon-launch")), index(seed(dir / "data")) {}
    ~Launch() override { std::filesystem::remove_all(dir); }
    void writeIndex(const std::string& bytes) {
        ASSERT_TRUE(eng::Files::writeAtomic(dir / "data" / "promos" / "data.dat", bytes));
    }

    std::filesystem::path dir;
    std::string index;
};

TEST_F(Launch, TwoHundredCachedIconsAreFoundAtStartUpAndTheLobbyIsReached) {
    writeIndex(index);
    const std::string log = runToLobby(dir);
    EXPECT_NE(log.find("LocalFileManager: 200 cached icons found"), std::string::npos) << log;
    EXPECT_EQ(log.find("skipped:"), std::string::npos) << log;
}

TEST_F(Launch, AnIndexCutInTheMiddleOfARecordKeepsTheRecordsBeforeIt) {
    std::size_t at = 0;
    for (int i = 0; i < 150; ++i) at += 1 + 40 + 1 + url(i).size();
    writeIndex(index.substr(0, at + 1 + 40 + 1 + 20));  // into the 151st record's URL
    const std::string log = runToLobby(dir);
    EXPECT_NE(log.find("LocalFileManager: 150 cached icons found"), std::string::npos) << log;
    EXPECT_NE(log.find("breaks off"), std::string::npos) << log;
}

TEST_F(Launch, GarbageAfterTheRecordsKeepsTheRecords) {
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += static_cast<char>((i * 167 + 13) & 0xff);
    writeIndex(index + garbage);
    const std::string log = runToLobby(dir);
    EXPECT_NE(log.find("LocalFileManager: 200 cached icons found"), std::string::npos) << log;
}

}  // namespace
}  // namespace icontest
