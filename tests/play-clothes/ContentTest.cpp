// The shipped clothes content: a complete layout record for every outfit in "yifu" with its folded
// and hanger looks, the six clothes layers on every animal below the orders held items take and
// apart from the animal's own art, and the floor clothes and dragged outfit templates.
#include <gtest/gtest.h>

#include <set>

#include "ClothesWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/clothes/ClothesSavePos.h"

namespace clothestest {
namespace {

// Points the resource root at the shipped content for the length of a test and clears it
// afterwards, so the bodies read the real assets through Resources, MyGlobal and ClothesSavePos.
// What they read is held against names, counts and orders written out here, so a change to the
// shipped outfits or animals has to be made here as well. SetUp runs before the body, which puts
// the root in place before a TestWorld is built or a singleton is asked for data. TearDown runs
// even when an ASSERT leaves the body early, so the root does not carry over into a later test.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override { eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR); }
    void TearDown() override { eng::Resources::setContentRoot({}); }
};

TEST_F(ShippedContent, EveryOutfitHasACompleteLayoutAndItsLooks) {
    eng::TestWorld w;
    // The capture opens before DataInfo() is asked for below, so lines written while the layout is
    // read are there for the last loop.
    eng::LogCapture log;
    tt::MyGlobal* global = tt::MyGlobal::Instance();
    const auto& all = tt::ClothesSavePos::Instance()->DataInfo().AllClothesData;
    EXPECT_EQ(all.size(), 4u);
    for (const char* outfit : {"sailor", "hero", "pyjama", "tutu"}) {
        SCOPED_TRACE(outfit);
        // The at() calls below throw on a missing outfit, so the test stops here with the outfit's
        // name in the trace instead.
        ASSERT_TRUE(all.count(outfit));
        const auto& sprites = global->allClothes_Spr[outfit];
        EXPECT_TRUE(sprites.count(std::string(outfit) + "_hold"));
        EXPECT_TRUE(sprites.count(std::string(outfit) + "_jia"));
        // rfind with start 0 can match at the very front or not at all: "sailor_body" gives 0 for
        // "sailor_", while "hero_body" would give npos. The body sprite therefore has to carry its
        // own outfit's prefix.
        EXPECT_EQ(
            all.at(outfit).clothesPosDic.at(tt::BodyEnum::CBody).sprName.rfind(std::string(outfit) + "_", 0),
            0u);
    }
    EXPECT_EQ(all.at("tutu").clothesType, tt::clothesType::dress);
    // An empty sprite name is a valid entry for a part that shows nothing. at() would throw if the
    // dress had no leg entry, so this also proves the key is there.
    EXPECT_EQ(all.at("tutu").clothesPosDic.at(tt::BodyEnum::CLLeg).sprName, "");
    EXPECT_NE(all.at("hero").clothesPosDic.at(tt::BodyEnum::Cape).sprName, "");
    // The folder holds one outfit more, "raincoat": the authoring scene's new outfit, which the
    // shipped layout leaves for the author to record.
    EXPECT_EQ(global->allClothes_Spr.size(), 5u);
    EXPECT_TRUE(global->allClothes_Spr.count("raincoat"));
    EXPECT_FALSE(all.count("raincoat"));
    // A line that mentions ClothesData fails the test and is printed with the failure, so a
    // complaint about a record shows up even if the checks above pass.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("ClothesData"), std::string::npos) << line;
}

TEST_F(ShippedContent, EveryAnimalHasTheSixClothesLayersBelowHeldItemsAndItsArtApart) {
    const char* names[] = {"mao", "lu",  "shizi", "tuzi",     "houzi",  "niao",
                           "gou", "zhu", "yang",  "xiongmao", "songshu"};
    eng::TestWorld w;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto tpl = eng::Resources::load<eng::Template>(std::string("Prefabs/Characters/") + name);
        ASSERT_TRUE(tpl);
        eng::GameObject* made = eng::instantiate(*tpl);
        ASSERT_TRUE(made);
        int highest = 0;
        for (auto* r : made->getComponentsInChildren<eng::SpriteRenderer>(true))
            highest = std::max(highest, r->sortingOrder());
        // The bound is strict: 27 passes and 28 fails. The search covers the clothes layers as
        // well as the animal's own art, because both hang below the same root.
        EXPECT_LT(highest, 28);
        for (const char* path :
             {"LArm/CLArm", "RArm/CRArm", "LLeg/CLLeg", "RLeg/CRLeg", "Body/CBody", "Body/Cape"}) {
            eng::Transform* part = made->transform()->find(path);
            ASSERT_TRUE(part) << path;
            EXPECT_TRUE(part->gameObject()->getComponent<eng::SpriteRenderer>()) << path;
        }
        // The fur keeps a sprite named after the animal, such as "mao_body", on an object apart
        // from CBody. Dressing can then replace CBody without touching the animal's own art.
        const auto* fur =
            made->transform()->find("Body/Fur")->gameObject()->getComponent<eng::SpriteRenderer>();
        EXPECT_EQ(fur->sprite()->name(), std::string(name) + "_body");
        const auto* cbody =
            made->transform()->find("Body/CBody")->gameObject()->getComponent<eng::SpriteRenderer>();
        // "yang" is the one animal that comes dressed, in the sailor body. For the others a
        // missing sprite is read as "", so a leftover outfit on a prefab fails here.
        EXPECT_EQ(cbody->sprite() ? cbody->sprite()->name() : "",
                  std::string(name) == "yang" ? "sailor_body" : "");
        // Paths start at the animal's root. The lambda refers to `made`, so it belongs to this
        // pass of the loop and must not outlive the destroy below.
        const auto order = [&](const char* p) {
            return made->transform()
                ->find(p)
                ->gameObject()
                ->getComponent<eng::SpriteRenderer>()
                ->sortingOrder();
        };
        // Sleeves, trouser legs and body clothes sort above the limb or fur they cover. The cape
        // goes the other way and sorts below the leg, so it hangs behind.
        EXPECT_LT(order("LArm"), order("LArm/CLArm"));
        EXPECT_LT(order("LLeg"), order("LLeg/CLLeg"));
        EXPECT_LT(order("Body/Fur"), order("Body/CBody"));
        EXPECT_LT(order("Body/Cape"), order("LLeg"));
        EXPECT_TRUE(made->transform()->find("Body")->gameObject()->getComponent<eng::BoxCollider>())
            << "a dragged outfit dresses by the body's box";
        // The animal goes at once, so the next one is built in a world without it.
        eng::Engine::current().destroyImmediate(made);
    }
}

TEST_F(ShippedContent, TheFloorClothesAndDraggedOutfitTemplatesBuild) {
    eng::TestWorld w;
    tt::MyGlobal* global = tt::MyGlobal::Instance();
    // Both templates are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(global->floorClothes);
    ASSERT_TRUE(global->dragedClothes_Obj);
    eng::GameObject* f = eng::instantiate(*global->floorClothes);
    auto* fc = f->getComponent<tt::UndressedClothes>();
    ASSERT_TRUE(fc);
    EXPECT_FALSE(fc->canInTrash) << "never binned";
    EXPECT_FALSE(fc->canRebuild) << "never sent home";
    // The vectors are compared element by element, so the order of the titles counts as well as
    // which ones are present.
    EXPECT_EQ(fc->hitTitles, (std::vector<tt::_MyTitleEnum>{
                                 tt::_MyTitleEnum::ground, tt::_MyTitleEnum::groundVessel,
                                 tt::_MyTitleEnum::rock, tt::_MyTitleEnum::chair, tt::_MyTitleEnum::shelf}));
    eng::GameObject* d = eng::instantiate(*global->dragedClothes_Obj);
    ASSERT_TRUE(d->getComponent<tt::DragedClothes>());
    EXPECT_GE(d->getComponent<eng::BoxCollider>()->size().z, 20.0f)
        << "deep enough to meet bodies at any depth";
    w.step();
    // The drag is started directly, without a rack or a finger. "hero" is used because it has a
    // cape, so the check shows that the template carries a Cape part and that starting the drag
    // draws it.
    d->getComponent<tt::DragedClothes>()->_StartDrag("hero");
    EXPECT_EQ(ClothesWorld::partSprite(d, "Cape"), "hero_cape");
}

}  // namespace
}  // namespace clothestest
