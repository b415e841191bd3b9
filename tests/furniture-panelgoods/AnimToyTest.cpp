// The playing toy: a tap starts its loop and its animation, the next stops both (frame 1, still).
// One loop at a time whatever its switching off and on; the loop stops when it is switched off,
// deleted, or all sounds stop at a floor switch, and starts anew when the toy comes back playing.
// Without an armature, or without the animation, a tap switches only the sound.
#include <gtest/gtest.h>

#include "PanelGoodsWorld.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/furniture/panel/goods/AnimToys_F.h"
#include "support/PropsWorld.h"

using namespace tt;
using panelgoodstest::PanelGoodsWorld;

namespace {

// Sources sounding the loop now (a stopped source keeps its name a while before reuse).
int loops() {
    int n = 0;
    for (const auto& h : AudioManager::Instance()->SourceItems)
        if (const AudioSourceItem* item = h.get(); item && !item->IsFree() && item->audioname == "radio" &&
                                                   item->audioSource && item->audioSource->clip())
            ++n;
    return n;
}

struct MusicBox {
    PanelGoodsWorld w;
    AnimToys_F* toy = nullptr;
    eng::Armature* armature = nullptr;

    explicit MusicBox(bool withArmature = true, std::string anim = "hd") {
        w.floor().vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 15, {30, 1}, {0, -0.5f});
        toy = w.goods<AnimToys_F>("MusicBox", {0, 0, 0}, nullptr, true, [&](AnimToys_F* t) {
            t->dragSound = SoundType::radio;
            t->animName = anim;
            if (!withArmature) return;
            eng::GameObject* box = w.world().create("Box", t->gameObject());
            armature = box->addComponent<eng::Armature>();
            armature->setData(propstest::PropsWorld::armatureData({"play"}, 1.0f));
        });
    }
    void tap() {
        toy->MyOnTouchClick.invoke();
        w.step();
    }
};

TEST(AnimToy, ATapPlaysTheLoopAndTheAnimationAndTheNextStopsBothOnFrameOne) {
    MusicBox m;
    EXPECT_EQ(m.toy->UAC.get(), m.armature) << "the armature below the toy";
    m.tap();
    EXPECT_TRUE(m.toy->isPlay);
    EXPECT_EQ(loops(), 1);
    EXPECT_TRUE(m.armature->isPlaying());
    EXPECT_EQ(m.armature->lastAnimationName(), "hd");
    m.w.seconds(2.5);
    EXPECT_TRUE(m.armature->isPlaying()) << "its own count: the action loops";
    m.tap();
    EXPECT_FALSE(m.toy->isPlay);
    EXPECT_EQ(loops(), 0);
    EXPECT_FALSE(m.armature->isPlaying());
    m.tap();
    EXPECT_EQ(loops(), 1) << "and again";
}

TEST(AnimToy, OneLoopAcrossSwitchingOffAndOnAndNoneWhileOff) {
    MusicBox m;
    m.tap();
    for (int i = 0; i < 3; ++i) {
        m.toy->gameObject()->setActive(false);  // the character holding it is hidden
        m.w.step();
        EXPECT_EQ(loops(), 0);
        m.toy->gameObject()->setActive(true);
        m.w.step();
        EXPECT_EQ(loops(), 1);
    }
    // Enabled again while its loop still plays: still one.
    m.toy->onEnable();
    EXPECT_EQ(loops(), 1);
    m.tap();
    EXPECT_EQ(loops(), 0) << "the one loop it holds is the one that plays";
}

TEST(AnimToy, AFloorSwitchStopsTheLoopAndTheReturnStartsItAnew) {
    MusicBox m;
    m.tap();
    AudioManager::Instance()->StopAllSound();
    m.w.floor().floor()->setActive(false);
    m.w.step();
    EXPECT_EQ(loops(), 0);
    m.w.floor().floor()->setActive(true);
    m.w.step();
    EXPECT_EQ(loops(), 1);
    EXPECT_TRUE(m.toy->isPlay);
}

TEST(AnimToy, DeletingAPlayingToyStopsItsLoop) {
    for (bool onTool : {true, false}) {
        SCOPED_TRACE(onTool ? "on the delete tool" : "destroyed otherwise");
        MusicBox m;
        m.tap();
        ASSERT_EQ(loops(), 1);
        if (onTool) {
            m.w.setEditing(true);
            m.w.press(m.toy);
            m.w.seconds(0.3);
            m.w.drag(m.toy, {m.w.toolAt().x, m.w.toolAt().y});
            m.w.release(m.toy);
            m.w.seconds(0.6);
        } else {
            eng::destroy(m.toy->gameObject());
            m.w.step();
        }
        EXPECT_EQ(loops(), 0);
    }
}

TEST(AnimToy, WithoutAnArmatureOrItsAnimationATapSwitchesOnlyTheSound) {
    for (bool withArmature : {false, true}) {
        SCOPED_TRACE(withArmature ? "no such animation" : "no armature");
        eng::LogCapture log;
        MusicBox m(withArmature, withArmature ? "dance" : "hd");
        EXPECT_TRUE(log.contains(withArmature ? "no animation" : "no armature"));
        m.tap();
        EXPECT_EQ(loops(), 1);
        if (m.armature) {
            EXPECT_FALSE(m.armature->isPlaying());
        }
        m.tap();
        EXPECT_EQ(loops(), 0);
    }
}

}  // namespace
