#pragma once
// An authoring button ("执行") on a figure with an outfit slot: pressed, it dresses the figure in
// its slot's outfit as a character is dressed (the layout's kind, each part's sprite and place),
// with the sprites of the authoring table and no change effect, and removes itself. The figure's
// slot keeps the tool's dress and undress handlers, and its hit point is its "Body/HitBodyPoint".
#include "engine/core/Behaviour.h"

namespace tt {

class SetClothes;

class ChangeClothes_Edit final : public eng::Behaviour {
public:
    static constexpr const char* kLabel = "执行";

    void update() override;
    // What the button does; false (logged, nothing changed) when the object has no outfit slot.
    bool Act();

    // Binds the tool's handlers on `slot`: undress clears the six part renderers below it, dress
    // draws an outfit from the layout with the authoring table's sprites.
    static void BindHandlers(SetClothes& slot);

private:
    bool done_ = false;
};

}  // namespace tt
