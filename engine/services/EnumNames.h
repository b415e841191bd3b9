#pragma once
// Member names of an enum, for JSON dictionary keys and for data that names enum members. The app
// specialises EnumNames<E> once per enum with a table:
//
//   template <> struct eng::EnumNames<Room> {
//       static constexpr std::array<eng::EnumName<Room>, 2> table{
//           {{Room::Lobby, "Lobby"}, {Room::Floor1, "Floor1"}}};
//   };
#include <optional>
#include <string_view>
#include <type_traits>

namespace eng {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// Left undefined: an enum without names is written and read as its number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::table;
};

template <NamedEnum E>
std::optional<std::string_view> enumName(E value) {
    for (const auto& entry : EnumNames<E>::table)
        if (entry.value == value) return entry.name;
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::table)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace eng
