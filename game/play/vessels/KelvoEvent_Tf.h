#pragma once
// An event with one transform argument that scene data can wire listeners to and code can raise: the
// item a full drop target pushed out.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace tt {

class KelvoEvent_Tf : public eng::SerialEvent<eng::Handle<eng::Transform>> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::KelvoEvent_Tf> : eng::FieldIO<eng::SerialEvent<eng::Handle<eng::Transform>>> {};
