#pragma once
// The six parts of an outfit. Each member's name is also the object name of a wearer's part
// renderer and a key of the clothes layout data.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class BodyEnum {
    CLArm = 0,
    CBody = 1,
    CRArm = 2,
    CLLeg = 3,
    CRLeg = 4,
    Cape = 5,
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::BodyEnum> {
    static constexpr std::array<eng::EnumName<tt::BodyEnum>, 6> table{{{tt::BodyEnum::CLArm, "CLArm"},
                                                                       {tt::BodyEnum::CBody, "CBody"},
                                                                       {tt::BodyEnum::CRArm, "CRArm"},
                                                                       {tt::BodyEnum::CLLeg, "CLLeg"},
                                                                       {tt::BodyEnum::CRLeg, "CRLeg"},
                                                                       {tt::BodyEnum::Cape, "Cape"}}};
};
