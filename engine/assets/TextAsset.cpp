#include "engine/assets/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"

namespace eng {
namespace {

const bool registered = [] {
    Resources::registerLoader(
        typeid(TextAsset), {".txt", ".json", ".bytes", ".csv"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
            std::ifstream in(file, std::ios::binary);
            if (!in) return nullptr;
            std::ostringstream text;
            text << in.rdbuf();
            return std::make_shared<TextAsset>(text.str());
        });
    return true;
}();

}  // namespace
}  // namespace eng
