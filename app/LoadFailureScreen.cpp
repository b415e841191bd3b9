/*
 * Registers a small scene built in code, a camera and two lines of text, and loads it at once. The
 * scene needs no scene file of its own, so it can stand in when one fails to load. The message and
 * the reason go through the same text helper and differ in size, height and colour.
 */
#include "app/LoadFailureScreen.h"

#include <algorithm>
#include <memory>

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/services/PlatformInfo.h"

namespace app {
namespace {

constexpr float kHalfHeight = 5.0f;  // world units above and below the middle
constexpr std::size_t kReasonChars = 110;

std::unique_ptr<eng::GameObject> textObject(const std::string& name, const std::string& text, int pixels,
                                            float y, const eng::Color& colour) {
    auto object = std::make_unique<eng::GameObject>(name);
    object->transform()->setLocalPosition(eng::Vector3(0, y, 0));
    auto* mesh = object->addComponent<eng::TextMesh>();
    mesh->setText(text);
    mesh->setRichText(false);  // the reason may hold anything a file held
    mesh->setFontSize(pixels);
    // Shown pixel for pixel: a rendered pixel is as large as a screen pixel.
    const float screenHeight = static_cast<float>(std::max(1, eng::Screen::height()));
    // World units per screen pixel, times ten: at a height of 720 a pixel is 10 / 720 = 0.0139
    // units and the size is 0.139. The floor of 1 on the height keeps this from dividing by zero.
    mesh->setCharacterSize(10.0f * 2.0f * kHalfHeight / screenHeight);
    mesh->setAnchor(eng::TextAnchor::MiddleCenter);
    mesh->setAlignment(eng::TextAlignment::Center);
    mesh->setColor(colour);
    return object;
}

}  // namespace

std::string LoadFailureScreen::message() {
    switch (eng::PlatformInfo::language()) {
        case eng::SystemLanguage::Chinese:
        case eng::SystemLanguage::ChineseSimplified:
        case eng::SystemLanguage::ChineseTraditional:
            return "出了点问题，游戏无法开始。\n请关闭后重新打开。";
        default:
            return "Something went wrong and the game cannot start.\nPlease close it and open it again.";
    }
}

void LoadFailureScreen::show(eng::Engine& engine, const std::string& reason) {
    std::string shown = reason;
    // Shortens the picture's text only; AppSession::fail has logged and printed the whole reason
    // before it calls here.
    if (shown.size() > kReasonChars) shown = shown.substr(0, kReasonChars) + "...";
    // The builder keeps its own copy of the text, so it does not depend on this call's locals.
    engine.scenes().registerScene(kSceneName, [shown](eng::Scene& scene, std::string&) {
        auto camera = std::make_unique<eng::GameObject>("Camera");
        camera->setTag("MainCamera");
        camera->transform()->setLocalPosition(eng::Vector3(0, 0, -10));
        auto* cam = camera->addComponent<eng::Camera>();
        cam->setOrthographicSize(kHalfHeight);
        cam->setDepth(100);
        cam->setClearFlags(eng::CameraClearFlags::SolidColor);
        cam->setBackgroundColor(eng::Color(0.16f, 0.18f, 0.24f, 1.0f));
        eng::ObjectBuilder::addRootTo(scene, std::move(camera));
        // With 10 units over 720 pixels, 0.6 puts the message about 43 pixels above the middle and
        // -1.6 puts the reason about 115 below.
        eng::ObjectBuilder::addRootTo(scene,
                                      textObject("Message", message(), 30, 0.6f, eng::Color(1, 1, 1, 1)));
        eng::ObjectBuilder::addRootTo(
            scene, textObject("Reason", shown, 14, -1.6f, eng::Color(0.75f, 0.78f, 0.85f, 1.0f)));
        return true;
    });
    if (!engine.scenes().loadSceneNow(kSceneName)) eng::Log::error("the load failure screen cannot be shown");
}

}  // namespace app
