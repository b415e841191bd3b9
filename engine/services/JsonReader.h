#pragma once
// Reads JSON into plain records (see JsonFields.h) tolerantly: a missing key keeps the field's
// default, an unknown key is ignored, a value of the wrong type (or out of range) leaves the
// field at its default, and malformed JSON gives false with a log line. No exception gets out.
//
// Text from outside (the save record, content files, scripts, server answers) is parsed here
// only: values nested deeper than kMaxDepth are left out with a log line naming their key, so
// nothing that walks a parsed document recursively can run out of stack, and files are read
// with a size cap.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/EnumNames.h"
#include "engine/services/JsonFields.h"

namespace eng {

class JsonReader {
public:
    // Far above the nesting of anything the app writes or ships (a dozen levels).
    static constexpr int kMaxDepth = 128;
    // Cap on a JSON file read from disk (content files, scripts).
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // On success `out` is replaced by a record built from its default; on bad JSON `out` is untouched.
    template <class T>
    static bool read(std::string_view text, T& out, std::string_view what = "JSON") {
        nlohmann::json document;
        if (!parse(text, document, what)) return false;
        T fresh{};
        readValue(document, fresh);
        out = std::move(fresh);
        return true;
    }

    // Parses without throwing; logs "<what> is not valid JSON" on failure. A value nested deeper
    // than kMaxDepth is left out of `out` (as if it were not there) with a log line naming its
    // key; `leftOut`, when given, gets the key path of each one.
    static bool parse(std::string_view text, nlohmann::json& out, std::string_view what = "JSON",
                      std::vector<std::string>* leftOut = nullptr);
    // Reads a whole file of at most maxBytes and parses it as above; false (logged) when the file
    // is missing, too large or not JSON.
    static bool parseFile(const std::filesystem::path& file, nlohmann::json& out, std::string_view what,
                          std::size_t maxBytes = kMaxFileBytes);
    // A value as a log line may show it: its JSON text cut to at most maxChars characters (with
    // "..." when cut), built without walking further into the value than that.
    static std::string quote(const nlohmann::json& value, std::size_t maxChars = 40);

    // Fills `value` from `j` where the types fit; leaves it alone where they do not.
    template <class T>
    static void readValue(const nlohmann::json& j, T& value) {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) value = j.get_ref<const nlohmann::json::boolean_t&>();
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            U number{};
            if (j.is_number() && readNumber(j, number)) {
                value = static_cast<T>(number);
            } else if constexpr (NamedEnum<T>) {
                if (j.is_string())
                    if (auto named = enumFromName<T>(j.get_ref<const std::string&>())) value = *named;
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            readNumber(j, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) value = j.get_ref<const std::string&>();
        } else if constexpr (IsGlmVector<T>::value || IsGlmQuat<T>::value) {
            if (!j.is_object()) return;
            constexpr int n = IsGlmQuat<T>::value ? 4 : static_cast<int>(T::length());
            const char* names[4] = {"x", "y", "z", "w"};
            for (int i = 0; i < n; ++i)
                if (auto it = j.find(names[i]); it != j.end()) {
                    if constexpr (IsGlmQuat<T>::value) {
                        float* parts[4] = {&value.x, &value.y, &value.z, &value.w};
                        readNumber(*it, *parts[i]);
                    } else {
                        readNumber(*it, value[i]);
                    }
                }
        } else if constexpr (IsOptional<T>::value) {
            if (j.is_null()) {
                value.reset();
            } else {
                typename T::value_type inner{};
                readValue(j, inner);
                value = std::move(inner);
            }
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return;
            T items;
            items.reserve(j.size());
            for (const auto& element : j) {
                typename T::value_type item{};
                readValue(element, item);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (IsMap<T>::value) {
            if (!j.is_object()) return;
            T items;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::key_type key{};
                if (!readKey(it.key(), key)) continue;
                typename T::mapped_type item{};
                readValue(it.value(), item);
                items[key] = std::move(item);
            }
            value = std::move(items);
        } else if constexpr (Record<T>) {
            if (!j.is_object()) return;
            FieldReader reader{j};
            value.fields(reader);
        } else {
            static_assert(sizeof(T) == 0,
                          "JsonReader: type has no JSON form; give the record a fields() member");
        }
    }

private:
    struct FieldReader {
        const nlohmann::json& j;
        template <class T>
        void operator()(const char* name, T& value) {
            if (auto it = j.find(name); it != j.end()) readValue(*it, value);
        }
    };

    // Accepts any JSON number that the target holds exactly in range; integers from integral floats.
    template <class T>
    static bool readNumber(const nlohmann::json& j, T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return false;
            double d = j.is_number_float()      ? j.get<double>()
                       : j.is_number_unsigned() ? static_cast<double>(j.get<std::uint64_t>())
                                                : static_cast<double>(j.get<std::int64_t>());
            // Narrowing a double beyond the target's range is undefined; such a value is wrong-typed.
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            value = static_cast<T>(d);
            return true;
        } else {
            if (j.is_number_unsigned()) {
                auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
                value = static_cast<T>(u);
                return true;
            }
            if (j.is_number_integer()) {
                auto i = j.get<std::int64_t>();
                if constexpr (std::is_unsigned_v<T>) {
                    if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return false;
                } else {
                    if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return false;
                }
                value = static_cast<T>(i);
                return true;
            }
            if (j.is_number_float()) {
                double d = j.get<double>();
                if (!std::isfinite(d) || d != std::trunc(d)) return false;
                if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                    d >= static_cast<double>(std::numeric_limits<T>::max()))
                    return false;
                value = static_cast<T>(d);
                return true;
            }
            return false;
        }
    }

    template <class K>
    static bool readKey(const std::string& text, K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            key = text;
            return true;
        } else if constexpr (NamedEnum<K>) {
            if (auto named = enumFromName<K>(text)) {
                key = *named;
                return true;
            }
            return false;
        } else {
            return false;  // other key types are not read from JSON
        }
    }
};

}  // namespace eng
