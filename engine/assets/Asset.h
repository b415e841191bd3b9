#pragma once
// Base of loadable assets (sprites, clips, text, templates, armature data). Remembers the resource
// path it was loaded from; assets made at run time have an empty path.
#include <string>

namespace eng {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }
    // The file name without folder and extension, as resource look-ups name things.
    std::string name() const {
        const auto slash = resourcePath_.find_last_of('/');
        return slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
    }

private:
    std::string resourcePath_;
};

}  // namespace eng
