#pragma once
// The map of the maker's apps: a full-screen view of its own camera (`BMCam`) over a ring of
// landscape tiles carrying the apps' icons. It opens after an interstitial advert (or at once
// when none is loaded), parking the room's main camera out of the way, and closes back to the
// room's view exactly. While open, the pointer pans the map sideways through the reference camera
// and a release throws it on; a tap on the map counts only when the pointer did not move at all.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class BigMap final : public MonoSingleton<BigMap> {
public:
    // Where the main camera waits while the map is open.
    static constexpr float kParkedZ = 100.0f;
    static constexpr float kThrowFactor = 5.0f;
    static constexpr float kThrowSecondsPerUnit = 0.3f;
    static constexpr float kTapTolerance = 1e-10f;  // squared world units

    eng::Handle<eng::Button> back_Btn;
    eng::Handle<eng::Transform> BMCam;
    eng::Vector3 mainCamPos{0.0f};
    eng::Vector3 startRefPos{0.0f};
    eng::Vector3 lastRefPos{0.0f};
    eng::Vector3 nowRefPos{0.0f};
    float disBetweenFrame = 0;
    eng::Tween camTween;
    // The background tiles, left to right.
    std::vector<eng::Handle<eng::Collider>> mapeItems;
    std::shared_ptr<eng::Sprite> download_SprZh, comingSoon_SprZh, download_SprKo, comingSoon_SprKo;

    // Opens the map after an interstitial advert, or at once when none can be shown. Ignored
    // (logged) while the map is open or opening.
    void ShowBigMap();
    // Opens the map now: the main camera's place is kept and it moves away. Ignored while open.
    void ContinueShow();
    // Closes the map and puts the main camera back where it was. Nothing while closed.
    void BackToScene();

    bool IsOpen() const { return open_; }
    bool IsOpening() const { return opening_; }
    // Whether the press now ending was a tap: the pointer never moved since it went down.
    bool TapCounts() const;

    // The map a part of it belongs to: its ancestor, else the open one; nullptr without any.
    static BigMap* Of(const eng::Component& part);

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<BigMap>& t);

private:
    // The pointer in the reference camera's world; false (logged once) without that camera.
    bool pointerPoint(eng::Vector3& out);
    void throwMap();

    bool open_ = false;
    bool opening_ = false;
    bool warnedNoReference_ = false;
    bool roomPanWasOn_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
