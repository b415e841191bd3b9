#pragma once
// The loading overlay's promotion look: three icon buttons showing the first three apps of the
// strip's list, above three dots that light up one after another (each fades in over half a
// second; after the third all go dark and the first begins again). The buttons are filled when
// the strip starts if the list is there, else in the frame the list arrives; until then they keep
// their scene pictures. Shorter `items` or `dots`, or empty entries, are used as far as they go
// (logged once).
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/LoadingCpItemView.h"

namespace tt {

class LoadingCP : public eng::Behaviour {
public:
    static constexpr int kSlots = 3;
    static constexpr float kDotSeconds = 0.5f;

    std::vector<eng::Handle<LoadingCpItemView>> items;
    std::vector<eng::Handle<eng::UIImage>> dots;
    int dotInx = 0;
    float time = 0;

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<LoadingCP>& t);

private:
    void Fill();
    void SetDot(int index, float alpha);
    void ClearDots();

    eng::Subscription readyListener_;
};

}  // namespace tt
