#pragma once
// The Floor1 that the character, body, food and wear tests stand on: the scene globals with Floor1
// active and pointing at its "Left" and "Right" ends and a drag parent, a "GroundLine" whose top
// is at y = -3 and, where asked, the floor area "Ground", with the builders those worlds share
// (the face armature, the parts every test character has, items that a finger can drag).
#include <memory>
#include <string>

#include "engine/anim/ArmatureData.h"
#include "engine/testing/TestWorld.h"
#include "game/play/characters/Character.h"
#include "game/play/goods/Toys.h"

namespace testsupport {

class CharacterFloor {
public:
    static constexpr float kGroundY = -3.0f;

    // Steps of `step` seconds; with `groundArea` the floor area stands on the line.
    CharacterFloor(double step, bool groundArea);

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    eng::GameObject* dragParent() const { return dragParent_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // The "GroundLine" on `floor` and, with `area`, the floor area "Ground" (40 wide, its outline
    // from x -19 to 19, placing with a plain move), for floors that come from a loaded scene.
    static void addGround(eng::TestWorld& w, eng::GameObject* floor, bool area);
    // The face armature with the five faces; `stray` adds an animation that is none of them.
    static std::shared_ptr<eng::ArmatureData> faceData(bool stray = false);

    // An unstarted character at `pos` (its feet) with a sorting group, a 1 x 2 collider, an edge
    // scroll and its clothes setter.
    eng::GameObject* characterObject(const std::string& name, eng::Vector3 pos,
                                     eng::GameObject* parent = nullptr);
    // Its "Head" at `at` (local), playing the faces.
    eng::GameObject* head(eng::GameObject* owner, eng::Vector3 at = {0, 0, 0}, bool strayFace = false);
    // Its "Body" at (0, 1) with "HitBodyPoint" and the body slot, then "LLeg" and "RLeg".
    void bodyAndLegs(eng::GameObject* owner);
    // Starts it as a character in a room (`canMove` set) and steps a frame.
    tt::Character* start(eng::GameObject* object);

    // An unstarted item object with a renderer, a collider of `size` and an edge scroll; made
    // `inactive` where what is added next must be set before the object is enabled.
    eng::GameObject* itemObject(const std::string& name, eng::Vector3 pos, eng::Vector2 size,
                                eng::GameObject* parent = nullptr, bool inactive = false);
    template <class T>
    T* finish(eng::GameObject* object, eng::Vector2 size, bool start = true) {
        auto* t = object->addComponent<T>();
        t->Reset();
        t->this_Coll()->setSize({size.x, size.y, 1});
        if (start) step();
        return t;
    }
    tt::Toys* toy(const std::string& name, eng::Vector3 pos, eng::Vector2 size = {0.6f, 0.6f}) {
        return finish<tt::Toys>(itemObject(name, pos, size), size);
    }

    // As a finger would: down, to `to`, up.
    void carry(tt::Goods* item, eng::Vector3 to);

private:
    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
    eng::GameObject* dragParent_ = nullptr;
};

}  // namespace testsupport
