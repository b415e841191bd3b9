// Audio: clip lengths from the sample files, the silent output's timing under the stepped clock,
// looping, stop, reuse of a source, music and the master volume.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Steps an AudioSource through play, loop, pause and stop in a world whose clock moves 0.1 s per
// step, so positions are compared with counted steps and not with real time. The fixture's source
// belongs to the world, and the 1.5 s tone is the clip that several tests play. Sources report to
// the Audio service, which counts the playing ones, tracks the music source and starts voices on
// an AudioOutput. A source needs a clip before play has an effect.
struct AudioWorld : ::testing::Test {
    TestWorld world{0.1};
    AudioSource* source = world.add<AudioSource>("Sound");
    std::shared_ptr<AudioClip> tone = Resources::load<AudioClip>("EngineSamples/tone");
};

}  // namespace

TEST_F(AudioWorld, ClipLengthsComeFromTheFiles) {
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->name(), "tone");
    EXPECT_NEAR(tone->length(), 1.5f, 1e-4f);
    EXPECT_EQ(tone->frequency(), 8000);
    auto chime = Resources::load<AudioClip>("EngineSamples/chime");
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->channels(), 2);
    EXPECT_NEAR(chime->length(), 0.5f, 1e-4f);
    const auto all = Resources::loadAll<AudioClip>("EngineSamples");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "chime");
    EXPECT_EQ(all[1]->name(), "click");
}

TEST(AudioWav, BrokenHeadersAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Builds a 44-byte header (12 RIFF, 24 format, 8 data) followed by zero samples. The claimed
    // data size and the bytes really present are separate arguments, so a case can make them
    // disagree.
    auto header = [](std::uint16_t channels, std::uint32_t rate, std::uint16_t block, std::uint32_t dataSize,
                     std::size_t dataPresent) {
        std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0,   0,  0, 0, 'W', 'A', 'V',
                                       'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,   1,   0};
        // WAV numbers are little-endian: 8000 is 0x1F40 and goes out as 40 1F 00 00.
        auto put16 = [&](std::uint16_t v) { b.push_back(v & 0xff), b.push_back(v >> 8); };
        auto put32 = [&](std::uint32_t v) { put16(v & 0xffff), put16(v >> 16); };
        put16(channels);
        put32(rate);
        put32(rate * block);
        put16(block);
        put16(16);
        b.insert(b.end(), {'d', 'a', 't', 'a'});
        put32(dataSize);
        b.resize(b.size() + dataPresent, 0);
        return b;
    };
    // Frames come from dividing by the block size and seconds from dividing by the rate, so a zero
    // in either leaves no length. The truncated case announces 16 format bytes but ends after one.
    const Case bad[] = {
        {"empty", {}},
        {"not riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zero rate", header(1, 0, 2, 4, 4)},
        {"zero block", header(1, 8000, 0, 4, 4)},
        {"truncated format",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1}},
    };
    for (const auto& c : bad) {
        // Fresh for each case, so a message left by the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(WavInfo::parse(c.bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // A data chunk that claims more than the file holds counts what is there.
    std::string error;
    // 1600 bytes at 2 per block are 800 frames, and 800 / 8000 Hz is 0.1 s; the claimed size would
    // give about 268,435 s.
    auto info = WavInfo::parse(header(1, 8000, 2, 0xFFFFFFFFu, 1600), error);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->seconds(), 0.1, 1e-9);
}

TEST_F(AudioWorld, BrokenClipFileLogsAndLoadsAsNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "engine-anim-audio";
    std::filesystem::create_directories(dir / "Resources");
    std::ofstream(dir / "Resources" / "bad.wav") << "RIFF....WAVEjunk";
    std::ofstream(dir / "Resources" / "bad2.ogg") << "not an ogg stream at all";
    // The content root is static and outlives the test, so it is put back at the end; later loads
    // would otherwise look in the temporary folder.
    const auto root = Resources::contentRoot();
    Resources::setContentRoot(dir);
    LogCapture log;
    EXPECT_FALSE(Resources::load<AudioClip>("bad"));
    EXPECT_FALSE(Resources::load<AudioClip>("bad2"));
    EXPECT_TRUE(log.contains("bad.wav"));
    Resources::setContentRoot(root);
}

// Fourteen steps reach 1.4 s of 1.5 s and the fifteenth ends the clip. The position then returns
// to exactly 0 instead of staying at the end.
TEST_F(AudioWorld, PlaysForExactlyTheClipLengthOnTheSteppedClock) {
    source->setClip(tone);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    world.step(14);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.4f, 1e-4f);
    world.step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(world.engine().service<Audio>().playingCount(), 0u);
}

TEST_F(AudioWorld, WaitWhilePlayingInATask) {
    struct Waiter : Behaviour {
        int done = 0;
        Task waitFor(AudioSource* s) {
            Handle<AudioSource> h(s);
            // The predicate holds its own copy of the handle and tests it before use, so an empty
            // handle ends the wait instead of being dereferenced.
            co_await waitWhile([h] { return h && h->isPlaying(); });
            ++done;
        }
    };
    auto* waiter = world.add<Waiter>("Waiter");
    source->setClip(Resources::load<AudioClip>("EngineSamples/chime"));
    source->play();
    waiter->startTask(waiter->waitFor(source));
    world.step(4);
    EXPECT_EQ(waiter->done, 0);
    // The 0.5 s clip ends by the fifth step; the sixth leaves a frame for the wait to notice,
    // whichever of the two is handled first.
    world.step(2);
    EXPECT_EQ(waiter->done, 1);
}

// A looping position wraps at the clip length: 4.0 s less two rounds of 1.5 s leaves 1.0 s. No
// step follows the stop, so it has to act within the call.
TEST_F(AudioWorld, LoopKeepsPlayingAndStopEndsAtOnce) {
    source->setClip(tone);
    source->setLoop(true);
    source->play();
    world.step(40);  // 4 s: past two ends
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioWorld, AReusedSourcePlaysTheNewClipFromItsStart) {
    source->setClip(tone);
    source->play();
    world.step(5);
    auto click = Resources::load<AudioClip>("EngineSamples/click");
    source->setClip(click);  // a new clip stops the old one
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_EQ(source->time(), 0.0f);
    world.step(1);
    EXPECT_FALSE(source->isPlaying());  // 0.05 s clip ends within the frame
    source->setClip(nullptr);
    source->play();  // nothing to play
    EXPECT_FALSE(source->isPlaying());
}

// Paused steps add nothing: 0.3 s before the pause and 0.2 s after it give 0.5 s. A paused source
// keeps its position but reports that it is not playing.
TEST_F(AudioWorld, PauseHoldsTimeAndDeactivationStops) {
    source->setClip(tone);
    source->play();
    world.step(3);
    source->pause();
    world.step(10);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    EXPECT_FALSE(source->isPlaying());
    source->unPause();
    world.step(2);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->gameObject()->setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioWorld, PlayOnEnableAndMusicSource) {
    GameObject* o = world.create("Music");
    // Set up while inactive, because activating the object starts the source without a play call,
    // and the clip has to be there by then.
    o->setActive(false);
    auto* music = o->addComponent<AudioSource>();
    music->setClip(tone);
    music->setLoop(true);
    music->setVolume(0.6f);
    music->setMusic(true);
    Audio& audio = world.engine().service<Audio>();
    EXPECT_EQ(audio.musicClipName(), "tone");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FALSE(music->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(music->isPlaying());

    // A second music source takes the stream over.
    source->setClip(Resources::load<AudioClip>("EngineSamples/chime"));
    source->setMusic(true);
    EXPECT_EQ(audio.musicSource(), source);
    EXPECT_FALSE(music->isMusic());
    EXPECT_EQ(audio.musicClipName(), "chime");
}

TEST_F(AudioWorld, MasterVolumeAndMute) {
    // Keeps the last volume sent to each voice; an entry appears at start and goes at stop, so the
    // map's size tells how many voices run.
    struct Recorder : AudioOutput {
        std::map<int, float> volumes;
        int next = 1;
        int start(const std::shared_ptr<AudioClip>&, bool, float v, double, bool) override {
            volumes[next] = v;
            return next++;
        }
        void stop(int voice) override { volumes.erase(voice); }
        void setPaused(int, bool) override {}
        void setVolume(int voice, float v) override { volumes[voice] = v; }
        bool audible() const override { return false; }
    };
    auto recorder = std::make_unique<Recorder>();
    // Taken before the move, which leaves the unique_ptr null and the service as owner.
    Recorder* rec = recorder.get();
    world.engine().service<Audio>().setOutput(std::move(recorder));
    world.add<AudioListener>("Ears");
    source->setClip(tone);
    source->setVolume(0.5f);
    source->play();
    ASSERT_EQ(rec->volumes.size(), 1u);
    // The source's 0.5 times the master 0.5 gives 0.25, and the running voice gets it without a
    // step. Muting sends 0 but leaves the voice in the map; stopping is what removes it.
    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(rec->volumes.begin()->second, 0.25f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(rec->volumes.begin()->second, 0.0f);
    source->stop();
    EXPECT_TRUE(rec->volumes.empty());
}
