// The food tests' floor and builders, compiled into this program as well: panel food and cups are
// fed on the same floor as the food and cups they are made from.
#include "play-food/FoodWorld.cpp"  // NOLINT(bugprone-suspicious-include)
