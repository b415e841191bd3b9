#pragma once
// The garden flower piece: tapped, it plays "dj" and idles again, as the portrait frame does. While
// its piece is being placed (outline shown) it stands straight and shows its pen instead of the
// armature; once placed it leans to +8 degrees and sways between +8 and -8 for ever.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/furniture/props/tap/ArmatureTapButton.h"

namespace tt {

class Furniture;

class Floor_InsFlower : public ArmatureTapButton {
public:
    static constexpr float kSwayDegrees = 8.0f;
    static constexpr float kLeanSeconds = 0.6f;
    static constexpr float kSwaySeconds = 1.2f;

    eng::Handle<eng::Transform> flowerTf;
    eng::Handle<eng::GameObject> penObj;
    eng::Handle<Furniture> furniture;
    eng::Tween flowerRotateTween;

    void start() override;
    void onDestroy() override;

    // The piece's outline shows (placing starts) or hides (placed).
    void ShowBorder();
    void HideBorder();

    static void reflect(eng::FieldTable<Floor_InsFlower>& t) {
        reflectArmatureTap(t);
        t.field("flowerTf", &Floor_InsFlower::flowerTf).field("penObj", &Floor_InsFlower::penObj);
    }

protected:
    void OnTap() override;
    void OnAnimComplete(const std::string& name) override;

private:
    void SetArmatureShown(bool shown);

    eng::SubscriptionBag pieceEvents_;
};

}  // namespace tt
