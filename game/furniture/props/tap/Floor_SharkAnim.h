#pragma once
// The shark: it starts hidden (held on the first frame of "dj_1"); a first tap brings it out
// ("dj_1", then idling "hd"), the next makes it dive ("dj") with the shark's sound.
#include "game/furniture/props/tap/ArmatureTapButton.h"

namespace tt {

class Floor_SharkAnim : public ArmatureTapButton {
public:
    bool isShowed = false;

    void start() override;

    static void reflect(eng::FieldTable<Floor_SharkAnim>& t) { reflectArmatureTap(t); }

protected:
    void OnTap() override;
    void OnAnimComplete(const std::string& name) override;
};

}  // namespace tt
