// The authoring overlay: the front face of each 3D box, each 2D box and each guide line outlined
// where they stand in the world (moved, scaled), none for the UI's boxes, and an outline gone once
// its box is.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/shell/DrawGuides.h"
#include "game/tools/scene/AuthoringOutlines.h"

using namespace tt;
using scenetest::SceneWorld;

namespace {

// Points are compared in order, so the same rectangle listed from another corner or in the other
// direction does not match. Each point may be off by a distance of 1e-4.
bool HasOutline(const std::vector<std::vector<eng::Vector3>>& drawn,
                const std::vector<eng::Vector3>& expected) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const std::vector<eng::Vector3>& points) {
        // Besides telling lines from rectangles, this keeps the loop below within both lists.
        if (points.size() != expected.size()) return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (glm::length(points[i] - expected[i]) > 1e-4f) return false;
        return true;
    });
}

}  // namespace

TEST(AuthoringOutlines, OutlinesTheBoxesAndGuidesOfTheRoomWhereTheyStand) {
    SceneWorld w;
    // The overlay exists before any box does, so it has to pick up objects that are added later.
    AuthoringOutlines* overlay = AuthoringOutlines::Create();
    eng::GameObject* chair = w.world().create("Chair");
    chair->transform()->setPosition({2, 1, 0});
    chair->transform()->setLocalScale({2, 1, 1});
    auto* box = chair->addComponent<eng::BoxCollider>();
    box->setCenter({0, 0.5f, 0});
    box->setSize({1, 1, 1.1f});
    eng::GameObject* ground = w.world().create("GroundColl", chair);
    auto* flat = ground->addComponent<eng::BoxCollider2D>();
    flat->setSize({1, 1});
    flat->setOffset({0, 0.5f});
    eng::GameObject* guide = w.world().create("Guide");
    guide->transform()->setPosition({0, -3, 0});
    guide->addComponent<DrawGuides>()->isHorizontal = true;
    eng::GameObject* ui = w.world().create("Item");
    ui->addComponent<eng::RectTransform>();
    ui->addComponent<eng::BoxCollider2D>()->setSize({120, 120});
    w.step();

    const auto drawn = overlay->Drawn();
    EXPECT_EQ(drawn.size(), 3u) << "the 3D box, the 2D box and the guide; not the UI item";
    // The centre is x 2 + 0 * 2 = 2 and y 1 + 0.5 = 1.5. The width 1 doubles to 2 and the height
    // stays 1, giving x from 1 to 3 and y from 1 to 2. The front face lies at z = -1.1 / 2 =
    // -0.55.
    EXPECT_TRUE(HasOutline(drawn, {{1, 1, -0.55f}, {3, 1, -0.55f}, {3, 2, -0.55f}, {1, 2, -0.55f}}))
        << "the box's front face, scaled with its object";
    // The ground takes its place and scale from the chair, so its offset of 0.5 gives the same
    // rectangle, but at z 0.
    EXPECT_TRUE(HasOutline(drawn, {{1, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}})) << "the 2D box";
    // A horizontal guide is a line of two points, centred on its object and at its height.
    EXPECT_TRUE(HasOutline(drawn, {{-DrawGuides::kLength / 2, -3, 0}, {DrawGuides::kLength / 2, -3, 0}}));

    eng::destroy(box);
    w.step(2);
    // Only the 3D box was destroyed, so the outlines of the 2D box and the guide remain.
    EXPECT_EQ(overlay->Drawn().size(), 2u);
}
