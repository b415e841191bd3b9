#pragma once
// The decoration panel's tab strip: one button per page; the chosen tab pulses (an endless 0.5 s
// yoyo to 1.25) and its page shows. Choosing another tab on a floor marks that floor's registry
// as having switched tabs, which lets the advert-pack prompt come at the next drag-out.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace tt {

class BanshiTitle_Furniture final : public eng::Behaviour {
public:
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.5f;

    std::vector<eng::Handle<eng::Button>> titleButtons;
    std::vector<eng::Tween> scaleTweens;
    int lastCLickIndex = 0;

    void SwitchTitle(int index);

    void start() override;

    static void reflect(eng::FieldTable<BanshiTitle_Furniture>& t) {
        t.field("titleButtons", &BanshiTitle_Furniture::titleButtons);
    }

private:
    void ShowTab(int index);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
