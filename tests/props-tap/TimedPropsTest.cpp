// The ghost's trip and return and the mirror's fade, both timed on the shared host, with the owner
// of a pending delay deleted before it is due.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/tap/Decorate_magic_03_Mirror.h"
#include "game/furniture/props/tap/Floor_YouLing.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

TEST(Ghost, LeavesIn03sStartsBackAt2sAndIsTappableAt3s) {
    PropsWorld w;
    eng::GameObject* parent = w.world.create("Room");
    // The parent is moved off the origin so that local and world positions differ. The ghost
    // stands at the parent's place, hence local x 0 at home and 2 when away.
    parent->transform()->setPosition({1, 0, 0});
    eng::GameObject* o = w.touchable("Ghost", {1, 0, 0}, parent);
    auto* ghost = o->addComponent<tt::Floor_YouLing>();
    ghost->endLocalPos = {2, 1, 0};
    w.step();
    w.tap(o);  // the click is on the tap's last frame
    EXPECT_FALSE(ghost->canClick);
    EXPECT_EQ(PropsWorld::playing("ghost"), 1);
    w.stepSeconds(0.3);
    // Position and scale are checked together: both reach their far values, 2 and 0.5, at the end
    // of the same 0.3 s.
    EXPECT_NEAR(o->transform()->localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->localScale().x, 0.5f, 1e-3f);
    w.stepSeconds(1.0);  // 1.3 s: a tap now is ignored
    // Had this tap counted, it would have started a new trip and moved the times checked below.
    w.tap(o);
    EXPECT_NEAR(o->transform()->localPosition().x, 2.0f, 1e-3f);
    // The ignored tap takes time as well: 1.3 s plus 0.06 s for the tap plus 0.56 s gives 1.92 s,
    // just short of the return.
    w.stepSeconds(0.56);  // 1.92 s
    EXPECT_NEAR(o->transform()->localPosition().x, 2.0f, 1e-3f) << "still away until 2 s";
    w.stepSeconds(0.58);  // 2.5 s: half way home
    // Only a range is checked, because the exact place half way depends on the easing.
    EXPECT_GT(o->transform()->localPosition().x, 0.1f);
    EXPECT_LT(o->transform()->localPosition().x, 1.9f);
    EXPECT_FALSE(ghost->canClick);
    w.stepSeconds(0.52);  // 3.0 s
    EXPECT_NEAR(o->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->localScale().x, 1.0f, 1e-3f);
    // The button is released on arrival and not when the return begins, as the check at 2.5 s
    // shows.
    EXPECT_TRUE(ghost->canClick);
}

TEST(Ghost, ReturnOfADeletedGhostIsSkipped) {
    PropsWorld w;
    eng::GameObject* o = w.touchable("Ghost");
    o->addComponent<tt::Floor_YouLing>()->endLocalPos = {2, 0, 0};
    w.step();
    w.tap(o);
    w.stepSeconds(0.5);
    // Destroyed between arriving at 0.3 s and setting off for home at 2 s, while the delay is
    // still waiting.
    eng::destroy(o);
    w.stepSeconds(3.0);  // the shared host's delay comes due without its ghost
    EXPECT_EQ(w.world.find("Ghost"), nullptr);
}

// A mirror with three pictures and its renderer, already started but not yet tapped. The fields
// are set before the step so that the start sees them.
class Mirror : public ::testing::Test {
protected:
    void SetUp() override {
        o = w.touchable("Mirror");
        picture = w.world.create("Picture", o)->addComponent<eng::SpriteRenderer>();
        mirror = o->addComponent<tt::Decorate_magic_03_Mirror>();
        mirror->SR = picture;
        for (const char* n : {"a", "b", "c"}) sprites.push_back(PropsWorld::sprite(n));
        mirror->sprs = sprites;
        w.step();
    }
    float alpha() const { return picture->color().a; }

    PropsWorld w;
    eng::GameObject* o = nullptr;
    eng::SpriteRenderer* picture = nullptr;
    tt::Decorate_magic_03_Mirror* mirror = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
};

TEST_F(Mirror, FirstTapShowsTheSecondPictureAndTapsWrap) {
    // Invisible until the first tap; the mirror has to write the alpha itself, as SetUp leaves it
    // alone.
    EXPECT_EQ(alpha(), 0.0f);
    // The index starts at 0 and moves on before the picture is shown, so the first tap gives 1 and
    // picture 0 comes only after the wrap.
    const std::size_t expected[] = {1, 2, 0, 1};
    for (std::size_t i : expected) {
        w.tap(o);
        EXPECT_EQ(picture->sprite(), sprites[i]);
    }
    w.stepSeconds(0.5);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
}

TEST_F(Mirror, FadesAwayFiveSecondsAfterTheLastTap) {
    w.tap(o);
    w.stepSeconds(3.0);
    w.tap(o);  // restarts the 5 s
    // Had the second tap not restarted the wait, the fade would have been due about 2 s after it,
    // and the alpha would be gone by now.
    w.stepSeconds(4.9);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f) << "8 s after the first tap, 4.9 s after the last";
    w.stepSeconds(0.6);
    // About 5.5 s after the last tap the fade is under way but not finished; 0.6 s later it has to
    // be complete.
    EXPECT_LT(alpha(), 1.0f);
    EXPECT_GT(alpha(), 0.0f);
    w.stepSeconds(0.6);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3f);
}

TEST_F(Mirror, PendingFadeOfADeletedMirrorIsSkipped) {
    w.tap(o);
    w.stepSeconds(1.0);
    eng::destroy(o);
    // Runs past the moment when the fade would have begun, so the delay comes due with its mirror
    // already gone.
    w.stepSeconds(6.0);
    EXPECT_EQ(w.world.find("Mirror"), nullptr);
}

TEST(MirrorBadData, NoSpritesOrNoPictureLogsAndStays) {
    PropsWorld w;
    eng::GameObject* empty = w.touchable("Empty", {-2, 0, 0});
    auto* emptyMirror = empty->addComponent<tt::Decorate_magic_03_Mirror>();
    emptyMirror->SR = w.world.create("Picture", empty)->addComponent<eng::SpriteRenderer>();
    eng::GameObject* blind = w.touchable("Blind", {2, 0, 0});
    auto* blindMirror = blind->addComponent<tt::Decorate_magic_03_Mirror>();
    // This one has a picture to show but no renderer to show it on, the reverse of the other
    // mirror.
    blindMirror->sprs = {PropsWorld::sprite("a")};
    w.step();
    w.tap(empty);
    w.tap(blind);
    // Long enough for a delayed fade to come due as well, in case a tap had started one despite
    // the bad data.
    w.stepSeconds(6.0);
    EXPECT_EQ(emptyMirror->nowIndex, 0);
    EXPECT_EQ(blindMirror->nowIndex, 0);
}

}  // namespace
