// The loading overlay stands where the main camera looks each time it shows, so a floor whose
// camera has panned to an end still has its whole screen covered.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/Loading.h"

namespace loadingtest {
namespace {

TEST(OverlayPlace, TheOverlayMovesToTheMainCameraEachTimeItShowsKeepingItsDepth) {
    eng::TestWorld world;
    eng::GameObject* cameraObject = world.create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<eng::Camera>();
    eng::GameObject* overlay = world.create("Loading");
    overlay->setActive(false);
    overlay->transform()->setPosition({0, 0, -5});
    overlay->addComponent<tt::Loading>();
    world.step();

    for (const eng::Vector3 at : {eng::Vector3(-8.4f, 0, -10), eng::Vector3(8.4f, 0.5f, -10)}) {
        SCOPED_TRACE(at.x);
        cameraObject->transform()->setPosition(at);
        overlay->setActive(true);
        const eng::Vector3 placed = overlay->transform()->position();
        EXPECT_FLOAT_EQ(placed.x, at.x);
        EXPECT_FLOAT_EQ(placed.y, at.y);
        EXPECT_FLOAT_EQ(placed.z, -5.0f);
        overlay->setActive(false);
    }
}

}  // namespace
}  // namespace loadingtest
