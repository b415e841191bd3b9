// The lobby's floor list: its anchored y stays in [8.3, 51] however it is moved (x untouched), a
// drag past the end stops there, and the list stops scrolling once a floor is chosen until the
// lobby is entered again.
#include <gtest/gtest.h>

#include "LobbyWorld.h"
#include "game/framework/core/MyEvent.h"

using namespace tt;
using lobbytest::LobbyWorld;

namespace {

TEST(LobbyList, AnchoredYIsClampedAndXKept) {
    LobbyWorld w;
    w.settle();
    eng::RectTransform* list = w.lobby()->selectRTf.get();
    ASSERT_NE(list, nullptr);
    const struct {
        eng::Vector2 set;
        eng::Vector2 kept;
    } cases[] = {
        {{0, -20}, {0, 8.3f}}, {{0, 8.2f}, {0, 8.3f}}, {{0, 8.3f}, {0, 8.3f}}, {{0, 30}, {0, 30}},
        {{0, 51}, {0, 51}},    {{0, 51.1f}, {0, 51}},  {{0, 500}, {0, 51}},    {{3, 60}, {3, 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set.x << ", " << c.set.y);
        list->setAnchoredPosition(c.set);
        w.step();
        EXPECT_FLOAT_EQ(list->anchoredPosition().x, c.kept.x);
        EXPECT_FLOAT_EQ(list->anchoredPosition().y, c.kept.y);
    }
}

// The list starts at its bottom end (anchored y 51): the first floors are in view.
TEST(LobbyList, DraggingPastEitherEndStopsThere) {
    LobbyWorld w;
    w.settle();
    eng::RectTransform* list = w.lobby()->selectRTf.get();
    ASSERT_FLOAT_EQ(list->anchoredPosition().y, SelectRoomGlobal::kListMaxY);
    const eng::Vector2 start = w.screenOf(w.find(LobbyWorld::floorPath(1)));
    auto drag = [&](float dy) {
        w.input().touchDown(0, start);
        w.step();
        for (int i = 1; i <= 10; ++i) {
            w.input().touchMove(0, {start.x, start.y + dy * static_cast<float>(i) / 10});
            w.step();
        }
        w.input().touchUp(0);
        w.stepSeconds(2.0);  // inertia runs out
    };
    drag(300);  // upwards: towards the bottom end, which it is at already
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, SelectRoomGlobal::kListMaxY);
    drag(-300);  // downwards: the upper floors come into view
    const float moved = list->anchoredPosition().y;
    EXPECT_LT(moved, SelectRoomGlobal::kListMaxY - 5);
    EXPECT_GT(moved, SelectRoomGlobal::kListMinY);
    for (int i = 0; i < 3; ++i) drag(-600);
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, SelectRoomGlobal::kListMinY);
    EXPECT_TRUE(w.floor(2)->canClick) << "a drag over a floor button is no tap";
}

TEST(LobbyList, StopsScrollingOnceAFloorIsChosenUntilTheLobbyIsEnteredAgain) {
    LobbyWorld w;
    w.settle();
    eng::ScrollRect* scroll = w.lobby()->scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->enabled());
    w.lobby()->onRoomClick.raise();
    EXPECT_FALSE(scroll->enabled());
    MyEvent::Instance()->_LoadSceneDone(SceneNameType::Floor1);
    EXPECT_FALSE(scroll->enabled()) << "only the lobby's own entry turns it back on";
    MyEvent::Instance()->_LoadSceneDone(SceneNameType::SelectRoom);
    EXPECT_TRUE(scroll->enabled());
}

}  // namespace
