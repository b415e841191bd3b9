#pragma once
// An event with one transform argument for food going out of use; scene data may wire it.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace tt {

class OnFoodDisAble : public eng::SerialEvent<eng::Handle<eng::Transform>> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::OnFoodDisAble> : eng::FieldIO<eng::SerialEvent<eng::Handle<eng::Transform>>> {};
