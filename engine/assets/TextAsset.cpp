/*
 * Registers, during static initialisation, a loader that keeps the content of a plain file,
 * unparsed, as a TextAsset; a file that cannot be read gives a null asset.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Resources.h"
#include "engine/services/Files.h"

namespace eng {
namespace {

const bool registered = [] {
    Resources::registerLoader(
        typeid(TextAsset), {".txt", ".json", ".bytes", ".csv"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
            std::optional<std::string> text = Files::read(file);
            if (!text) return nullptr;
            return std::make_shared<TextAsset>(std::move(*text));
        });
    return true;
}();

}  // namespace
}  // namespace eng
