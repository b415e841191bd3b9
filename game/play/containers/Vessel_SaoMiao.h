#pragma once
// A scanner: while it holds anything it shows its objects (a light, a beam) and its arm rises and
// bobs; when the last item is taken it hides them and the arm goes back down.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Vessel_SaoMiao : public Vessel {
public:
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kBobDepth = 0.5f;
    static constexpr float kBobSeconds = 0.8f;
    static constexpr float kLowerSeconds = 0.5f;

    std::vector<eng::Handle<eng::GameObject>> needOpenObjs;
    eng::Handle<eng::Transform> moveUpTf;
    float moveUpTflocalY = 0;
    float moveUpTfStartLocalY = 0;
    eng::Tween moveTween;

    void start() override;

    static void reflect(eng::FieldTable<Vessel_SaoMiao>& t) {
        reflectVessel(t);
        t.field("needOpenObjs", &Vessel_SaoMiao::needOpenObjs)
            .field("moveUpTf", &Vessel_SaoMiao::moveUpTf)
            .field("moveUpTflocalY", &Vessel_SaoMiao::moveUpTflocalY);
    }

private:
    void Open();
    void Close();
    void ShowObjs(bool show);
};

}  // namespace tt
