#pragma once
// A portrait frame whose picture comes alive when tapped ("dj" once), then idles ("hd").
// Taps are ignored until the action has completed.
#include "game/furniture/props/tap/ArmatureTapButton.h"

namespace tt {

class Floor_HuaKuang : public ArmatureTapButton {
public:
    static void reflect(eng::FieldTable<Floor_HuaKuang>& t) { reflectArmatureTap(t); }

protected:
    void OnTap() override;
    void OnAnimComplete(const std::string& name) override;
};

}  // namespace tt
