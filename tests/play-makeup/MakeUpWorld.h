#pragma once
// The food tests' floor with what the make-up tests add: characters with two hands that take what
// they are given, a head slot with its "HitTouPoint", a face armature (its make-up face 1.5 s long,
// or missing), and a make-up tool with its tip, a sparkle and a looping drag sound, held by finger 0.
#include <string>

#include "engine/core/GameObject.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/goods/HuaZhuang.h"
#include "play-food/FoodWorld.h"

namespace makeuptest {

// A hand that holds whatever it is given.
class StandInHand final : public tt::CharacterHand {
public:
    void PutInVessel(tt::Goods* item) override { InVessel(item); }
};

class MakeUpWorld : public foodtest::FoodWorld {
public:
    static constexpr float kFaceSeconds = 1.5f;
    // The head's hit point from the character's feet.
    static constexpr float kHeadY = 2.3f;

    MakeUpWorld();

    // A started character with its feet at `pos`: hands "LArm" at (-0.5, 1) and "RArm" at (0.5, 1)
    // (none with `hands` off), a head slot with "HitTouPoint" at (0, kHeadY).
    tt::Character* character(const std::string& name, eng::Vector3 pos, bool hands = true,
                             bool makeUpFace = true);
    // A started tool at `pos` with "huaZhuangPoint" at its own place.
    tt::HuaZhuang* tool(eng::Vector3 pos);

    static eng::Vector3 headOf(tt::Character* c) {
        return c->transform()->position() + eng::Vector3(0, kHeadY, 0);
    }
    static StandInHand* hand(tt::Character* c, const std::string& name);

    // A finger takes the tool (finger 0, as the router does), which is then held at `at`.
    void take(tt::HuaZhuang* tool, eng::Vector3 at);
    // Keeps the tool at `at` for `seconds`, as a still finger would.
    void hold(tt::HuaZhuang* tool, eng::Vector3 at, double seconds);
    // The finger lifts.
    void lift(tt::HuaZhuang* tool);
    // How many make-up smokes are out.
    int smokes() const;
};

}  // namespace makeuptest
