#pragma once
// The coffee machine: fills an empty cup with "water_coffee" (see FillingMachine), turning its
// lever "bar" and growing its stream "coffee", with the sound `soundType`.
#include "engine/assets/FieldTable.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/props/machines/FillingMachine.h"

namespace tt {

class CoffeeMechine : public FillingMachine {
public:
    SoundType soundType = SoundType::none;
    eng::Handle<eng::Transform> bar;
    eng::Handle<eng::Transform> coffee;

    std::string ContentName() const override { return "water_coffee"; }

    static void reflect(eng::FieldTable<CoffeeMechine>& t) {
        t.field("soundType", &CoffeeMechine::soundType);
    }

protected:
    void FindParts() override;
    const char* Kind() const override { return "CoffeeMechine"; }
    void PlayFillSound() override;
    eng::Transform* Stream() const override { return coffee.get(); }
    eng::Transform* Lever() const override { return bar.get(); }
};

}  // namespace tt
