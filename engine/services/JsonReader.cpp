#include "engine/services/JsonReader.h"

#include "engine/core/Log.h"

namespace eng {

bool JsonReader::parse(std::string_view text, nlohmann::json& out, std::string_view what) {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        Log::error(std::string(what) + " is not valid JSON");
        out = nullptr;
        return false;
    }
    return true;
}

}  // namespace eng
