#pragma once
// The mimosa: a tap folds its leaves ("dj", faded in over 0.2 s), then it idles ("hd") again.
// Taps are ignored until the action has completed.
#include "game/furniture/props/tap/ArmatureTapButton.h"

namespace tt {

class Floor_HanXiuCao : public ArmatureTapButton {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static void reflect(eng::FieldTable<Floor_HanXiuCao>& t) { reflectArmatureTap(t); }

protected:
    void OnTap() override;
    void OnAnimComplete(const std::string& name) override;
};

}  // namespace tt
