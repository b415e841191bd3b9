/*
 * Turns settings text into an identifier record, replacing the caller's only on success.
 */
#include "game/framework/core/MyID.h"

#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"

namespace tt {

bool MyID::FromJson(const std::string& text, MyID& out) {
    nlohmann::json document;
    if (!eng::JsonReader::parse(text, document, "the identifier settings")) return false;
    if (!document.is_object()) {
        eng::Log::error("the identifier settings are not a JSON object; every identifier stays empty");
        return false;
    }
    // Filling a fresh record keeps old values in `out` from surviving under absent keys.
    MyID fresh;
    eng::JsonReader::readValue(document, fresh);
    out = std::move(fresh);
    return true;
}

}  // namespace tt
