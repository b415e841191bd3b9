#include "engine/assets/TemplateWriter.h"

#include "engine/assets/BuildContext.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/services/Files.h"

namespace eng {

std::optional<nlohmann::json> TemplateWriter::toJson(const GameObject& root, std::string& error) {
    WriteContext w(root, true);
    nlohmann::json data = ObjectBuilder::write(root, w);
    if (!w.error.empty()) {
        error = w.error;
        return std::nullopt;
    }
    return data;
}

bool TemplateWriter::save(const GameObject& root, const std::filesystem::path& file, std::string& error) {
    const auto data = toJson(root, error);
    if (!data) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!Files::writeAtomic(file.string(), data->dump(2) + "\n")) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace eng
