#pragma once
// The overlay's hint: a random hint picture in the device's language each time it shows.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace tt {

class LoadingZi : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::Sprite>> hint_zh;
    std::vector<std::shared_ptr<eng::Sprite>> hint_en;
    eng::Handle<eng::SpriteRenderer> SR;  // its own when not set

    void onEnable() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<LoadingZi>& t);

private:
};

}  // namespace tt
