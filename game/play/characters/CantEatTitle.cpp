/*
 * Answers by a linear search whether a food kind is listed; an empty list refuses nothing.
 */
#include "game/play/characters/CantEatTitle.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CantEatTitle> registration("CantEatTitle");
}  // namespace

bool CantEatTitle::Refuses(FoodEnum kind) const {
    return std::find(CantEat.begin(), CantEat.end(), kind) != CantEat.end();
}

}  // namespace tt
