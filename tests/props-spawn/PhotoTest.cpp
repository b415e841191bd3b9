// The toy camera: each photo holds the camera's view at the click (opaque), a later photo shows the
// later view and the first keeps its own, the flash lasts 0.3 s (and goes out when the room is
// left), the camera's target comes back, reused photos keep one picture each, and bad cameras.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/furniture/props/spawn/TakePicture.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

// Points a second camera at a coloured sprite, lets it render into a 32 by 24 texture, and checks
// the photos that tt::TakePicture spawns from that view. SetUp fills in the component's fields
// before the world's first step, and each test then shoots by a tap or a direct call. The
// subject's colour tells one shot from another, and pictureOf reads the texture back from the
// spawned photo. The flash and slide tests step the world's time, while the pool test counts how
// many textures outlive their photos.
class Photo : public ::testing::Test {
protected:
    void SetUp() override {
        // What the toy camera looks at, far from the main camera.
        subject = w.world.create("Subject")->addComponent<eng::SpriteRenderer>();
        subject->transform()->setPosition({100, 0, 0});
        subject->transform()->setLocalScale({10, 10, 1});
        subject->setSprite(PropsWorld::sprite("white"));
        subject->setColor(eng::Color(1, 0, 0, 1));
        eng::GameObject* camObject = w.world.create("PhotoCam");
        camObject->transform()->setPosition({100, 0, -10});
        photoCam = camObject->addComponent<eng::Camera>();
        photoCam->setOrthographicSize(1.0f);
        photoCam->setClearFlags(eng::CameraClearFlags::SolidColor);
        // Alpha 0 here means that an opaque corner pixel in a photo cannot have come from the
        // clear colour.
        photoCam->setBackgroundColor(eng::Color(0, 0, 0, 0));
        live = eng::RenderTexture::create(32, 24);
        photoCam->setTargetTexture(live);

        toy = w.touchable("ToyCamera", {0, 0, 0});
        // No field of the component names this child. With the toy at the origin it stands at x
        // 0.5, which is where the slide test expects a new photo to start.
        w.world.create("Lens", toy)->transform()->setLocalPosition({0.5f, 0, 0});
        flashObject = w.world.create("FlashLight", toy);
        flashObject->addComponent<eng::SpriteRenderer>()->setSprite(PropsWorld::sprite("flash"));
        // Starts inactive, so finding it active after a shot shows that the shot lit it.
        flashObject->setActive(false);
        camera = toy->addComponent<tt::TakePicture>();
        camera->takePictureCam = photoCam;
        camera->tex = live;
        // The collider and Goods sit on the root, while the picture belongs on the child's
        // MeshRenderer, where pictureOf looks for it.
        camera->picture = std::make_shared<eng::Template>(
            nlohmann::json{
                {"name", "Photo"},
                {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}, {{"type", "Goods"}}}},
                {"children", {{{"name", "Quad"}, {"components", {{{"type", "MeshRenderer"}}}}}}}},
            "Photo.prefab.json");
        w.step();
    }
    // Skips the touch path and returns whatever lastPhoto refers to. That is null after a refused
    // shot only if no earlier photo is still held there.
    eng::GameObject* shoot() {
        camera->TakeAPicture();
        return camera->lastPhoto.get();
    }
    static std::shared_ptr<eng::Texture> pictureOf(eng::GameObject* photo) {
        auto* quad = photo->getComponentInChildren<eng::MeshRenderer>(true);
        return quad && quad->material() ? quad->material()->mainTexture() : nullptr;
    }

    // Owns the objects behind the raw pointers below. Being declared first, it is destroyed last.
    PropsWorld w;
    eng::SpriteRenderer* subject = nullptr;
    eng::Camera* photoCam = nullptr;
    std::shared_ptr<eng::RenderTexture> live;
    eng::GameObject* toy = nullptr;
    eng::GameObject* flashObject = nullptr;
    tt::TakePicture* camera = nullptr;
};

TEST_F(Photo, HoldsTheViewAtTheClickAndALaterPhotoTheLaterView) {
    w.tap(toy);  // a click of the toy takes the photo
    eng::GameObject* first = camera->lastPhoto.get();
    ASSERT_NE(first, nullptr);
    const auto firstPicture = pictureOf(first);
    ASSERT_TRUE(firstPicture);
    EXPECT_EQ(firstPicture->width(), 32);
    EXPECT_EQ(firstPicture->height(), 24);
    // The middle of the 32 by 24 picture, where the camera faces the subject.
    const eng::Color32 red = firstPicture->getPixel32(16, 12);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 16);
    EXPECT_EQ(red.a, 255);
    EXPECT_EQ(firstPicture->getPixel32(0, 0).a, 255) << "opaque where the camera saw nothing drawn";
    EXPECT_EQ(photoCam->targetTexture(), live) << "the live target is back";

    // Only the colour changes between the shots, so if both photos shared one texture the first
    // would turn blue too and fail the last check.
    subject->setColor(eng::Color(0, 0, 1, 1));
    eng::GameObject* second = shoot();
    ASSERT_NE(second, first);
    EXPECT_GT(pictureOf(second)->getPixel32(16, 12).b, 240);
    EXPECT_GT(pictureOf(first)->getPixel32(16, 12).r, 240) << "the first photo keeps its picture";
}

TEST_F(Photo, SlidesIntoTheScenesRangeAndTheFlashLasts03s) {
    camera->photoMinX = 3.0f;
    camera->photoMaxX = 4.0f;
    eng::GameObject* photo = shoot();
    EXPECT_NEAR(photo->transform()->position().x, 0.5f, 1e-4f) << "out at the lens";
    EXPECT_TRUE(flashObject->activeSelf());
    w.stepSeconds(0.2);
    // Still at full alpha after 0.2 s, so the light does not fade evenly over its 0.3 s.
    EXPECT_NEAR(flashObject->getComponent<eng::SpriteRenderer>()->color().a, 1.0f, 1e-3f);
    w.stepSeconds(0.06);
    EXPECT_TRUE(flashObject->activeSelf());
    // The steps add up to 0.26 s before this one and 0.32 s after it, on either side of the
    // flash's end.
    w.stepSeconds(0.06);
    EXPECT_FALSE(flashObject->activeSelf());
    w.stepSeconds(0.3);
    EXPECT_GE(photo->transform()->position().x, 3.0f);
    EXPECT_LE(photo->transform()->position().x, 4.0f);
}

TEST_F(Photo, TheDefaultRangeIsThePhotosOwn) {
    eng::GameObject* photo = shoot();
    w.stepSeconds(0.6);
    EXPECT_GE(photo->transform()->position().x, 76.0f);
    EXPECT_LE(photo->transform()->position().x, 77.0f);
}

TEST_F(Photo, ARoomLeftWithinTheFlashDoesNotKeepItLit) {
    shoot();
    w.stepSeconds(0.1);
    toy->setActive(false);
    w.stepSeconds(1.0);
    toy->setActive(true);
    w.step();
    // activeSelf reads the flash's own flag, so the toy being switched off and on again cannot
    // hide a flash left lit.
    EXPECT_FALSE(flashObject->activeSelf());
}

TEST_F(Photo, ReusedPhotosKeepOnePictureEach) {
    // Weak pointers, so that this list does not keep alive the very textures it counts.
    std::vector<std::weak_ptr<eng::Texture>> pictures;
    for (int i = 0; i < 20; ++i) {
        eng::GameObject* photo = shoot();
        ASSERT_NE(photo, nullptr);
        pictures.push_back(pictureOf(photo));
        // Every other photo is binned, back to the pool.
        if (i % 2 == 1) tt::GameObjectPool::Instance()->MyDestory(photo);
        w.step();
    }
    int livePictures = 0;
    for (const auto& p : pictures) livePictures += !p.expired();
    const auto& cache = tt::GameObjectPool::Instance()->Cache();
    const int photoObjects = static_cast<int>(cache.at("picture").size());
    EXPECT_LE(livePictures, photoObjects);
    // Shot 0 is kept and shot 1 binned, shot 2 reuses that object and is kept, shot 3 needs a new
    // one, and so on. Ten stay out, and the object binned at shot 19 is the eleventh.
    EXPECT_EQ(photoObjects, 11) << "ten kept and one reused in turn";
}

TEST_F(Photo, NoCameraOrAnEmptyViewLogsAndTakesNoPhoto) {
    camera->takePictureCam = nullptr;
    EXPECT_EQ(shoot(), nullptr);
    camera->takePictureCam = photoCam;
    photoCam->setRect(eng::Rect(0, 0, 0, 0));
    EXPECT_EQ(shoot(), nullptr);
    EXPECT_FALSE(flashObject->activeSelf());
    ASSERT_TRUE(camera->screenShot);
    EXPECT_EQ(camera->screenShot->CaptureCamera(nullptr, eng::Rect(0, 0, 10, 10)), nullptr);
    // Half a pixel wide: above zero, yet too narrow for a single whole pixel.
    EXPECT_EQ(camera->screenShot->CaptureCamera(photoCam, eng::Rect(0, 0, 0.5f, 10)), nullptr);
}

}  // namespace
