// The mouse axes: the pointer's motion in the frame, a tenth of a unit per pixel, zero once it
// rests; an axis nobody set up reads 0 with an error line.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/InputFixtures.h"

using namespace eng;

TEST(InputAxis, MouseAxesAreThisFramesPointerMotion) {
    TestWorld world;
    Input& input = world.engine().service<Input>();
    input.scripted().pointer({100, 100}, false);
    world.step();
    struct Case {
        Vector2 to;
        float x, y;
    };
    const Case cases[] = {
        {{130, 80}, 3.0f, -2.0f},
        {{130, 80}, 0.0f, 0.0f},  // resting
        {{125, 180}, -0.5f, 10.0f},
    };
    for (const Case& c : cases) {
        input.scripted().pointer(c.to, true);
        world.step();
        EXPECT_NEAR(input.getAxis("Mouse X"), c.x, 1e-5f);
        EXPECT_NEAR(input.getAxis("Mouse Y"), c.y, 1e-5f);
    }
    int errors = 0;
    const int sink =
        Log::addSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    Log::removeSink(sink);
    EXPECT_EQ(errors, 1);
}
