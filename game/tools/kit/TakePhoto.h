#pragma once
// Grabs what a camera drew into a render texture as a sprite: a copy of the whole texture, so the
// still stays while the camera draws on.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace tt::kit {

class TakePhoto {
public:
    std::shared_ptr<eng::RenderTexture> renderTexture;

    // A sprite of the whole copy, pivot at its centre; none (with a log line) without a texture.
    std::shared_ptr<eng::Sprite> GetPhoto() const;
};

}  // namespace tt::kit
