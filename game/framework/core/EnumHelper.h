#pragma once
// Reflection over the app's named enums (those with an eng::EnumNames table). A member may carry
// a description text through an EnumDescriptions<E> table; members without one are described by
// their name. Lists come in the order of the members' values.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/EnumNames.h"

namespace tt {

template <class E>
struct EnumDescription {
    E value;
    std::string_view text;
};

// Specialise with `static constexpr std::array<EnumDescription<E>, N> table{...}` to describe members.
template <class E>
struct EnumDescriptions;

class EnumHelper {
public:
    template <eng::NamedEnum E>
    static std::string GetDescription(E member) {
        if constexpr (requires { EnumDescriptions<E>::table; }) {
            for (const auto& d : EnumDescriptions<E>::table)
                if (d.value == member) return std::string(d.text);
        }
        if (auto name = eng::enumName(member)) return std::string(*name);
        return std::to_string(static_cast<long long>(member));
    }

    // The description (or name) of the first member with that number; none when no member has it.
    template <eng::NamedEnum E>
    static std::optional<std::string> GetDescription(long long number) {
        for (E member : sortedMembers<E>())
            if (static_cast<long long>(member) == number) return GetDescription(member);
        return std::nullopt;
    }

    template <eng::NamedEnum E>
    static std::vector<std::pair<std::string, long long>> GetNameAndValue() {
        std::vector<std::pair<std::string, long long>> out;
        for (E member : sortedMembers<E>())
            out.emplace_back(GetDescription(member), static_cast<long long>(member));
        return out;
    }

    template <eng::NamedEnum E>
    static std::vector<std::pair<E, std::string>> GetNameAndDescriptions() {
        std::vector<std::pair<E, std::string>> out;
        for (E member : sortedMembers<E>()) out.emplace_back(member, GetDescription(member));
        return out;
    }

    template <eng::NamedEnum E>
    static std::vector<std::string> GetEnumNamesList() {
        std::vector<std::string> out;
        for (E member : sortedMembers<E>()) out.emplace_back(*eng::enumName(member));
        return out;
    }

    template <eng::NamedEnum E>
    static std::vector<long long> GetEnumValuesList() {
        std::vector<long long> out;
        for (E member : sortedMembers<E>()) out.push_back(static_cast<long long>(member));
        return out;
    }

private:
    template <class E>
    static std::vector<E> sortedMembers() {
        std::vector<E> members;
        for (const auto& entry : eng::EnumNames<E>::table) members.push_back(entry.value);
        std::stable_sort(members.begin(), members.end());
        return members;
    }
};

}  // namespace tt
