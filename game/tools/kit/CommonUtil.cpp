/*
 * Answers pointer and position questions about sprites from their world bounds, and passes scene
 * loads and the language question on to the engine and the shell. The sprite tests answer false
 * for a null sprite.
 */
#include "game/tools/kit/CommonUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/shell/DontDestory.h"

namespace tt::kit::Util {

bool CommonUtil::SpriteUnderPointer(const eng::SpriteRenderer* sr, const eng::Vector2& screenPoint) {
    if (!sr) return false;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Bounds b = sr->bounds();
    eng::Vector3 world = camera->screenToWorldPoint(eng::Vector3(screenPoint, 0.0f));
    // Taking the z of the bounds' centre leaves only x and y to decide the test.
    world.z = b.center.z;
    return b.contains(world);
}

bool CommonUtil::SpriteBtn(const eng::SpriteRenderer* sr) {
    if (!sr) {
        eng::Log::error("你调用了精灵按钮，但是精灵参数为空，请检查，你是否传进了一个空的SpriteRender组件");
        return false;
    }
    auto& input = eng::Input::current();
    // The button test comes first, so the camera and bounds work runs only in the frame of a
    // press.
    return input.getMouseButtonDown(0) && SpriteUnderPointer(sr, input.mousePosition());
}

void CommonUtil::ToScene(const std::string& name) {
    auto& scenes = eng::Engine::current().scenes();
    // An unknown name is logged and the current scene stays; the overload by index makes no such
    // check itself.
    if (!scenes.sceneExists(name)) {
        eng::Log::error("CommonUtil.ToScene: no scene '" + name + "'");
        return;
    }
    scenes.loadScene(name);
}

void CommonUtil::ToScene(int buildIndex) {
    eng::Engine::current().scenes().loadScene(buildIndex);
}

bool CommonUtil::IsChinese() {
    return DontDestory::Iszh();
}

bool CommonUtil::PointBoxSameColumn(const eng::SpriteRenderer* sr, const eng::Vector3& point) {
    if (!sr) return false;
    const eng::Bounds b = sr->bounds();
    // The sprite's own y and z replace the point's, so x decides as long as the sprite's position
    // lies within its bounds.
    return b.contains(eng::Vector3(point.x, sr->transform()->position().y, sr->transform()->position().z));
}

}  // namespace tt::kit::Util
