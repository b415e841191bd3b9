#pragma once
// A one-argument event that scene data can wire listeners to and code can raise (the furniture panel's
// open/close notice).
#include "engine/assets/SerialEvent.h"

namespace tt {

class KelvoEvent_bool : public eng::SerialEvent<bool> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::KelvoEvent_bool> : eng::FieldIO<eng::SerialEvent<bool>> {};
