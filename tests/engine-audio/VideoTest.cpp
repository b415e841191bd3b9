// Video player: the stand-in clip's timing, pause and resume, looping, and the sample clip
// decoded with FFmpeg; a broken file raises the error event.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/FixedVideoSource.h"
#include "engine/video/VideoPlayer.h"

using namespace eng;

namespace {

struct VideoWorld : ::testing::Test {
    TestWorld world{0.1};
    VideoPlayer* player = nullptr;
    void SetUp() override {
        GameObject* o = world.create("Screen");
        // The player is added while the object is inactive, so that play-on-awake can be turned
        // off before activation would start it.
        o->setActive(false);
        player = o->addComponent<VideoPlayer>();
        player->setPlayOnAwake(false);
        o->setActive(true);
    }
};

}  // namespace

TEST_F(VideoWorld, StandInClipTimePauseAndResume) {
    player->setSource(std::make_unique<FixedVideoSource>(2.0));
    int ends = 0;
    Subscription s = player->loopPointReached().subscribe([&] { ++ends; });
    EXPECT_TRUE(player->prepare());
    EXPECT_DOUBLE_EQ(player->length(), 2.0);
    player->play();
    world.step(5);
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    world.step(5);
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    EXPECT_FALSE(player->isPlaying());
    player->resume();
    world.step(3);
    EXPECT_NEAR(player->time(), 0.8, 1e-6);
    EXPECT_EQ(player->frame().pixels[0], 8);  // the stand-in's frame for 0.8 s
    // Two steps from 1.9 s would reach 2.1 s; without looping the time is held at the 2.0 s length
    // and the end event is raised once.
    player->setTime(1.9);
    world.step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
    EXPECT_EQ(ends, 1);
    player->stop();
    EXPECT_EQ(player->time(), 0.0);

    player->setLooping(true);
    player->play();
    // 2.5 s of looping wraps the 2 s clip to 0.5 s. The end event is raised at the wrap too, which
    // brings the running count to 2.
    world.step(25);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoWorld, PlayOnEnable) {
    GameObject* o = world.create("Other");
    o->setActive(false);
    auto* p = o->addComponent<VideoPlayer>();
    p->setSource(std::make_unique<FixedVideoSource>(1.0));
    EXPECT_FALSE(p->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(VideoWorld, SampleClipDecodesIntoATexture) {
    auto clip = Resources::load<VideoClip>("EngineSamples/clip");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 2.0, 0.05);
    player->setClip(clip);
    ASSERT_TRUE(player->prepare());
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width(), 32);
    EXPECT_EQ(player->texture()->height(), 24);
    // A copy, not a reference, since the player's frame changes as it plays and the comparisons
    // below need the old pixels.
    const std::vector<std::uint8_t> first = player->frame().pixels;
    player->play();
    world.step(5);
    EXPECT_NE(player->frame().pixels, first);  // a later frame is shown
    player->setTime(0);                        // seeking back shows the first frame again
    EXPECT_EQ(player->frame().pixels, first);
}

TEST_F(VideoWorld, BrokenFileRaisesTheErrorEvent) {
    const auto file = std::filesystem::temp_directory_path() / "engine-anim-broken.mp4";
    std::ofstream(file) << "this is not a video";
    player->setClip(std::make_shared<VideoClip>(file, 3.0));
    std::string error;
    Subscription s = player->errorReceived().subscribe([&](const std::string& e) { error = e; });
    // The player opens the file inside this call: the event has already arrived on the next line,
    // with no step between, and its text names the file.
    player->play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_NE(error.find("engine-anim-broken"), std::string::npos);
    world.step(3);
    EXPECT_EQ(player->time(), 0.0);

    auto stand = std::make_unique<FixedVideoSource>(1.0, 4, 4, false);
    player->setSource(std::move(stand));
    // Cleared so that the message has to come from the second failure; the same subscription still
    // serves after the source is replaced.
    error.clear();
    EXPECT_FALSE(player->prepare());
    EXPECT_FALSE(error.empty());
}
