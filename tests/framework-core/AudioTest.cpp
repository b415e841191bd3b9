// Sounds on pooled items, reuse rules, stale handles, the music fades and the clip table built from
// the content folders.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/NetworkErrorTexts.h"
#include "support/EventProbe.h"

using namespace tt;

namespace {

// Drives the AudioManager by stepping a test world through time and reading its pooled items, its
// music source and the log. Playing a sound returns a handle for that one play; the handle turns
// false once the play ends or is stopped, while the item behind it stays in the pool for reuse.
// Tests that follow an item past its play therefore keep the raw item pointer as well. The fixture
// sets English before it fetches the manager, because the voice clips are taken from the folder of
// the language chosen by then.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
        audio = AudioManager::Instance();
        world.step();
    }
    // The override is set through a static call and not on the world, so it has to be cleared or
    // English would carry over into later tests.
    void TearDown() override { eng::PlatformInfo::setLanguageOverride(std::nullopt); }

    // Makes a silent clip of a chosen length, so a test can decide which step its end falls into:
    // 0.2 s is over within a 0.5 s step, while 5 s outlasts a 1.5 s one.
    std::shared_ptr<eng::AudioClip> clip(double seconds, const std::string& name) {
        auto c = eng::AudioClip::silent(seconds, name);
        c->setResourcePath("Test/" + name);
        return c;
    }

    eng::TestWorld world;
    AudioManager* audio = nullptr;
};

}  // namespace

TEST(AudioClips, EverySoundHasAClipAndTheLanguageChoosesTheVoices) {
    for (auto language : {eng::SystemLanguage::ChineseSimplified, eng::SystemLanguage::English}) {
        eng::PlatformInfo::setLanguageOverride(language);
        // Each pass needs its own world, so that the manager and its clip table are built again
        // for the language just set.
        eng::TestWorld world;
        eng::LogCapture log;
        AudioManager* audio = AudioManager::Instance();
        EXPECT_EQ(audio->myAudioClip.size(), static_cast<std::size_t>(kSoundTypeCount));
        const auto& voice = audio->myAudioClip.at(SoundType::mao);
        EXPECT_EQ(voice->resourcePath(),
                  language == eng::SystemLanguage::English ? "Sounds_en/mao" : "Sounds_zh/mao");
        // The music clips are a few seconds long.
        EXPECT_GE(audio->myAudioClip.at(SoundType::Floor1_Bg)->lengthSeconds(), 2.0);
    }
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
}

// The language is chosen once per launch, and the voices and the alert texts take that choice
// even when the system's language changes while the app runs.
TEST(AudioClips, VoicesAndAlertTextsFollowTheLaunchsOneLanguageChoice) {
    for (bool chineseAtLaunch : {false, true}) {
        SCOPED_TRACE(chineseAtLaunch ? "Chinese at launch" : "English at launch");
        const auto atLaunch =
            chineseAtLaunch ? eng::SystemLanguage::ChineseSimplified : eng::SystemLanguage::English;
        const auto later =
            chineseAtLaunch ? eng::SystemLanguage::English : eng::SystemLanguage::ChineseSimplified;
        eng::PlatformInfo::setLanguageOverride(atLaunch);
        eng::TestWorld world;
        // The choice is read here before the override changes, and the manager is made only after
        // the change. A clip table that asked the system again would therefore take its voices
        // from the other folder.
        EXPECT_EQ(DontDestory::Iszh(), chineseAtLaunch);
        eng::PlatformInfo::setLanguageOverride(later);
        AudioManager* audio = AudioManager::Instance();
        EXPECT_EQ(audio->myAudioClip.at(SoundType::mao)->resourcePath(),
                  chineseAtLaunch ? "Sounds_zh/mao" : "Sounds_en/mao");
        EXPECT_EQ(NetworkErrorTexts::ForSystemLanguage().button, chineseAtLaunch ? "确定" : "OK");
    }
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
}

TEST_F(AudioTest, TwoQuickSoundsUseTwoItemsAndAThirdReusesTheFirst) {
    auto first = audio->PlaySound(SoundType::click1);
    auto second = audio->PlaySound(SoundType::click2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.item(), second.item());
    EXPECT_EQ(first.audioname(), "click1");
    AudioSourceItem* firstItem = first.item();
    EXPECT_EQ(firstItem->gameObject()->name(), "MyAudioSource");
    EXPECT_EQ(firstItem->transform()->parent(), audio->transform());

    int completed = 0;
    first.item()->OnComplete.addListener([&] { ++completed; });
    world.stepSeconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(first);  // the play is over
    auto third = audio->PlaySound(SoundType::click3);
    // The first item is free again, so the third sound takes it and the pool stays at two items.
    EXPECT_EQ(third.item(), firstItem);
    EXPECT_EQ(audio->SourceItems.size(), 2u);
}

// A sound item placed in scene data with its end bound there: each sound that ends by itself is
// heard, a stopped one is not, and the binding outlives both (only code listeners are dropped).
TEST_F(AudioTest, ASoundsEndCanBeBoundInSceneData) {
    // The listener is part of the template data, so no addListener call is involved. This matters
    // because listeners added in code last for one play only.
    const eng::Template placed(
        {{"name", "Jingle"},
         {"children",
          {{{"name", "Probe"}, {"components", {{{"type", "EventProbe"}}}}},
           {{"name", "Source"},
            {"components",
             {{{"type", "AudioSourceItem"}, {"OnComplete", testsupport::probeListener("Probe")}}}}}}}},
        "jingle.prefab.json");
    eng::GameObject* made = eng::instantiate(placed);
    ASSERT_NE(made, nullptr);
    auto* item = made->transform()->find("Source")->gameObject()->getComponent<AudioSourceItem>();
    auto* probe = made->transform()->find("Probe")->gameObject()->getComponent<testsupport::EventProbe>();
    ASSERT_NE(item, nullptr);

    item->PlaySound(clip(0.2, "short"), 1, true, false);
    world.stepSeconds(0.5);
    EXPECT_EQ(probe->heard, 1);
    item->PlaySound(clip(0.2, "short"), 1, true, false);
    item->StopImmediately();
    // Passes both the clip's 0.2 s and the second for which a stopped item is held back, so a late
    // end event would have shown up by now.
    world.stepSeconds(1.5);
    EXPECT_EQ(probe->heard, 1) << "a stopped sound has not ended by itself";
    // This sound takes the count from 1 to 2, which shows that the stop before it did not remove
    // the binding.
    item->PlaySound(clip(0.2, "short"), 1, true, false);
    world.stepSeconds(0.5);
    EXPECT_EQ(probe->heard, 2);
}

TEST_F(AudioTest, StoppedLoopIsSilentAtOnceAndNotHandedOutForASecond) {
    auto loop = audio->PlaySound(SoundType::fire, true);
    AudioSourceItem* item = loop.item();
    world.stepSeconds(2);
    EXPECT_TRUE(loop.isPlaying());  // a loop does not end by itself
    // StopSound returns an empty handle; assigning it over the old one leaves the caller nothing
    // stale to stop later.
    loop = audio->StopSound(loop);
    EXPECT_FALSE(loop);
    EXPECT_FALSE(item->audioSource->isPlaying());
    EXPECT_EQ(item->audioSource->clip(), nullptr);

    // A stopped item is held back for one second: it is passed over at 0 s and at 0.5 s, and
    // offered again at 1.1 s.
    EXPECT_NE(audio->PlaySound(SoundType::click1).item(), item);
    world.stepSeconds(0.5);
    EXPECT_NE(audio->UnusedToUsed(), item);
    world.stepSeconds(0.6);
    EXPECT_EQ(audio->UnusedToUsed(), item);
    EXPECT_EQ(audio->StopSound(PlayingSound()).item(), nullptr);  // nothing to stop
}

TEST_F(AudioTest, StaleHandleCannotStopANewerSoundOnItsItem) {
    auto old = audio->PlaySound(SoundType::openDoor);
    AudioSourceItem* item = old.item();
    world.stepSeconds(1);  // ended and freed
    auto newer = audio->PlaySound(SoundType::fire, true);
    ASSERT_EQ(newer.item(), item);
    EXPECT_FALSE(old);
    // The old handle belongs to a play that has ended, though its item now carries the fire loop.
    // The stop has to compare plays and not just items, or it would silence the newer sound.
    audio->StopSound(old);
    world.step();
    EXPECT_TRUE(newer.isPlaying());
    EXPECT_EQ(item->audioname, "fire");

    // Also after a stop: the old handle's second stop does not free the item early.
    newer = audio->StopSound(newer);
    // Playing on the item directly gets round the one-second hold that the manager applies.
    // Stepping 1.5 s goes past the end of that hold, which must not free the item while the 5 s
    // clip is still running.
    auto other = item->PlaySound(clip(5, "long"), 1, true, false);
    world.stepSeconds(1.5);
    EXPECT_TRUE(other.isPlaying());
    EXPECT_FALSE(item->IsFree());
}

TEST_F(AudioTest, StopAllSoundLeavesTheMusic) {
    audio->PlayMusic(SoundType::SelectRoom_Bg, true);
    auto a = audio->PlaySound(SoundType::fire, true);
    auto b = audio->PlaySound(SoundType::toilet, true);
    world.stepSeconds(1);
    // Music plays on musicAudioSource and not on a pooled item, so stopping the items does not
    // touch it.
    audio->StopAllSound();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_EQ(audio->GetNowMusicClipName(), "SelectRoom_Bg");
}

TEST_F(AudioTest, MusicChangesWithFadesAndMissingClipsGiveSilence) {
    audio->PlayMusic(SoundType::Floor1_Bg, true);
    // A change fades out, swaps the clip and fades in. After 0.55 s the swap is done, and after
    // 1.1 s the volume is full. In the next change, 0.25 s is still inside the fade-out, so the
    // old clip is heard, already quieter.
    world.stepSeconds(0.55);
    EXPECT_EQ(audio->GetNowMusicClipName(), "Floor1_Bg");
    EXPECT_TRUE(audio->musicAudioSource->loop());
    world.stepSeconds(0.55);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 1.0f);

    audio->PlayMusic(SoundType::Floor2_Bg, false);
    world.stepSeconds(0.25);
    EXPECT_EQ(audio->GetNowMusicClipName(), "Floor1_Bg");
    EXPECT_LT(audio->musicAudioSource->volume(), 1.0f);
    world.stepSeconds(1);
    EXPECT_EQ(audio->GetNowMusicClipName(), "Floor2_Bg");

    // Taking the entry out of the table makes the clip missing while the sound type itself stays
    // valid.
    audio->myAudioClip.erase(SoundType::Floor3_Bg);
    eng::Log::setEnabled(true);
    eng::LogCapture log;
    audio->PlayMusic(SoundType::Floor3_Bg, true);
    EXPECT_TRUE(log.contains("Floor3_Bg声音不存在"));
    world.stepSeconds(0.6);
    EXPECT_EQ(audio->GetNowMusicClipName(), "");
    // The old clip has faded out and there is nothing to fade in, yet the volume is back at
    // musicVolume and not left at the bottom of the fade.
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), audio->musicVolume);
    EXPECT_FALSE(audio->PlaySound(SoundType::Floor3_Bg));
}

TEST_F(AudioTest, MuteDuringAFadeIsNotUndoneByIt) {
    audio->PlayMusic(SoundType::Floor1_Bg, true);
    world.stepSeconds(0.7);  // fading in
    audio->ChangeMusicVolume(0);
    // Lets the rest of the fade-in run out; if it still wrote its own volume, the music would be
    // audible again here.
    world.stepSeconds(1);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 0.0f);

    // Muted while the fade-out before a change runs: the change still happens, silently.
    audio->ChangeMusicVolume(1);
    audio->PlayMusic(SoundType::Floor2_Bg, true);
    world.stepSeconds(0.2);
    // Setting the volume ends the running fade and makes the pending change at once: only 0.2 s
    // into the fade-out, the new clip is in place without another step.
    audio->ChangeMusicVolume(0);
    EXPECT_EQ(audio->GetNowMusicClipName(), "Floor2_Bg");
    world.stepSeconds(1);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 0.0f);
    audio->ChangeMusicVolume(1);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 1.0f);
}

TEST_F(AudioTest, SoundVolumeReachesEveryItemAndNewOnes) {
    auto a = audio->PlaySound(SoundType::fire, true);
    audio->ChangeSoundVolume(0);
    EXPECT_FLOAT_EQ(a.item()->audioSource->volume(), 0.0f);
    auto b = audio->PlaySound(SoundType::toilet, true);
    EXPECT_FLOAT_EQ(b.item()->audioSource->volume(), 0.0f);
    EXPECT_EQ(audio->SourceItems.size(), 2u);
}

TEST_F(AudioTest, DelayedSoundIsBusyAtOnceAndStartsLater) {
    // This overload takes the delay in seconds before the loop flag. Until the delay is over the
    // handle is true but isPlaying() is false, so the two answer different questions.
    auto late = audio->PlaySound(SoundType::openDoor, 0.5, false);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late.isPlaying());
    EXPECT_NE(audio->UnusedToUsed(), late.item());
    world.stepSeconds(0.6);
    EXPECT_TRUE(late.isPlaying());
}
