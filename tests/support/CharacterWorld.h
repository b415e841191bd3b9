#pragma once
// A small floor for the character tests, and for the panel goods that land like characters:
// Floor1 with its "GroundLine" (no floor area), builders for vessels with flat outlines and for
// characters with the full set of parts (face armature in "Head" with the five faces and one stray
// animation, "Body/CBody", "Body/HitBodyPoint", hand slots on "LArm"/"RArm", legs, tray seat).
// Runs at 100 frames a second.
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/play/characters/Character.h"
#include "game/play/vessels/Vessel.h"
#include "support/CharacterFloor.h"

namespace charactertest {

class CharacterWorld : public testsupport::CharacterFloor {
public:
    static constexpr double kStep = 1.0 / 100.0;

    CharacterWorld() : CharacterFloor(kStep, false) {}

    // A vessel of `title` at `pos` with a flat outline from x = -halfWidth to +halfWidth at its
    // own height and a 2D box collider of `size` around `center` (local).
    tt::Vessel* vessel(const std::string& name, tt::_MyTitleEnum title, eng::Vector3 pos, float halfWidth,
                       eng::Vector2 size, eng::Vector2 center = {0, 0}, eng::GameObject* parent = nullptr);

    // A started character (editor-default titles, `canMove` set as a character in a room has it).
    tt::Character* character(const std::string& name, eng::Vector3 pos, eng::GameObject* parent = nullptr);
};

// The local z rotation in degrees, in (-180, 180].
float localZ(const eng::Transform* tf);

}  // namespace charactertest
