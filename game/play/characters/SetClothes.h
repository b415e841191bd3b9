#pragma once
// The outfit slot that every wearer and clothes holder carries: the outfit it wears or shows, its
// kind (a dress keeps a carried or seated character's legs still), the point a carried piece of
// clothing must come near to dress it, and the owner's dress and undress handlers. Dressing
// always undresses first, so a part the new outfit lacks shows nothing.
#include <array>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/EnumNames.h"
#include "game/framework/core/CallBack.h"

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
    CallBack<> undressClothes;
    CallBack<const std::string&> changeClothes;

    // Forgets the outfit and runs the undress handler.
    void UndressClothes();
    // Undresses, then dresses in `name` (an empty name leaves it undressed), playing the change
    // sound on a character. An outfit that cannot be drawn changes nothing: false.
    bool ChangeClothes(std::string name);

    static void reflect(eng::FieldTable<SetClothes>& t) {
        t.field("clothesType", &SetClothes::clothesType).field("clothesName", &SetClothes::clothesName);
    }
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::clothesType> {
    static constexpr std::array<eng::EnumName<tt::clothesType>, 2> table{
        {{tt::clothesType::normal, "normal"}, {tt::clothesType::dress, "dress"}}};
};
