// The demo templates and armatures load, build and name only animations their armatures have.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonsWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/services/DataPaths.h"
#include "game/framework/anim/PlayAnimRandomTime.h"
#include "game/framework/anim/PlayAnimRandom_Click.h"
#include "game/framework/anim/PlayDBAnimFB.h"
#include "game/framework/core/MyCollButton.h"

using buttonstest::ButtonsWorld;

namespace {

TEST(DemoContent, EveryButtonTemplateBuildsAndItsPlayersNameRealAnimations) {
    ButtonsWorld w;
    // Opened before the first load, so the check at the end covers the messages of all templates.
    eng::LogCapture log;
    const auto folder = eng::DataPaths::contentDir() / "Resources" / "Prefabs" / "Buttons";
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        // Resources are loaded by a path without the suffix: Sign_Lang.prefab.json becomes
        // Prefabs/Buttons/Sign_Lang. A stray file in the folder fails the test here.
        ASSERT_TRUE(name.ends_with(suffix)) << name;
        name.resize(name.size() - suffix.size());
        auto source = eng::Resources::load<eng::Template>("Prefabs/Buttons/" + name);
        ASSERT_TRUE(source) << name;
        // The instances are not removed, so the earlier ones keep running while later templates
        // are tested.
        eng::GameObject* o = eng::instantiate(*source, nullptr);
        ASSERT_NE(o, nullptr) << name;
        ++templates;
        w.world.step();
        eng::Armature* armature = eng::Armature::findIn(o);
        // A template without an armature has no animations to check, but it is already counted and
        // has been stepped once.
        if (!armature) continue;
        ASSERT_TRUE(armature->data()) << name;
        for (const auto& slot : armature->data()->slots()) {
            for (const auto& display : slot.displays)
                EXPECT_TRUE(eng::Resources::load<eng::Sprite>(display)) << name << " " << display;
        }
        auto has = [&](const std::string& anim) { return armature->hasAnimation(anim); };
        if (auto* p = o->getComponent<tt::PlayAnimRandomTime>()) {
            EXPECT_TRUE(has(p->startAnimName)) << name;
            EXPECT_FALSE(p->animNames.empty()) << name;
            for (const auto& a : p->animNames) EXPECT_TRUE(has(a)) << name << " " << a;
            // A tap or the timer plays an action, which returns to the idle.
            if (!p->randomPlay) o->getComponent<tt::MyCollButton>()->OnMouseClick.invoke();
            bool acted = false;
            // Looks every 0.1 s for up to 80 * 0.1 = 8 s, which bounds the wait of a timed player.
            // Short steps are needed because an action may soon be over and one long step would
            // miss it.
            for (int i = 0; i < 80 && !acted; ++i) {
                w.world.stepSeconds(0.1);
                acted = armature->lastAnimationName() != p->startAnimName;
            }
            EXPECT_TRUE(acted) << name;
            // The action has to end within this 1.5 s, and a timed player must not have begun its
            // next one. Keep both in mind when changing lengths or delays in the content.
            w.world.stepSeconds(1.5);
            EXPECT_EQ(armature->lastAnimationName(), p->startAnimName) << name;
        }
        if (auto* p = o->getComponent<tt::PlayAnimRandom_Click>()) {
            for (const auto& a : p->animNames) EXPECT_TRUE(has(a)) << name << " " << a;
        }
        if (auto* p = o->getComponent<tt::PlayDBAnimFB>()) {
            EXPECT_TRUE(has(p->startAnimName)) << name;
            EXPECT_TRUE(has(p->animName)) << name;
        }
    }
    // Without a lower limit, an empty folder would pass the test with nothing checked.
    EXPECT_GE(templates, 9);
    // Leaving out the first letter matches both "Error" and "error".
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
