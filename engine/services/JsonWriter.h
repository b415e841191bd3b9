/*
 * Turns a value into an ordered JSON tree by compile-time recursion, then prints the tree. The
 * first matching type test in toJson picks the form; containers call toJson again for their
 * elements, and records pass a FieldWriter to their fields() member, which calls back into toJson
 * for each field it is given. Nothing is kept between calls.
 */
#pragma once
// Writes records as indented JSON with fields in declaration order. Dictionaries keyed by an enum
// use the member's name (EnumNames); enum values elsewhere are written as their number; vectors and
// quaternions are objects {"x","y","z"(,"w")}.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/EnumNames.h"
#include "engine/services/JsonFields.h"

namespace eng {

class JsonWriter {
public:
    template <class T>
    static std::string write(const T& value, int indent = 2) {
        // With the replace handler, invalid UTF-8 in a string is written as U+FFFD; the default
        // handler would throw.
        return toJson(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <class T>
    static nlohmann::ordered_json toJson(const T& value) {
        using namespace json_detail;
        using J = nlohmann::ordered_json;
        if constexpr (std::is_same_v<T, bool>) {
            return J(value);
        } else if constexpr (std::is_enum_v<T>) {
            return J(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return J(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return J(std::string(std::string_view(value)));
        } else if constexpr (IsGlmVector<T>::value) {
            J out = J::object();
            for (int i = 0; i < static_cast<int>(T::length()); ++i) out[kAxisNames[i]] = value[i];
            return out;
        } else if constexpr (IsGlmQuat<T>::value) {
            return J{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
        } else if constexpr (IsOptional<T>::value) {
            // An empty optional is written as null, so its key still appears in the record.
            return value ? toJson(*value) : J(nullptr);
        } else if constexpr (IsVector<T>::value) {
            J out = J::array();
            for (const auto& item : value) out.push_back(toJson(item));
            return out;
        } else if constexpr (IsMap<T>::value) {
            J out = J::object();
            for (const auto& [key, item] : value) out[keyName(key)] = toJson(item);
            return out;
        } else if constexpr (Record<T>) {
            J out = J::object();
            FieldWriter writer{out};
            const_cast<T&>(value).fields(writer);  // fields() only reads here
            return out;
        } else {
            // The condition depends on T, so it fails only for a type that reaches this branch,
            // not when the template is parsed.
            static_assert(sizeof(T) == 0,
                          "JsonWriter: type has no JSON form; give the record a fields() member");
        }
    }

private:
    struct FieldWriter {
        nlohmann::ordered_json& out;
        template <class T>
        void operator()(const char* name, const T& value) {
            out[name] = toJson(value);
        }
    };

    template <class K>
    static std::string keyName(const K& key) {
        if constexpr (NamedEnum<K>) {
            if (auto name = enumName(key)) return std::string(*name);
            // A value without a name falls back to its number, so 7 gives the key "7".
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (std::is_arithmetic_v<K>) {
            // Floating-point keys get six decimals: 0.5 becomes "0.500000", and keys that differ
            // only beyond that share one entry, the later one winning.
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }
};

}  // namespace eng
