// The building's pictures leg (the title, the lobby, then each floor entered from the lobby, as
// the tour first shows them) in Chinese and in English writes a picture of each; each floor's picture differs
// from every other floor's in more than its background, and the words on the title and in the lobby change
// with the language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <map>

#include "DemoContent.h"
#include "engine/render/Png.h"
#include "support/FreshDir.h"

namespace {

const char* const kPictures[] = {"title",  "lobby",  "floor1", "floor2",
                                 "floor3", "floor4", "floor5", "floor6"};

int pictures(const std::filesystem::path& dir, const std::string& lang) {
    const std::string cmd =
        std::string("\"") + TOYTOWER_BINARY + "\" --headless --lang " + lang + " --script \"" +
        (contenttest::DemoContent::root() / "scripts" / "building-pictures.json").string() +
        "\" --screenshots \"" + (dir / lang / "shots").string() + "\" --data-dir \"" +
        (dir / lang / "data").string() + "\" > \"" + (dir / (lang + ".log")).string() + "\" 2>&1";
    return std::system(cmd.c_str());
}

// The colour most pixels have, to a sixteenth of each channel: the room's own background.
eng::Color32 background(const eng::Image& image) {
    std::map<std::uint32_t, int> count;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        ++count[(std::uint32_t{image.pixels[i]} >> 4) << 8 | (std::uint32_t{image.pixels[i + 1]} >> 4) << 4 |
                (std::uint32_t{image.pixels[i + 2]} >> 4)];
    const auto top = std::max_element(count.begin(), count.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return {static_cast<std::uint8_t>((top->first >> 8) << 4),
            static_cast<std::uint8_t>(((top->first >> 4) & 15) << 4),
            static_cast<std::uint8_t>((top->first & 15) << 4), 255};
}

bool inBackground(const std::uint8_t* p, eng::Color32 bg) {
    return (p[0] >> 4) == (bg.r >> 4) && (p[1] >> 4) == (bg.g >> 4) && (p[2] >> 4) == (bg.b >> 4);
}

// The share of all pixels that differ clearly between two pictures, leaving out those where both
// show their own background.
double differingShare(const eng::Image& a, const eng::Image& b) {
    const eng::Color32 bgA = background(a), bgB = background(b);
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        const std::uint8_t* p = &a.pixels[i];
        const std::uint8_t* q = &b.pixels[i];
        if (inBackground(p, bgA) && inBackground(q, bgB)) continue;
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size() / 4);
}

TEST(BuildingPictures, EachFloorLooksItsOwnAndTheWordsFollowTheLanguage) {
    const auto dir = testsupport::freshDir("tt-building");
    auto zh = std::async(std::launch::async, [&] { return pictures(dir, "zh"); });
    auto en = std::async(std::launch::async, [&] { return pictures(dir, "en"); });
    ASSERT_EQ(zh.get(), 0) << (dir / "zh.log");
    ASSERT_EQ(en.get(), 0) << (dir / "en.log");

    std::map<std::string, eng::Image> shots;
    for (const char* lang : {"zh", "en"})
        for (const char* name : kPictures) {
            auto image = eng::Png::load(dir / lang / "shots" / (std::string(name) + ".png"));
            ASSERT_TRUE(image) << lang << " " << name;
            shots[std::string(lang) + "/" + name] = std::move(*image);
        }
    for (const char* lang : {"zh", "en"})
        for (int i = 1; i <= 6; ++i)
            for (int j = i + 1; j <= 6; ++j) {
                const auto& a = shots[std::string(lang) + "/floor" + std::to_string(i)];
                const auto& b = shots[std::string(lang) + "/floor" + std::to_string(j)];
                ASSERT_EQ(a.pixels.size(), b.pixels.size());
                EXPECT_GT(differingShare(a, b), 0.15) << lang << ": floor" << i << " and floor" << j;
            }
    for (const char* name : {"title", "lobby"})
        EXPECT_GT(differingShare(shots[std::string("zh/") + name], shots[std::string("en/") + name]), 0.005)
            << name << " changes its words with the language";
    std::filesystem::remove_all(dir);
}

}  // namespace
