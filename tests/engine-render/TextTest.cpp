// Text meshes: colour tags parsed into coloured runs and lines, and Chinese and English text
// drawn in its colours.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"

using namespace eng;
using rt::RenderWorld;

namespace {

// The outer vector holds the expected lines, the inner one the runs of each line in reading order.
struct MarkupCase {
    const char* text;
    std::vector<std::vector<TextRun>> lines;
};

const Color kBase = Color::white;
const Color kRed = Color::red;
// The colour of the tag #123456 as channel fractions, used for the nested case.
const Color kGreen = Color(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1);

class Markup : public ::testing::TestWithParam<MarkupCase> {};

}  // namespace

TEST_P(Markup, SplitsIntoColouredRunsAndLines) {
    const auto lines = TextMarkup::parse(GetParam().text, kBase);
    // The counts are asserted, not just expected, because a failed assertion ends the test before
    // the loops index past the shorter list.
    ASSERT_EQ(lines.size(), GetParam().lines.size()) << GetParam().text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), GetParam().lines[i].size()) << GetParam().text << " line " << i;
        for (std::size_t k = 0; k < lines[i].size(); ++k) {
            EXPECT_EQ(lines[i][k].text, GetParam().lines[i][k].text) << GetParam().text;
            // Colours are compared as 8-bit channels, so tiny float differences between a parsed
            // tag and the constants above do not matter.
            EXPECT_EQ(lines[i][k].color.toColor32(), GetParam().lines[i][k].color.toColor32())
                << GetParam().text;
        }
    }
}

// A closing tag returns to the enclosing colour, not to the base: in the nested case z is red
// again after y. A line break starts a new line and belongs to no run. A tag that cannot be read
// stays as text together with its closing tag, as does a closing tag with nothing open, and a
// colour left open lasts to the end.
INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    ::testing::Values(MarkupCase{"plain", {{{"plain", kBase}}}},
                      MarkupCase{"a<color=#FF0000>b</color>c", {{{"a", kBase}, {"b", kRed}, {"c", kBase}}}},
                      MarkupCase{"<color=#FF0000>x<color=#123456>y</color>z</color>",
                                 {{{"x", kRed}, {"y", kGreen}, {"z", kRed}}}},
                      MarkupCase{"<color=red>楼层</color>\n2", {{{"楼层", kRed}}, {{"2", kBase}}}},
                      MarkupCase{"<color=#ZZZ>bad</color>", {{{"<color=#ZZZ>bad</color>", kBase}}}},
                      MarkupCase{"a < b </color>", {{{"a < b </color>", kBase}}}},
                      MarkupCase{"<b>bold</b>", {{{"<b>bold</b>", kBase}}}},
                      MarkupCase{"open <color=#FF0000>to the end",
                                 {{{"open ", kBase}, {"to the end", kRed}}}}));

TEST(TextMarkupPlain, RichTextOffKeepsTags) {
    const auto lines = TextMarkup::parse("<color=#FF0000>x</color>", kBase, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][0].text, "<color=#FF0000>x</color>");
}

TEST_F(RenderWorld, ChineseAndEnglishTextDrawInTheirColours) {
    if (!TextRasterizer::get().available()) GTEST_SKIP() << "no font installed";
    // The text needs more width than the usual target has, so both the fixture's target and the
    // camera's are replaced before drawing.
    target = RenderTexture::create(200, 60);
    camera->setTargetTexture(target);
    camera->setOrthographicSize(3.0f);  // 60 px over 6 units: 10 px per unit
    auto* text = world.add<TextMesh>("Label");
    text->setText("<color=#FF0000>玩具塔</color> <color=#00FF00>Toy</color>");
    text->setFontSize(30);
    text->setCharacterSize(1.0f);  // 1 unit per 10 px of text: pixel for pixel here
    draw();
    // latinMinX starts beyond the 200 columns, so with no green pixel the order check would pass
    // by itself; the two pixel counts rule that out.
    int red = 0, green = 0, cjkMaxX = 0, latinMinX = 1000;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color32 c = at(x, y);
            // Only nearly pure colours count, which leaves out edge pixels blended with the
            // background.
            if (c.r > 200 && c.g < 60 && c.b < 60) {
                ++red;
                cjkMaxX = std::max(cjkMaxX, x);
            }
            if (c.g > 200 && c.r < 60 && c.b < 60) {
                ++green;
                latinMinX = std::min(latinMinX, x);
            }
        }
    EXPECT_GT(red, 100) << "the Chinese characters are drawn (fallback font)";
    EXPECT_GT(green, 40) << "the Latin word is drawn";
    EXPECT_LT(cjkMaxX, latinMinX) << "in reading order";
    const Bounds b = text->bounds();
    EXPECT_NEAR(b.center.x, 0.0f, 0.2f);  // middle-centre anchor
    EXPECT_NEAR(b.center.y, 0.0f, 0.2f);
}
