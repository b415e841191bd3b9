#pragma once
// A picture with words on a promotion page, drawn in Chinese in the scene: when the app does not
// speak Chinese it swaps in the English picture (`enSp`) once, when it starts, on the object's UI
// image (taking the picture's size) or else on its sprite renderer.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace tt {

class ExLocale : public eng::Behaviour {
public:
    std::shared_ptr<eng::Sprite> enSp;

    void start() override;

    static void reflect(eng::FieldTable<ExLocale>& t) { t.field("enSp", &ExLocale::enSp); }
};

}  // namespace tt
