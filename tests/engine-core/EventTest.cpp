// Multicast events: snapshot semantics and subscription tokens.
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace eng;

TEST(Events, HandlerAddedDuringARaiseIsFirstCalledAtTheNextRaise) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription late;
    Subscription first = e.subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (!late.active()) late = e.subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    e.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    e.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(Events, RemovingDuringARaiseIsSafeAndTheRemovedHandlerIsNotCalledAfter) {
    Event<> e;
    int a = 0, b = 0;
    Subscription sb;
    Subscription sa = e.subscribe([&] {
        ++a;
        sb.reset();  // removes the next handler in the middle of the raise
        sa.reset();  // and itself
    });
    sb = e.subscribe([&] { ++b; });
    e.raise();
    e.raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(e.handlerCount(), 0u);
}

TEST(Events, TokensEndWithTheirOwnerAndOutlivingTheEventIsHarmless) {
    int calls = 0;
    auto e = std::make_unique<Event<>>();
    {
        Subscription s = e->subscribe([&] { ++calls; });
        e->raise();
    }
    e->raise();
    EXPECT_EQ(calls, 1);
    Subscription outliving = e->subscribe([&] { ++calls; });
    e.reset();
    outliving.reset();  // the event is gone; nothing to do, nothing to crash
    SUCCEED();
}
