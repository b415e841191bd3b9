#pragma once
// The text of a ".sprite.json" file as a resource, read once per engine: what a descriptor's
// "use" items look up, by the same safe resource paths as every other asset.
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace eng {

class SpriteDescriptorFile final : public Asset {
public:
    explicit SpriteDescriptorFile(nlohmann::json description) : description_(std::move(description)) {}
    const nlohmann::json& description() const { return description_; }

private:
    nlohmann::json description_;
};

}  // namespace eng
