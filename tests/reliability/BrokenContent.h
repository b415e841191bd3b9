#pragma once
// A copy of the shipped content folder with files broken the way a bad edit or a bad disk breaks
// them, for one test; removed again at its end.
#include <filesystem>
#include <string>

namespace reltest {

class BrokenContent {
public:
    BrokenContent();
    ~BrokenContent();
    BrokenContent(const BrokenContent&) = delete;
    BrokenContent& operator=(const BrokenContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // A sprite descriptor whose size is far beyond what a sprite may be.
    void breakSprite(const std::string& resourcePath);
    // A file cut off in the middle, as a failed copy leaves it.
    void truncate(const std::filesystem::path& relative);

private:
    std::filesystem::path root_;
};

}  // namespace reltest
