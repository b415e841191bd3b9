/*
 * Builds vessels with flat outlines and fully equipped characters on a floor that has only its
 * ground line, so a test adds the landing places it needs. It also normalises rotations so that
 * tests can compare angles directly.
 */
#include "support/CharacterWorld.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/play/characters/CharacterHand.h"

namespace charactertest {

// fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough: 270
// becomes -90, -190 becomes 170, and -180 becomes 180.
float localZ(const eng::Transform* tf) {
    float z = std::fmod(tf->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
}

tt::Vessel* CharacterWorld::vessel(const std::string& name, tt::_MyTitleEnum title, eng::Vector3 pos,
                                   float halfWidth, eng::Vector2 size, eng::Vector2 center,
                                   eng::GameObject* parent) {
    eng::GameObject* object = world().create(name, parent ? parent : floor());
    object->transform()->setPosition(pos);
    // Both ends share the object's own height, which makes the outline level; `pointCount` must
    // stay equal to the two points made here.
    for (float x : {-halfWidth, halfWidth})
        world().create("p", object)->transform()->setLocalPosition({x, 0, 0});
    auto* coll = object->addComponent<eng::BoxCollider2D>();
    coll->setSize(size);
    coll->setOffset(center);
    auto* v = object->addComponent<tt::Vessel>();
    v->Mytitle = title;
    v->pointCount = 2;
    v->putInEase = eng::Ease::Linear;  // a plain 0.2 s move onto the outline
    return v;
}

tt::Character* CharacterWorld::character(const std::string& name, eng::Vector3 pos, eng::GameObject* parent) {
    eng::GameObject* object = characterObject(name, pos, parent);
    // The stray animation is included, so the character's armature holds one that is not a face.
    head(object, {0, 0, 0}, true);
    eng::GameObject* body = world().create("Body", object);
    world().create("HitBodyPoint", body);
    auto* cbody = world().create("CBody", body)->addComponent<eng::SpriteRenderer>();
    auto sprite = eng::Sprite::create(eng::Texture::fromImage(eng::Image::filled(4, 4)),
                                      eng::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    // The texture is a generated 4 x 4 image with no file behind it, so the path is set by hand to
    // give the sprite a clothing name.
    sprite->setResourcePath("Sprites/Characters/maoyi_body");
    cbody->setSprite(sprite);
    for (const char* arm : {"LArm", "RArm"}) {
        eng::GameObject* a = world().create(arm, object);
        auto* hand = a->addComponent<tt::CharacterHand>();
        hand->Mytitle = tt::_MyTitleEnum::characters_hand;
    }
    world().create("LLeg", object);
    world().create("RLeg", object);
    world().create("Sit_Banshi", object);
    return start(object);
}

}  // namespace charactertest
