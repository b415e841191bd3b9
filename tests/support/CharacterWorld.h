#pragma once
// A small floor for the character tests, and for the panel goods that land like characters: the
// scene globals with Floor1 active, a drag parent, a
// "GroundLine" whose top is at y = -3, builders for vessels with flat outlines and for characters
// with the full set of parts (face armature in "Head" with the five faces and one stray
// animation, "Body/CBody", "Body/HitBodyPoint", hand slots on "LArm"/"RArm", legs, tray seat).
// Runs at 100 frames a second.
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"
#include "game/play/characters/Character.h"
#include "game/play/vessels/Vessel.h"

namespace charactertest {

class CharacterWorld {
public:
    static constexpr double kStep = 1.0 / 100.0;
    static constexpr float kGroundY = -3.0f;

    CharacterWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    eng::GameObject* dragParent() const { return dragParent_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // A vessel of `title` at `pos` with a flat outline from x = -halfWidth to +halfWidth at its
    // own height and a 2D box collider of `size` around `center` (local).
    tt::Vessel* vessel(const std::string& name, tt::_MyTitleEnum title, eng::Vector3 pos, float halfWidth,
                       eng::Vector2 size, eng::Vector2 center = {0, 0}, eng::GameObject* parent = nullptr);

    // A started character (editor-default titles, `canMove` set as a character in a room has it).
    tt::Character* character(const std::string& name, eng::Vector3 pos, eng::GameObject* parent = nullptr);

    // Takes it as a finger would (down), moves it to `to`, and lets go (up).
    void carry(tt::Character* c, eng::Vector3 to);

private:
    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
    eng::GameObject* dragParent_ = nullptr;
};

// The local z rotation in degrees, in (-180, 180].
float localZ(const eng::Transform* tf);

}  // namespace charactertest
