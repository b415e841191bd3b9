#pragma once
// A named tag on a goods, so that a drop target with a matching CustomTitleTarget notices it.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class CustomTitle : public eng::Behaviour {
public:
    std::string thisTitle;

    static void reflect(eng::FieldTable<CustomTitle>& t) { t.field("thisTitle", &CustomTitle::thisTitle); }
};

}  // namespace tt
