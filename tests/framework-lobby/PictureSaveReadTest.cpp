// Floor pictures: leaving a floor writes "<floor>.mpng" in the data folder, a PNG of the whole
// room as it was left (without the loading overlay), and each entry into the lobby shows it on the
// floor's thumbnail, releasing the picture shown before. Without a file the scene's own sprite
// stays; a file that cannot be read keeps whatever the thumbnail shows; a save that cannot be made
// leaves the older file as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "LobbyWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/services/Files.h"
#include "game/framework/shell/PicSaveRead.h"
#include "support/ForgedPng.h"

using namespace tt;
using lobbytest::fillOf;
using lobbytest::LobbyWorld;
using lobbytest::pictureAt;

namespace {

// The marker's tint of {0, 0, 1, 1} as it must come out in a saved picture.
const eng::Color32 kBlue{0, 0, 255, 255};

// Floor2 gets a blue square that the tests move about.
void addMarker(nlohmann::json& scene) {
    // The marker goes into the data before loading, so it starts at (-10, 0). Sorting order 10
    // puts it in front of the room's background at -100.
    for (auto& o : scene["objects"])
        if (o["name"] == "Floor2")
            o["children"].push_back({{"name", "Marker"},
                                     {"position", {-10, 0, 0}},
                                     {"scale", {3, 3, 1}},
                                     {"components",
                                      {{{"type", "SpriteRenderer"},
                                        {"sprite", "Sprites/Shell/Dark"},
                                        {"color", {0, 0, 1, 1}},
                                        {"sortingOrder", 10}}}}});
}

void moveMarker(LobbyWorld& w, float x, float y) {
    w.find("Floor2/Marker")->transform()->setPosition({x, y, 0});
}

// Meant for floors 1 to 6 of a loaded lobby; neither lookup is checked for null.
eng::SpriteRenderer* thumb(LobbyWorld& w, int floor) {
    return w.find(LobbyWorld::floorPath(floor) + "/thumb")->getComponent<eng::SpriteRenderer>();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are written before the
    // caller goes on. Binary mode keeps them unchanged.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PictureSaveRead, LeavingAFloorWritesItsPictureAndTheLobbyShowsIt) {
    LobbyWorld w(addMarker);
    w.settle();
    // Holding the scene's sprite keeps it alive after it is replaced, so its size can still be
    // compared at the end.
    const std::shared_ptr<eng::Sprite> sceneSprite = thumb(w, 2)->sprite();
    ASSERT_NE(sceneSprite, nullptr);
    w.visit(SceneNameType::Floor2);
    // The switch into Floor2 leaves the lobby, which is not a floor and must not write a picture.
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(std::filesystem::exists(w.picturePath(k))) << "leaving the lobby";
    // The square moves between entering and leaving, so a picture taken on entry would show it in
    // the wrong place.
    moveMarker(w, 10, 3);
    w.goBack();

    ASSERT_TRUE(std::filesystem::exists(w.picturePath(2)));
    const std::optional<eng::Image> picture = eng::Png::load(w.picturePath(2));
    ASSERT_TRUE(picture);
    // 600 x 180 has the same 10 to 3 shape as the 36 x 10.8 units the picture camera sees, so
    // nothing is stretched.
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 180);
    // The points after the first must show plain background: (10, -3) would hold the square if the
    // rows were upside down, and (-10, 0) if the picture showed its starting place.
    const eng::Color32 room = fillOf("Sprites/Shell/Floor2_Bg");
    EXPECT_EQ(pictureAt(*picture, 10, 3), kBlue) << "the square where it was left";
    EXPECT_EQ(pictureAt(*picture, 10, -3), room) << "upright";
    EXPECT_EQ(pictureAt(*picture, -10, 0), room);
    EXPECT_EQ(pictureAt(*picture, 5, 2), room) << "the loading overlay in front is not in the picture";
    EXPECT_EQ(pictureAt(*picture, -15, -4), room);
    for (int k : {1, 3, 4, 5, 6}) EXPECT_FALSE(std::filesystem::exists(w.picturePath(k)));

    SR_FloorItem* item = w.floor(2);
    ASSERT_NE(item->texture, nullptr);
    EXPECT_EQ(item->texture->resourcePath(), item->PicturePath());
    // The lobby entry must have swapped the sprite for one drawn from the very texture the floor
    // item holds, with the pixels of the file.
    const std::shared_ptr<eng::Sprite>& shown = thumb(w, 2)->sprite();
    ASSERT_NE(shown, sceneSprite);
    EXPECT_EQ(shown->texture(), item->texture);
    EXPECT_EQ(item->texture->image().pixels, picture->pixels);
    EXPECT_NEAR(shown->size().x, sceneSprite->size().x, 1e-4f) << "the thumbnail keeps its width";
    EXPECT_EQ(thumb(w, 1)->sprite()->resourcePath(), "Sprites/Lobby/Thumb_Floor1") << "never left";
}

TEST(PictureSaveRead, EachLobbyEntryShowsTheNewestPictureAndReleasesTheOldOne) {
    LobbyWorld w(addMarker);
    w.settle();
    w.visit(SceneNameType::Floor2);
    w.goBack();
    // Weak pointers watch the old picture without keeping it alive. A strong copy here would make
    // the release check below fail.
    std::weak_ptr<eng::Texture> first = w.floor(2)->texture;
    std::weak_ptr<eng::Sprite> firstSprite = thumb(w, 2)->sprite();
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(pictureAt(first.lock()->image(), -10, 0), kBlue);

    w.visit(SceneNameType::Floor2);
    moveMarker(w, 12, 0);
    w.goBack();
    const std::shared_ptr<eng::Texture>& second = w.floor(2)->texture;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pictureAt(second->image(), 12, 0), kBlue);
    EXPECT_NE(pictureAt(second->image(), -10, 0), kBlue);
    // This holds only when the floor item, the thumbnail and anything else that used the old
    // texture have let go of it.
    EXPECT_TRUE(first.expired()) << "the old picture is released";
    EXPECT_TRUE(firstSprite.expired());
}

TEST(PictureSaveRead, WithoutAPictureFileTheScenesOwnSpriteStays) {
    LobbyWorld w;
    w.settle();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(thumb(w, k)->sprite()->resourcePath(), "Sprites/Lobby/Thumb_Floor" + std::to_string(k));
        EXPECT_EQ(w.floor(k)->texture, nullptr);
    }
    // Leaving Floor1 writes a file for Floor1 alone, so at the next lobby entry its thumbnail
    // changes and Floor3 keeps the scene's sprite.
    w.visit(SceneNameType::Floor1);
    w.goBack();
    EXPECT_NE(w.floor(1)->texture, nullptr);
    EXPECT_EQ(thumb(w, 3)->sprite()->resourcePath(), "Sprites/Lobby/Thumb_Floor3");
}

// A tenth of the app's 600 x 180 each way: the same shape, and well below the size limit.
std::string validPng() {
    return eng::Png::encode(eng::Image::filled(60, 18, {10, 200, 30, 255}));
}

TEST(PictureSaveRead, AnUnreadablePictureKeepsWhatTheThumbnailShows) {
    const std::string png = validPng();
    // Each case pairs the file's bytes with a piece of the log line expected for them. The picture
    // claiming 20000 x 20000 pixels would need about 1.6 GB at four bytes a pixel, so it must be
    // refused by its claimed size. 1200 x 360 is twice the app's own size each way.
    const struct {
        const char* name;
        std::string bytes;
        const char* line;
    } files[] = {
        {"garbage", "this is not a picture at all", "cannot be read"},
        {"cut short", png.substr(0, png.size() / 2), "cannot be read"},
        {"empty", "", "cannot be read"},
        {"a picture bomb", testsupport::pngClaiming(20000, 20000),
         "says it is 20000 x 20000 pixels, larger than"},
        // Readable, but larger than any picture the app writes.
        {"larger than the app writes", eng::Png::encode(eng::Image::filled(1200, 360, {10, 200, 30, 255})),
         "says it is 1200 x 360 pixels, larger than"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        {
            // A first launch that finds the file broken: the scene's sprite stays.
            LobbyWorld first;
            // Written before the first frame, so the broken file is already there when the lobby
            // first looks for pictures.
            writeBytes(first.picturePath(3), f.bytes);
            eng::LogCapture log;
            first.settle();
            EXPECT_EQ(thumb(first, 3)->sprite()->resourcePath(), "Sprites/Lobby/Thumb_Floor3");
            EXPECT_EQ(first.floor(3)->texture, nullptr);
            EXPECT_TRUE(log.contains("PicSaveRead: the picture")) << "a log line names the broken file";
            EXPECT_TRUE(log.contains(f.line));

            // A good picture is shown, then the file breaks: the shown picture stays, alive.
            writeBytes(first.picturePath(3), png);
            // Floor1 is visited to bring about a new lobby entry. Leaving Floor3 would overwrite
            // the file under test with a fresh picture.
            first.visit(SceneNameType::Floor1);
            first.goBack();
            const std::shared_ptr<eng::Sprite> shown = thumb(first, 3)->sprite();
            ASSERT_NE(first.floor(3)->texture, nullptr);
            // A copy of the pixels, to compare once the file has been broken again.
            const std::vector<std::uint8_t> pixels = first.floor(3)->texture->image().pixels;
            writeBytes(first.picturePath(3), f.bytes);
            first.visit(SceneNameType::Floor1);
            first.goBack();
            EXPECT_EQ(thumb(first, 3)->sprite(), shown);
            ASSERT_NE(shown->texture(), nullptr);
            // The local pointer keeps the sprite alive by itself, so the texture is checked
            // separately: the item must still hold it, with its pixels unchanged.
            EXPECT_EQ(first.floor(3)->texture, shown->texture());
            EXPECT_EQ(shown->texture()->image().pixels, pixels);
        }
    }
}

TEST(PictureSaveRead, ASaveThatCannotBeMadeLeavesTheOlderFile) {
    LobbyWorld w;
    w.settle();
    const std::filesystem::path file = w.picturePath(4);
    const std::string older = validPng();
    writeBytes(file, older);
    PicSaveRead* pictures = PicSaveRead::Instance();
    const auto kept = pictures->renderTexture;
    // Without a render texture there is nothing to read the picture from, so the save must fail
    // before it touches the file.
    pictures->renderTexture = nullptr;
    eng::LogCapture log;
    EXPECT_FALSE(pictures->SavePic(file.string()));
    EXPECT_TRUE(log.contains("PicSaveRead: no render texture"));
    EXPECT_EQ(eng::Files::read(file), older);

    // The same call works once the texture is back, which shows that its absence caused the
    // failure. Neither attempt may leave a temporary file in the folder.
    pictures->renderTexture = kept;
    EXPECT_TRUE(pictures->SavePic(file.string()));
    EXPECT_NE(eng::Files::read(file), older);
    for (const auto& entry : std::filesystem::directory_iterator(w.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
