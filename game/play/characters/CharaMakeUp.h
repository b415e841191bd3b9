#pragma once
// The make-up tool's view of the characters (ICharaMakeUp): it walks a copy of the registered head
// slots sorted by world z, and makes a character up by its face. It keeps no state between calls.
#include "game/play/goods/ICharaMakeUp.h"

namespace tt {

class CharaMakeUp final : public ICharaMakeUp {
public:
    static constexpr const char* kHitPointName = "HitTouPoint";

    eng::Handle<eng::Behaviour> HeadInReach(const eng::Vector3& tip, float reach) override;
    std::optional<eng::Vector3> HitPoint(const eng::Handle<eng::Behaviour>& head) override;
    void MakeUp(const eng::Handle<eng::Behaviour>& head) override;
    eng::Transform* FirstHand(const eng::Handle<eng::Behaviour>& head) override;
};

}  // namespace tt
