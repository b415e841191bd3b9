#pragma once
// The list adapter's three choices: how views are made (a batch a frame or all at once), how a
// reload relates to the last list, and whether the adapter has one template or one per key.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class CreateType { Constantly = 1, Immediately = 2 };
enum class AdapterReloadType { Clear = 1, Add = 2, Remove = 3, Modify = 4 };
enum class AdapterType { Single = 0, Multiple = 1 };

}  // namespace tt

template <>
struct eng::EnumNames<tt::CreateType> {
    static constexpr std::array<eng::EnumName<tt::CreateType>, 2> table{
        {{tt::CreateType::Constantly, "Constantly"}, {tt::CreateType::Immediately, "Immediately"}}};
};

template <>
struct eng::EnumNames<tt::AdapterReloadType> {
    static constexpr std::array<eng::EnumName<tt::AdapterReloadType>, 4> table{
        {{tt::AdapterReloadType::Clear, "Clear"},
         {tt::AdapterReloadType::Add, "Add"},
         {tt::AdapterReloadType::Remove, "Remove"},
         {tt::AdapterReloadType::Modify, "Modify"}}};
};

template <>
struct eng::EnumNames<tt::AdapterType> {
    static constexpr std::array<eng::EnumName<tt::AdapterType>, 2> table{
        {{tt::AdapterType::Single, "Single"}, {tt::AdapterType::Multiple, "Multiple"}}};
};
