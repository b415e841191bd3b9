#pragma once
// The in-game scenes of "Main": a member's name is the name of its scene object and, followed by
// "_Bg", the name of its music clip. Named for JSON so that records keyed by a scene read "Floor1".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/EnumNames.h"

namespace tt {

enum class SceneNameType {
    Nothing = 0,
    Loading = 1,
    SelectRoom = 2,
    Floor1 = 3,
    Floor2 = 4,
    Floor3 = 5,
    Floor4 = 6,
    Floor5 = 7,
    Floor6 = 8,
};

// The member's name ("Floor3"), or its number as text for a value outside the enum.
std::string sceneName(SceneNameType scene);
std::optional<SceneNameType> sceneFromName(std::string_view name);
bool isFloor(SceneNameType scene);
// 1..6 for Floor1..Floor6 (the text after "Floor"), 0 otherwise.
int floorNumber(SceneNameType scene);

}  // namespace tt

template <>
struct eng::EnumNames<tt::SceneNameType> {
    using S = tt::SceneNameType;
    static constexpr std::array<eng::EnumName<S>, 9> table{{{S::Nothing, "Nothing"},
                                                            {S::Loading, "Loading"},
                                                            {S::SelectRoom, "SelectRoom"},
                                                            {S::Floor1, "Floor1"},
                                                            {S::Floor2, "Floor2"},
                                                            {S::Floor3, "Floor3"},
                                                            {S::Floor4, "Floor4"},
                                                            {S::Floor5, "Floor5"},
                                                            {S::Floor6, "Floor6"}}};
};
