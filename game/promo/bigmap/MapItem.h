#pragma once
// One app's icon on the map: an available app bobs up and down and a tap opens its store page
// (its Huawei store page in this app's Huawei edition); an app still to come cannot be tapped.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace tt {

class MapItem final : public eng::Behaviour {
public:
    static constexpr float kBobHeight = 0.3f;
    static constexpr float kBobSeconds = 0.8f;

    std::string itemName;
    bool isDownload = true;

    void start() override;
    void onMouseUpAsButton() override;

    static void reflect(eng::FieldTable<MapItem>& t) {
        t.field("itemName", &MapItem::itemName).field("isDownload", &MapItem::isDownload);
    }

private:
    eng::Tween bob_;
};

}  // namespace tt
