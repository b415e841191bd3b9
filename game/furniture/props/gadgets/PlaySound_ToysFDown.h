#pragma once
// A panel toy that makes its sound when picked up: a press restarts the sound rather than playing
// it a second time over the first.
#include "engine/assets/FieldTable.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/panel/goods/Toys_F.h"

namespace tt {

class PlaySound_ToysFDown : public Toys_F {
public:
    SoundType soundType = SoundType::none;
    PlayingSound sourceItem;

    void MouseDown() override;

    static void reflect(eng::FieldTable<PlaySound_ToysFDown>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ)
            .field("onDel", &Toys_F::onDel)
            .field("soundType", &PlaySound_ToysFDown::soundType);
    }
};

}  // namespace tt
