// The icon index on disk: records of two length-prefixed UTF-8 strings, the file name first; file
// names are the SHA-1 of the URL's UTF-8 bytes; an index written by an earlier launch is read and
// written back unchanged, by replacing the file rather than writing into it.
#include <sys/stat.h>

#include "IconWorld.h"
#include "engine/services/BinaryWriter.h"

namespace icontest {
namespace {

std::string urlOfLength(std::size_t n) {
    std::string url = "https://cdn.example.com/";
    url += std::string(n - url.size() - 4, 'a') + ".png";
    return url;
}

TEST_F(IconWorld, RecordsStartWith0x28AndPrefixLengthsIn7BitGroups) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {127, "\x7f"}, {128, std::string("\x80\x01", 2)}, {200, std::string("\xc8\x01", 2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string url = urlOfLength(c.length);
        ASSERT_EQ(url.size(), c.length);
        tt::CachedFile entry(url, dataDir);
        eng::BinaryWriter writer;
        entry.Save(writer);
        const std::string& bytes = writer.bytes();
        EXPECT_EQ(bytes[0], '\x28');
        EXPECT_EQ(bytes.substr(1, 40), entry.local);
        EXPECT_EQ(bytes.substr(41, c.prefix.size()), c.prefix);
        EXPECT_EQ(bytes.substr(41 + c.prefix.size()), url);
    }
}

TEST_F(IconWorld, FileNamesAreTheSha1OfTheUrlsUtf8BytesInLowerCaseHex) {
    EXPECT_EQ(tt::CachedFile("abc", dataDir).local, "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::string url = "https://cdn.example.com/图标/小熊.png?名=ü";
    const tt::CachedFile entry(url, dataDir / "promos" / "icons");
    EXPECT_EQ(entry.local, "b17eb601d251be92e244ec2dc2cb4837268e5758");
    EXPECT_EQ(entry.localFile, dataDir / "promos" / "icons" / "b17eb601d251be92e244ec2dc2cb4837268e5758");
}

TEST_F(IconWorld, AnEarlierLaunchsIndexIsReadAndWrittenBackByteForByteByReplacingTheFile) {
    const std::string first = "https://cdn.example.com/first.png";                           // 33 bytes
    const std::string second = "https://cdn.example.com/" + std::string(120, 'b') + ".png";  // 148 bytes
    // Written by hand, as an earlier launch left it: 0x28, the name, the URL's length, the URL.
    const std::string bytes = std::string("\x28") + "31cf97ad7b0d6e14d6da9adebe98fb93787433ef" + "\x21" +
                              first + "\x28" + "cc109886700b2dc30530d2d368781d7069ecca32" + "\x94\x01" +
                              second;
    seedIcon(first, testsupport::LoopbackServer::iconBytes("first"));
    seedIcon(second, testsupport::LoopbackServer::iconBytes("second"));
    seedIndex(bytes);
    struct stat before {};
    ASSERT_EQ(::stat(indexFile().c_str(), &before), 0);

    cache().DoInit();
    ASSERT_EQ(cache().cachedFiles().size(), 2u);
    EXPECT_EQ(cache().cachedFiles()[0]->remote, first);
    EXPECT_EQ(cache().cachedFiles()[1]->remote, second);
    cache().Add(cache().cachedFiles()[1]);

    EXPECT_EQ(index(), bytes);
    struct stat after {};
    ASSERT_EQ(::stat(indexFile().c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "the index is replaced, never written in place";
}

}  // namespace
}  // namespace icontest
