#pragma once
// Shows the Chinese or the English picture on its object's sprite renderer or UI image by the
// app's language rule (`DontDestory::Iszh`): for art with words drawn in (signs, buttons,
// titles), whose two forms are two sprite descriptors. Chosen when the object is first made; a
// missing picture falls back to the other one with a log line.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace tt {

class SetSpriteLanguage : public eng::Behaviour {
public:
    std::shared_ptr<eng::Sprite> sprite_CH;
    std::shared_ptr<eng::Sprite> sprite_EN;

    void awake() override;

    static void reflect(eng::FieldTable<SetSpriteLanguage>& t);
};

}  // namespace tt
