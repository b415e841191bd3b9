#pragma once
// An event with one item argument that scene data can wire listeners to and code can raise: an item
// entering or leaving a drop target, coming home, being eaten.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"

namespace tt {

class Goods;

class KelvoEvent_Goods : public eng::SerialEvent<eng::Handle<Goods>> {};

}  // namespace tt

template <>
struct eng::FieldIO<tt::KelvoEvent_Goods> : eng::FieldIO<eng::SerialEvent<eng::Handle<tt::Goods>>> {};
