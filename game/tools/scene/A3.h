#pragma once
// A one-shot scene set-up tool for a sprite object that is to be furniture or goods: pressed
// ("执行", authoring mode only), it gives the object (or, with `isCreateParent`, a new parent "Obj"
// standing at the sprite's foot in the object's place) a sorting group, a 3D box over the sprite
// resting on the owner's origin, and a first child "GroundColl" whose 2D box is the box's face,
// then removes itself. Without a sprite where it looks it logs, changes nothing and stays.
// Pressed again on a prepared object it refits the box and "GroundColl" it finds there rather than
// stacking a second pair; the box is sized in the owner's own units, so a scaled owner still gets
// a box the size of its sprite on screen.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

namespace tt {

class A3 final : public eng::Behaviour {
public:
    static constexpr const char* kLabel = "执行";
    static constexpr const char* kParentName = "Obj";
    static constexpr const char* kGroundName = "GroundColl";
    static constexpr float kBoxDepth = 1.1f;

    bool isCreateParent = false;

    void update() override;
    // What the button does: the box's owner, or nullptr (logged, nothing changed, the tool kept)
    // when there is no sprite where the tool looks.
    eng::GameObject* Act();
    bool Acted() const { return acted_; }

    static void reflect(eng::FieldTable<A3>& t) { t.field("isCreateParent", &A3::isCreateParent); }

private:
    bool done_ = false;
    bool acted_ = false;
};

}  // namespace tt
