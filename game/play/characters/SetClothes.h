#pragma once
// What a character (or a drawing holder) wears: the outfit's kind and name and the point that a
// carried piece of clothing must cover. A dress keeps a carried character's legs still.
#include <array>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/EnumNames.h"

namespace tt {

enum class clothesType {
    normal = 0,
    dress = 1,
};

class SetClothes : public eng::Behaviour {
public:
    tt::clothesType clothesType = tt::clothesType::normal;
    eng::Handle<eng::Transform> forHitPoint;
    std::string clothesName;

    static void reflect(eng::FieldTable<SetClothes>& t) { t.field("clothesType", &SetClothes::clothesType); }
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::clothesType> {
    static constexpr std::array<eng::EnumName<tt::clothesType>, 2> table{
        {{tt::clothesType::normal, "normal"}, {tt::clothesType::dress, "dress"}}};
};
