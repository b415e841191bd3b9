#pragma once
// What the make-up tool needs of the characters, declared here and implemented by the characters
// (CharaMakeUp), which the goods build under: the head to make up near the tool's tip, the make-up
// face itself and the hand that then takes the tool. The make-up tool asks for it through
// Binding<ICharaMakeUp>.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace tt {

class ICharaMakeUp {
public:
    virtual ~ICharaMakeUp() = default;
    // The head slot (a character slot component) nearest the viewer among the characters' heads whose hit
    // point lies strictly less than `reach` from `tip` in x and y, whose character is neither made up nor
    // asleep.
    virtual eng::Handle<eng::Behaviour> HeadInReach(const eng::Vector3& tip, float reach) = 0;
    // Where the head's hit point is; none when the head or its point is gone.
    virtual std::optional<eng::Vector3> HitPoint(const eng::Handle<eng::Behaviour>& head) = 0;
    // The head's character shows the make-up face for one play of it, every other face change
    // refused until it has played, and then the default face.
    virtual void MakeUp(const eng::Handle<eng::Behaviour>& head) = 0;
    // The first hand slot among the character's direct-child slots; none when it has none.
    virtual eng::Transform* FirstHand(const eng::Handle<eng::Behaviour>& head) = 0;
};

}  // namespace tt
