// The promotion demo server: answers from its folder only, GET only, with its own address put in
// and its pictures drawn from sprite descriptors; everything that would lead outside is 404.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/PromoDemoServer.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/services/Web.h"
#include "engine/testing/TestWorld.h"
#include "support/FreshDir.h"

namespace cptest {
namespace {

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the function returns.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class DemoServer : public ::testing::Test {
protected:
    // The served folder is a subfolder of the test's own, which leaves room for a real file beside
    // it that must stay out of reach. Members are built in the order they are declared, so dir has
    // to stand before root and root before server.
    DemoServer() : dir(testsupport::freshDir("toytower-promo-demo")), root(dir / "Promo"), server(root) {
        // The placeholder occurs twice, so replacing only the first would be noticed.
        write(root / "cpv2" / "config.json", R"({"baseUrl": "{server}/cp/icons/", "again": "{server}"})");
        write(root / "appinfo" / "getKelvoInfo.json", R"({"apps": []})");
        // Width and height differ, so a picture drawn with the two swapped would fail the size
        // check.
        write(root / "cp" / "icons" / "a.sprite.json",
              R"({"shape": "circle", "size": [20, 10], "fill": "#FF0000"})");
        write(root / "cp" / "icons" / "plain.json", R"({"x": 1})");
        write(dir / "secret.json", R"({"secret": true})");
        // The link's name lies inside the served folder but its target outside, so checking the
        // name alone would let it through.
        std::filesystem::create_symlink(dir / "secret.json", root / "leak.json");
        std::string error;
        EXPECT_TRUE(server.start(0, error)) << error;
    }
    ~DemoServer() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path root;
    eng::TestWorld world;
    app::PromoDemoServer server;
};

TEST_F(DemoServer, AnswersJsonWithItsOwnAddressAndDrawsPictures) {
    // answer is called directly, without a socket. The query plays no part in finding the file:
    // /cpv2/config leads to cpv2/config.json.
    const auto config = server.answer("GET", "/cpv2/config?id=com.toytower.app&p=ios&r=0.5");
    EXPECT_EQ(config.status, 200);
    EXPECT_EQ(config.contentType, "application/json");
    EXPECT_EQ(config.body, R"({"baseUrl": ")" + server.baseUrl() + R"(/cp/icons/", "again": ")" +
                               server.baseUrl() + R"("})");
    EXPECT_EQ(server.answer("GET", "/appinfo/getKelvoInfo/?app_id=x").status, 200) << "a trailing slash";
    // There is no a.png on disk; the picture is drawn from a.sprite.json when asked for.
    const auto picture = server.answer("GET", "/cp/icons/a.png");
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    const auto image = eng::Png::decode(picture.body);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 20);
    EXPECT_EQ(image->height, 10);
}

TEST_F(DemoServer, RefusesEverythingOutsideItsFolderAndEveryOtherMethod) {
    struct Case {
        const char* method;
        const char* target;
        int status;
    };
    // The secret file exists, so the 404s for it mean refusal and not absence. Likewise
    // /cp/icons/plain answers 200, which shows that its variants with a dot segment, an encoded
    // slash or backslashes fail for their spelling alone. File extensions and sprite descriptors
    // cannot be asked for by name. The other methods are tried on a path that works with GET, so
    // only the method can cause the 405.
    for (const Case& c :
         {Case{"GET", "/../secret", 404}, Case{"GET", "/cp/../../secret", 404},
          Case{"GET", "/cp/./icons/plain", 404}, Case{"GET", "/%2e%2e/secret", 404},
          Case{"GET", "/cp%2Ficons%2Fplain", 404}, Case{"GET", "//etc/hostname", 404},
          Case{"GET", "/etc/hostname", 404}, Case{"GET", "/leak", 404}, Case{"GET", "/cpv2/config.json", 404},
          Case{"GET", "/cp/icons/a.sprite.json", 404}, Case{"GET", "/cp/icons/none.png", 404},
          Case{"GET", "/cp\\icons\\plain", 404}, Case{"GET", "/", 404}, Case{"GET", "", 404},
          Case{"GET", "/cp/icons/plain", 200}, Case{"POST", "/cpv2/config", 405},
          Case{"PUT", "/cpv2/config", 405}, Case{"DELETE", "/cpv2/config", 405}}) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        EXPECT_EQ(server.answer(c.method, c.target).status, c.status);
    }
}

TEST_F(DemoServer, ServesOverTheLoopbackAndLogsEachRequestOnTheMainThread) {
    eng::WebRequest good = eng::Web::get().getText(server.baseUrl() + "/cpv2/config?r=1");
    eng::WebRequest bad = eng::Web::get().getText(server.baseUrl() + "/../secret");
    // Both requests are under way together. 2000 rounds with a sleep of 1 ms each allow at least
    // two seconds before the test gives up.
    for (int i = 0; i < 2000 && !(good.isDone() && bad.isDone()); ++i) {
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(good.isDone() && bad.isDone());
    EXPECT_TRUE(good.result().ok());
    EXPECT_EQ(bad.result().status, 404);
    // Captured only after both requests have ended, so the line must have been held back until
    // flushLog writes it from the calling thread.
    eng::LogCapture log;
    server.flushLog();
    EXPECT_TRUE(log.contains("promo demo server: GET /cpv2/config?r=1 HTTP/1.1 -> 200"));
}

TEST_F(DemoServer, APortThatIsTakenGivesAnotherWithALogLine) {
    app::PromoDemoServer second(root);
    eng::LogCapture log;
    std::string error;
    // The first server still holds this port. Starting on it must succeed all the same, on another
    // port, and say so in the log.
    ASSERT_TRUE(second.start(server.port(), error)) << error;
    EXPECT_NE(second.port(), server.port());
    EXPECT_TRUE(log.contains("is taken"));
}

}  // namespace
}  // namespace cptest
