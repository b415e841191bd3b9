#pragma once
// Raised with a food when it comes back home after it was eaten or binned (a grill hears it).
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"

namespace tt {

class Food;

class OnFoodRebuild : public eng::SerialEvent<eng::Handle<Food>> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::OnFoodRebuild> : eng::FieldIO<eng::SerialEvent<eng::Handle<tt::Food>>> {};
