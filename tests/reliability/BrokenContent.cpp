/*
 * Each damaging method reads the whole file and then writes it back in place inside the copy, so
 * the shipped files stay untouched.
 */
#include "BrokenContent.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "support/FreshDir.h"

namespace reltest {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The copy goes one level below the fresh folder, which is why the destructor removes the parent
// of root_.
BrokenContent::BrokenContent() : root_(testsupport::freshDir("tt-broken-content") / "content") {
    std::filesystem::copy(TOYTOWER_CONTENT_DIR, root_, std::filesystem::copy_options::recursive);
}

BrokenContent::~BrokenContent() {
    // The error_code overload reports a failed removal without throwing, as a destructor must not
    // throw.
    std::error_code ec;
    std::filesystem::remove_all(root_.parent_path(), ec);
}

void BrokenContent::breakSprite(const std::string& resourcePath) {
    const auto file = root_ / "Resources" / (resourcePath + ".sprite.json");
    nlohmann::json sprite = nlohmann::json::parse(readAll(file));
    // The text remains valid JSON, so only the value itself can be refused, not the parsing.
    sprite["size"] = nlohmann::json::array({1e12, 180});
    std::ofstream(file, std::ios::binary | std::ios::trunc) << sprite.dump(2);
}

void BrokenContent::truncate(const std::filesystem::path& relative) {
    const auto file = root_ / relative;
    const std::string text = readAll(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}

}  // namespace reltest
