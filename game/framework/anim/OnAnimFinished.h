#pragma once
// The end of one play of the forward-and-backward prop player; the argument is the direction of
// the next play (true: forward). Scene data can wire listeners to it.
#include "engine/assets/SerialEvent.h"

namespace tt {

class OnAnimFinished : public eng::SerialEvent<bool> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::OnAnimFinished> : eng::FieldIO<eng::SerialEvent<bool>> {};
