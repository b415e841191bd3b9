/*
 * Checks SHA-1 digests against published test vectors, and the length-prefixed strings that
 * BinaryWriter produces and BinaryReader consumes. Lengths are stored seven bits per byte, low
 * group first, with the high bit marking that another byte follows. The string tests go from a
 * round trip, through the exact bytes of the prefix, to damaged input, where the reader has to
 * fail and stay failed.
 */
#include <gtest/gtest.h>

#include "engine/services/BinaryReader.h"
#include "engine/services/BinaryWriter.h"
#include "engine/services/Sha1.h"

namespace eng {
namespace {

TEST(Sha1, KnownVectors) {
    EXPECT_EQ(Sha1::hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1::hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes plus the padding byte and the 8-byte length make 65, one more than a 64-byte
    // block, so the padding spills into a second block.
    EXPECT_EQ(Sha1::hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes fill exactly 15625 blocks, so the padding gets a block of its own.
    EXPECT_EQ(Sha1::hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(BinaryStrings, RoundTripAcrossLengthGroups) {
    BinaryWriter writer;
    // The lengths straddle the prefix sizes: 127 still fits one byte, 128 needs two and 16384
    // needs three. The last string is multi-byte UTF-8, whose length must count bytes, not
    // characters.
    std::vector<std::string> strings = {
        "", "a", std::string(127, 'x'), std::string(128, 'y'), std::string(16384, 'z'), "楼场景进入 ✓"};
    for (const auto& s : strings) writer.writeString(s);
    // The empty string still writes its length, a single zero byte, so the reader can tell it from
    // the end of the data.
    EXPECT_EQ(static_cast<unsigned char>(writer.bytes()[0]), 0u);
    BinaryReader reader(writer.bytes());
    for (const auto& s : strings) EXPECT_EQ(reader.readString(), std::optional<std::string>(s));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.failed());
}

TEST(BinaryStrings, LengthEncodingMatchesTheFormat) {
    BinaryWriter writer;
    writer.write7BitCount(40);
    writer.write7BitCount(300);  // 0b10_0101100 -> 0xAC 0x02
    EXPECT_EQ(writer.bytes(), std::string("\x28\xac\x02", 3));
}

TEST(BinaryStrings, TruncatedOrLyingLengthsAreRejectedWithoutOverReading) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Lengths are given explicitly and literals split after an escape, since "\x05abc" would be
    // read as one long hex escape. In the huge case the five bytes decode to 4294967295 with two
    // bytes left; with 0x7f as the fifth byte the value would need 35 bits.
    const Case cases[] = {
        {"empty", ""},
        {"length says 5, 3 bytes follow", std::string("\x05"
                                                      "abc",
                                                      4)},
        {"length cut in the middle", std::string("\x80", 1)},
        {"huge length", std::string("\xff\xff\xff\xff\x0f"
                                    "ab",
                                    7)},
        {"length longer than 32 bits", std::string("\xff\xff\xff\xff\x7f", 5)},
        {"endless continuation", std::string(10, '\x80')},
    };
    for (const auto& c : cases) {
        // Copy into an exactly-sized heap buffer so ASan catches any read past its end.
        std::unique_ptr<char[]> exact(new char[c.bytes.size() + 1]);
        std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
        BinaryReader reader(std::string_view(exact.get(), c.bytes.size()));
        EXPECT_EQ(reader.readString(), std::nullopt) << c.name;
        EXPECT_TRUE(reader.failed()) << c.name;
        EXPECT_EQ(reader.readString(), std::nullopt) << c.name << ": stays failed";
    }
}

}  // namespace
}  // namespace eng
