// The grill: one hot smoke per food, at its collider's centre, kept (past the smoke's own timer,
// carried away too) until the food respawns, and again when the respawned food is grilled; a
// copy the pool has since given to another food is left on it. The loop sound plays while
// anything lies on it, through a scene switch's stop of every sound.
#include <gtest/gtest.h>

#include "ContainersWorld.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/containers/BarbecueVessel.h"
#include "game/play/food/Food.h"

using namespace tt;
using namespace containerstest;
using traytest::TrayWorld;

namespace {

TrayWorld grillWorld() {
    return TrayWorld({}, [](json& d) {
        json grill = container(
            "Grill", {3, -2, 0},
            {{"type", "BarbecueVessel"}, {"pointCount", 2}, {"soundType", "fire"}, {"putInEase", 1}},
            {3, 0.5f}, {at("P0", {-1.5f, 0, 0}), at("P1", {1.5f, 0, 0})});
        TrayWorld::addTo(d, SceneNameType::Floor1, grill);
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Meat", {-8, 0, 0}, {0.6f, 0.4f}, "Food"));
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Fish", {-6, 0, 0}, {0.8f, 0.4f}, "Food"));
    });
}

struct Grill {
    TrayWorld& w;
    BarbecueVessel* grill = w.find("Floor1/Grill")->getComponent<BarbecueVessel>();
    Food* food(const char* name) { return w.find(std::string("Floor1/") + name)->getComponent<Food>(); }
    void put(Food* f) {
        f->transform()->setPosition(grill->transform()->position() + eng::Vector3(0, 0.5f, 0));
        grill->InVessel(f);
        w.step();
    }
    void take(Food* f) {
        f->MyOnTouchDown.invoke();
        w.step();
        f->transform()->setPosition({-8, 0, 0});  // away from the grill before letting go
        f->MyOnTouchUp.invoke();
        w.step();
    }
    void respawn(Food* f) {
        f->OnInTrash.raise();
        w.step();
    }
};

// The food's smoke copies, and how many of them are active.
std::vector<eng::GameObject*> smokesOn(Food* f) {
    std::vector<eng::GameObject*> out;
    for (int i = 0; i < f->transform()->childCount(); ++i)
        if (eng::GameObject* c = f->transform()->child(i)->gameObject();
            c->name() == BarbecueVessel::SmokeCopyName())
            out.push_back(c);
    return out;
}
int activeSmokes(Food* f) {
    int n = 0;
    for (eng::GameObject* s : smokesOn(f)) n += s->activeSelf();
    return n;
}

TEST(GrillSmoke, OncePerFoodUntilItRespawnsAndAgainAfter) {
    TrayWorld w = grillWorld();
    Grill g{w};
    Food* meat = g.food("Meat");
    g.put(meat);
    ASSERT_EQ(activeSmokes(meat), 1);
    const eng::Vector3 centre = meat->this_Coll()->bounds().center;
    const eng::Vector3 at = smokesOn(meat)[0]->transform()->position();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.y, centre.y, 1e-3f);
    g.take(meat);
    g.put(meat);
    EXPECT_EQ(smokesOn(meat).size(), 1u) << "a food that smokes gets no second smoke";
    w.seconds(2.0);
    EXPECT_EQ(activeSmokes(meat), 1) << "the smoke's own one-second timer does not take it away";
    g.take(meat);
    w.seconds(0.5);
    EXPECT_EQ(activeSmokes(meat), 1) << "carried away, it still smokes";

    g.respawn(meat);
    EXPECT_EQ(activeSmokes(meat), 0) << "the respawn takes the smoke away";
    ASSERT_EQ(smokesOn(meat).size(), 1u) << "the pool keeps the copy where it was";
    g.put(meat);
    EXPECT_EQ(activeSmokes(meat), 1) << "grilled again after its respawn, it smokes again";
}

TEST(GrillSmoke, ARespawnLeavesACopyThePoolGaveToAnotherFood) {
    TrayWorld w = grillWorld();
    Grill g{w};
    Food* meat = g.food("Meat");
    Food* fish = g.food("Fish");
    g.put(meat);
    eng::GameObject* smoke = smokesOn(meat).at(0);
    GameObjectPool::Instance()->MyDestory(smoke);  // taken back early, still under the meat
    g.put(fish);
    ASSERT_EQ(smoke->transform()->parent(), fish->transform()) << "the pool handed the same copy on";
    g.take(meat);
    g.respawn(meat);
    EXPECT_TRUE(smoke->activeSelf()) << "the fish keeps its smoke";
}

TEST(GrillLoop, PlaysWhileAnythingLiesOnItAndThroughAStopOfEverySound) {
    TrayWorld w = grillWorld();
    Grill g{w};
    Food* meat = g.food("Meat");
    Food* fish = g.food("Fish");
    g.put(meat);
    g.put(fish);
    ASSERT_TRUE(g.grill->sourceItem.isPlaying());
    EXPECT_EQ(g.grill->sourceItem.audioname(), "fire");
    g.take(meat);
    EXPECT_TRUE(g.grill->sourceItem.isPlaying()) << "one food still lies there";
    g.take(fish);
    EXPECT_FALSE(g.grill->sourceItem.isPlaying());
    EXPECT_FALSE(static_cast<bool>(g.grill->sourceItem));

    g.put(meat);
    AudioManager::Instance()->StopAllSound();  // a scene switch
    w.step();
    g.put(fish);
    EXPECT_TRUE(g.grill->sourceItem.isPlaying()) << "the next food starts the loop again";
    g.take(meat);
    g.take(fish);
    AudioManager::Instance()->StopAllSound();
    g.put(meat);
    EXPECT_TRUE(g.grill->sourceItem.isPlaying()) << "and so does the first food after the grill was emptied";
}

}  // namespace
