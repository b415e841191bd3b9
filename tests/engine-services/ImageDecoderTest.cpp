// Picture decoding refuses what a header says is too large before allocating its pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Png.h"
#include "engine/services/ImageDecoder.h"

using namespace eng;

namespace {

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG signature and IHDR chunk claiming the given size, followed by nothing useful.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0", 5) + be32(0) + std::string(64, '\0');
}

// A JPEG start, an APP0 segment and a baseline frame header claiming the given size.
std::string jpegHeader(int w, int h) {
    std::string b = "\xFF\xD8";
    b += std::string("\xFF\xE0\x00\x10", 4) + "JFIF" + std::string(10, '\0');
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xFF);
    b += std::string(12, '\0');
    return b;
}

}  // namespace

TEST(ImageDecoder, ProbesTheDeclaredSizeOfPngAndJpegHeaders) {
    auto png = ImageDecoder::probe(pngHeader(20000, 300));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 20000);
    EXPECT_EQ(png->height, 300);
    auto jpeg = ImageDecoder::probe(jpegHeader(640, 480));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 640);
    EXPECT_EQ(jpeg->height, 480);
    EXPECT_FALSE(ImageDecoder::probe("GIF89a......"));
    EXPECT_FALSE(ImageDecoder::probe(pngHeader(0, 10)));
    EXPECT_FALSE(ImageDecoder::probe(std::string("\xFF\xD8\xFF", 3)));  // cut before any frame
}

TEST(ImageDecoder, RefusesPicturesOverTheLimitsBeforeDecoding) {
    struct Case {
        ImageSize size;
        bool ok;
    };
    const Case cases[] = {
        {{4096, 4096}, true}, {{4097, 4096}, false},   {{8192, 10}, true},
        {{8193, 1}, false},   {{20000, 20000}, false}, {{1, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageDecoder::withinLimits(c.size), c.ok) << c.size.width << " x " << c.size.height;
    EXPECT_FALSE(ImageDecoder::decode(pngHeader(20000, 20000)));
    // A real picture within a caller's tighter limits decodes; past them it does not.
    const std::string bytes = Png::encode(Image::filled(40, 30, {1, 2, 3, 255}));
    ASSERT_TRUE(ImageDecoder::decode(bytes));
    EXPECT_FALSE(ImageDecoder::decode(bytes, {32, 32 * 32}));
    EXPECT_TRUE(ImageDecoder::decode(bytes, {64, 64 * 64}));
}
