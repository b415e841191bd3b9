#pragma once
// A text or binary file from a resource folder (.txt, .json, .bytes, .csv).
#include <string>

#include "engine/assets/Asset.h"

namespace eng {

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string content = {}) : text_(std::move(content)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace eng
