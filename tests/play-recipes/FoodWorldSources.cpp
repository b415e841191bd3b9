// The food tests' floor and builders, compiled into this program as well: the recipe tests stand
// on the same floor as the food tests.
#include "play-food/FoodWorld.cpp"  // NOLINT(bugprone-suspicious-include)
