#pragma once
// A one-argument event that scene data can wire listeners to and code can raise (the safe-area change of the
// notch fitter).
#include "engine/assets/FieldIO.h"
#include "engine/assets/SerialEvent.h"

namespace tt {

class KelvoEvent_Rect : public eng::SerialEvent<eng::Rect> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::KelvoEvent_Rect> : eng::FieldIO<eng::SerialEvent<eng::Rect>> {};
