// The outfit tools: ToSavePos recording a dressed figure into the clothes layout (six parts in
// part order, a missing cape, an outfit named without "_", no "CBody" sprite, an outfit already
// recorded, no layout at all), and ChangeClothes_Edit dressing a figure from its button (its
// handlers, no change effect, undressing, acting once, its button gone), both inert outside the
// authoring mode.
#include <gtest/gtest.h>

#include <fstream>

#include "AuthoringWorld.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/GuiButtons.h"
#include "game/play/clothes/ClothesSavePos.h"
#include "game/play/clothes/authoring/ChangeClothes_Edit.h"
#include "game/play/clothes/authoring/ToSavePos.h"

using namespace tt;
using authortest::AuthoringWorld;

namespace {

using Parts = std::vector<AuthoringWorld::Part>;

// The raincoat figure of the authoring scene: new parts, no cape.
const Parts kRaincoat = {
    {"CBody", "yifu/raincoat_body", {0, -0.06f}},      {"CLArm", "yifu/raincoat_sleeve", {0, 0.03f}},
    {"CRArm", "yifu/raincoat_sleeve", {0.01f, 0.03f}}, {"CLLeg", "yifu/raincoat_leg", {0, 0.06f}},
    {"CRLeg", "yifu/raincoat_leg", {0, 0.07f}},        {"Cape", "", {0.5f, 0.5f}}};

// Looks for the text anywhere within a line, so the cases can name just the telling part of a
// message.
bool logged(const eng::LogCapture& log, const std::string& text) {
    for (const auto& line : log.lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// Each case builds a figure in a world of its own, lets the recorder run in one step, then
// compares the layout held in memory with the one from before. Cases with a record also write the
// layout to a file and read it back.
TEST(ToSavePos, RecordsTheSixPartsInOrderAndTheOutfitOnce) {
    struct Case {
        const char* what;
        Parts parts;
        bool noLayout;
        const char* outfit;  // the record expected, or null: none added
        const char* logLine;
    };
    const Case cases[] = {
        {"a new outfit without a cape", kRaincoat, false, "raincoat", nullptr},
        {"a new outfit, no layout asset", kRaincoat, true, "raincoat", "Resources里没有ClothesData"},
        {"no CBody sprite", {{"CLArm", "yifu/raincoat_sleeve", {0, 0}}}, false, nullptr, "shows no sprite"},
        {"an outfit already in the layout",
         {{"CBody", "yifu/sailor_body", {1, 1}}, {"CLArm", "yifu/sailor_sleeve", {1, 1}}},
         false,
         nullptr,
         "already holds outfit 'sailor'"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Stays empty when the shipped content is used, and that is how the end of the loop knows
        // not to delete anything.
        const auto content = k.noLayout ? authortest::ContentWithoutLayout() : std::filesystem::path();
        {
            // The inner block ends the world, and with it the use of the content folder, before
            // that folder is removed. The `continue` for cases without a record skips the removal,
            // so such a case must not set `noLayout`, or its folder stays behind.
            AuthoringWorld w(k.noLayout ? content : std::filesystem::path(TOYTOWER_CONTENT_DIR));
            w.Mode(true);
            eng::LogCapture log;
            // A copy, because the recorder changes the layout in place. A reference would follow
            // the change and compare equal to itself.
            const SerClothesData before = ClothesSavePos::Instance()->DataInfo();
            eng::GameObject* figure = w.Figure("Figure", 0, k.parts);
            // The type is set before the step in which the recorder acts, so it gets into the
            // record. It is `dress` here to show that the recorder takes the field's value.
            figure->addComponent<ToSavePos>()->clothesType = clothesType::dress;
            w.step();
            const SerClothesData& after = ClothesSavePos::Instance()->DataInfo();
            if (k.logLine) {
                EXPECT_TRUE(logged(log, k.logLine)) << k.logLine;
            }
            EXPECT_EQ(AuthoringSession::Current().LayoutRecorded(), k.outfit != nullptr);
            if (!k.outfit) {
                EXPECT_EQ(after, before) << "the layout's records are kept as they were";
                continue;
            }
            EXPECT_EQ(after.AllClothesData.size(), before.AllClothesData.size() + 1);
            ASSERT_TRUE(after.AllClothesData.count(k.outfit));
            const ClothesData& data = after.AllClothesData.at(k.outfit);
            EXPECT_EQ(data.clothesType, clothesType::dress);
            ASSERT_EQ(data.clothesPosDic.size(), 6u);
            for (const auto& part : k.parts) {
                SCOPED_TRACE(part.name);
                const BodyEnum member = *eng::enumFromName<BodyEnum>(part.name);
                const ClothesPiese& piece = data.clothesPosDic.at(member);
                // Cuts the folder off: "yifu/raincoat_body" is expected as "raincoat_body".
                const std::string sprite =
                    part.sprite.empty() ? "" : part.sprite.substr(part.sprite.find('/') + 1);
                EXPECT_EQ(piece.sprName, sprite);
                // A part that shows nothing is recorded at (0, 0), wherever it stands.
                const eng::Vector2 at = part.sprite.empty() ? eng::Vector2(0.0f) : part.at;
                // The raincoat's cape stands at (0.5, 0.5) without a sprite, so (0, 0) is expected
                // for it, while CRLeg keeps its (0, 0.07).
                EXPECT_NEAR(piece.clothesPos.x, at.x, 1e-5f);
                EXPECT_NEAR(piece.clothesPos.y, at.y, 1e-5f);
            }
            // Written whole: the layout it read and the new record, which reads back the same.
            ASSERT_TRUE(ClothesSavePos::Instance()->WriteJson(w.data() / "ClothesData.json"));
            nlohmann::json written;
            // The temporary stream has to reach the end of the file written just above; comparing
            // the parsed layout with the one in memory covers the old records as well as the new
            // one.
            std::ifstream(w.data() / "ClothesData.json") >> written;
            EXPECT_EQ(ClothesSavePos::FromJson(written), after);
        }
        if (!content.empty()) std::filesystem::remove_all(content);
    }
}

TEST(ToSavePos, TheOutfitIsTheCBodySpriteUpToTheFirstUnderscoreOrTheWholeName) {
    AuthoringWorld w;
    w.Mode(true);
    eng::GameObject* figure = w.Figure("Figure", 0);
    auto* body = figure->transform()->find("Body/CBody")->gameObject()->getComponent<eng::SpriteRenderer>();
    // The texture callback gives a null pointer, as nothing is drawn here. The recorder needs only
    // the resource path set below, whose last part is the sprite's name.
    auto sprite = eng::Sprite::createDeferred({10, 10}, {0.5f, 0.5f}, 100, eng::Vector4(0.0f),
                                              [] { return std::shared_ptr<eng::Texture>(); });
    sprite->setResourcePath("yifu/plaincoat");
    body->setSprite(sprite);
    auto* tool = figure->addComponent<ToSavePos>();
    // Record() is called directly, without a step, so its result can be looked at apart from what
    // the tool does with the layout.
    const auto record = tool->Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->first, "plaincoat");
    EXPECT_EQ(record->second.clothesPosDic.at(BodyEnum::CBody).sprName, "plaincoat");

    eng::LogCapture log;
    eng::GameObject* bare = w.Figure("Bare", 3);
    // Destroyed at once, because Record() runs in the same frame and would still find an object
    // whose destruction was put off.
    eng::destroyImmediate(bare->transform()->find("Body/CBody")->gameObject());
    EXPECT_FALSE(bare->addComponent<ToSavePos>()->Record());
    EXPECT_TRUE(logged(log, "'Floor1/Bare': no \"CBody\""));
}

// Plays the press through scripted touches, then follows the figure through dressing, the tool's
// removal and a later change of outfit made by the slot alone.
TEST(ChangeClothesEdit, ItsButtonDressesTheFigureFromTheAuthoringTableOnceWithoutEffect) {
    AuthoringWorld w;
    w.Mode(true);
    eng::GameObject* figure = w.Figure("Figure_hero", 0);
    auto* slot = figure->getComponent<SetClothes>();
    slot->clothesName = "hero";
    figure->addComponent<ChangeClothes_Edit>();
    w.step();
    eng::GuiButtons& gui = eng::GuiButtons::current();
    // The button is looked up by its label and its object's name together, since several tools can
    // show the same label.
    const auto rect = gui.shownRect(ChangeClothes_Edit::kLabel, "Figure_hero");
    ASSERT_TRUE(rect) << "the button shows with the object's name under its label";
    EXPECT_EQ(AuthoringWorld::PartSprite(figure, "CBody"), "") << "nothing happens before the press";

    const int childrenBefore = figure->transform()->childCount();
    eng::ScriptedInput& in = w.world().engine().service<eng::Input>().scripted();
    // The touch goes down and up in separate frames at the button's centre, so that each state is
    // seen by a frame of its own, as in a real press.
    in.touchDown(0, rect->center());
    w.step();
    in.touchUp(0, rect->center());
    w.step();
    const ClothesData& hero = *ClothesSavePos::Instance()->Find("hero");
    // Goes through the enum's own name table, so a part added to BodyEnum would be checked here
    // too. The names double as the names of the figure's layer objects.
    for (const auto& [part, name] : eng::EnumNames<BodyEnum>::table) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(AuthoringWorld::PartSprite(figure, std::string(name)), hero.clothesPosDic.at(part).sprName);
        const eng::Vector3 at =
            ClothesPainter::FindDeep(figure->transform(), std::string(name))->localPosition();
        EXPECT_NEAR(at.x, hero.clothesPosDic.at(part).clothesPos.x, 1e-5f);
        EXPECT_NEAR(at.y, hero.clothesPosDic.at(part).clothesPos.y, 1e-5f);
    }
    EXPECT_EQ(slot->clothesName, "hero");
    EXPECT_EQ(slot->forHitPoint.get(), figure->transform()->find("Body/HitBodyPoint"));
    EXPECT_EQ(figure->transform()->childCount(), childrenBefore) << "no change effect under the figure";
    // The removal is looked for one frame after the release, not in the frame in which the figure
    // was dressed.
    w.step();
    EXPECT_EQ(figure->getComponent<ChangeClothes_Edit>(), nullptr) << "it removed itself";
    EXPECT_FALSE(gui.shownRect(ChangeClothes_Edit::kLabel, "Figure_hero")) << "and its button is gone";

    // Its handlers stay on the slot: another outfit draws, undressing clears all six parts.
    ASSERT_TRUE(slot->ChangeClothes("tutu"));
    EXPECT_EQ(slot->clothesType, clothesType::dress);
    EXPECT_EQ(AuthoringWorld::PartSprite(figure, "CLLeg"), "") << "tutu has no legs: undressed first";
    slot->UndressClothes();
    for (const auto& [part, name] : eng::EnumNames<BodyEnum>::table)
        EXPECT_EQ(AuthoringWorld::PartSprite(figure, std::string(name)), "") << name;
}

TEST(ChangeClothesEdit, WithoutAnOutfitSlotItSaysSoAndDressesNothing) {
    AuthoringWorld w;
    w.Mode(true);
    eng::GameObject* figure = w.Figure("Slotless", 0, {}, false);
    auto* tool = figure->addComponent<ChangeClothes_Edit>();
    w.step();
    // The capture opens after the first step, so the message found below can only come from the
    // direct call of Act().
    eng::LogCapture log;
    EXPECT_FALSE(tool->Act());
    EXPECT_TRUE(logged(log, "'Floor1/Slotless': no SetClothes"));
    w.step();
    // Failing to dress does not keep the tool alive: it goes after acting, whether or not it found
    // a slot.
    EXPECT_EQ(figure->getComponent<ChangeClothes_Edit>(), nullptr);
}

TEST(AuthoringMode, OutsideItTheButtonToolsAndTheRecorderLogOnceAndGoWithoutActing) {
    AuthoringWorld w;
    eng::LogCapture log;
    const SerClothesData before = ClothesSavePos::Instance()->DataInfo();
    eng::GameObject* figure = w.Figure("Figure", 0, kRaincoat);
    // The outfit named on the slot differs from the sprites the figure wears. Had the tool acted,
    // CBody would show the sailor's body and not "raincoat_body".
    figure->getComponent<SetClothes>()->clothesName = "sailor";
    figure->addComponent<ChangeClothes_Edit>();
    figure->addComponent<ToSavePos>();
    // Three frames, so that a tool that stayed and logged in each of them would push the count
    // below past 2.
    w.step(3);
    EXPECT_EQ(figure->getComponent<ChangeClothes_Edit>(), nullptr);
    EXPECT_EQ(figure->getComponent<ToSavePos>(), nullptr);
    EXPECT_FALSE(eng::GuiButtons::current().shownRect(ChangeClothes_Edit::kLabel, "Figure"));
    EXPECT_EQ(ClothesSavePos::Instance()->DataInfo(), before);
    EXPECT_EQ(AuthoringWorld::PartSprite(figure, "CBody"), "raincoat_body") << "the figure is left as it is";
    // Adds up matching lines, each comparison counting as 0 or 1. Two tools stand on the figure,
    // so one line from each makes 2.
    int lines = 0;
    for (const auto& line : log.lines())
        lines += line.find("works only in the authoring mode") != std::string::npos;
    EXPECT_EQ(lines, 2) << "one line each";
}
