/*
 * Builds the smallest scene in which goods can be dropped, and acts as the finger that moves them.
 * The constructor lays out one floor and points the MyGlobal singleton at it, so a GoodsWorld must
 * exist before a toy is dropped. Toys go under that floor unless a parent is given, and carry()
 * then drives one through the same touch events the game raises.
 */
#include "GoodsWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/input/DragMoveCam.h"

namespace goodstest {

GoodsWorld::GoodsWorld() : world_(kStep) {
    floor_ = world_.create("Floor1");
    eng::GameObject* left = world_.create("Left", floor_);
    left->transform()->setPosition({-20, kRightY, 0});
    eng::GameObject* right = world_.create("Right", floor_);
    right->transform()->setPosition({20, kRightY, 0});
    eng::GameObject* ground = world_.create("GroundLine", floor_);
    // The collider is 0.2 high and centred 0.1 under the line, which puts its top edge exactly at
    // kGroundY.
    ground->transform()->setPosition({0, kGroundY - 0.1f, 0});
    ground->addComponent<eng::BoxCollider2D>()->setSize({60, 0.2f});

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // no scene-start sequence: the tests drive everything
    global->sceneObj = {floor_};
    global->ActiveScene_Enum = tt::SceneNameType::Floor1;
    global->leftRange = left->transform();
    global->rightDownRange = right->transform();
}

tt::Toys* GoodsWorld::toy(const std::string& name, eng::Vector3 pos, eng::Vector2 size,
                          eng::GameObject* parent, bool startNow) {
    eng::GameObject* object = world_.create(name, parent ? parent : floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({size.x, size.y, 1});
    auto* toy = object->addComponent<tt::Toys>();
    object->addComponent<tt::DragMoveCam>();
    toy->hitTitles = {tt::_MyTitleEnum::ground, tt::_MyTitleEnum::groundVessel, tt::_MyTitleEnum::rock,
                      tt::_MyTitleEnum::chair, tt::_MyTitleEnum::shelf};
    // This advances the whole world by a frame, so motions already running move on too. Pass false
    // when fields must be set before the toy's start.
    if (startNow) step();
    return toy;
}

void GoodsWorld::carry(tt::Toys* toy, eng::Vector3 to) {
    toy->MyOnTouchDown.invoke();
    step();
    // Set after the frame and released at once, so the drop is judged exactly at this point.
    toy->transform()->setPosition(to);
    toy->MyOnTouchUp.invoke();
}

}  // namespace goodstest
