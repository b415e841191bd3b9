#pragma once
// Variants of textures made by effects that have no renderer form: an effect's CPU pass runs once
// per texture and property values, and its result is drawn like any texture until the source
// changes or a property takes another value. A variant that nothing drew for a while is dropped;
// one whose values moved on (a pulsing border) is written over in place, so a tweened property
// costs one pass per frame and no new texture. Also holds the soft round dot that particles and
// round line ends are drawn with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

class EffectCache final : public EngineService {
public:
    explicit EffectCache(Engine&) {}

    // The variant of `source` whose texel (x, y) (bottom-left origin) is `texel(x, y)`, for the
    // effect and values named by `effect` and `values`. Null when every texel is transparent.
    const Texture* bake(const std::string& effect, const std::string& values, const Texture& source,
                        const std::function<Color(int x, int y)>& texel);
    // A white disc with a soft edge, for round dots drawn at any size.
    const Texture& dot();

    // Ends a frame: variants not drawn in the last `keepFrames` frames are dropped.
    void endFrame(std::uint64_t keepFrames = 120);
    std::size_t variants() const;
    // CPU passes run since the cache was made.
    std::uint64_t passesRun() const { return passes_; }

private:
    struct Variant {
        std::string values;
        unsigned sourceVersion = 0;
        std::shared_ptr<Texture> texture;
        bool visible = false;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::string, std::vector<Variant>> slots_;  // by effect and source texture
    std::shared_ptr<Texture> dot_;
    std::uint64_t frame_ = 2;
    std::uint64_t passes_ = 0;
};

}  // namespace eng
