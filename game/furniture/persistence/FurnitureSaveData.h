#pragma once
// An empty component with no fields and no operations; scene data may carry it, nothing uses it.
#include "engine/core/Behaviour.h"

namespace tt {

class FurnitureSaveData final : public eng::Behaviour {};

}  // namespace tt
