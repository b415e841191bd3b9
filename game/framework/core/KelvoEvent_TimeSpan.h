#pragma once
// A one-argument event that scene data can wire listeners to and code can raise (durations; declared for
// scene data).
#include "engine/assets/SerialEvent.h"
#include "game/framework/core/TimeSpan.h"

namespace tt {

class KelvoEvent_TimeSpan : public eng::SerialEvent<TimeSpan> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::KelvoEvent_TimeSpan> : eng::FieldIO<eng::SerialEvent<tt::TimeSpan>> {};
