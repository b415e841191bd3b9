// The food tests' floor and builders, compiled into this program as well: the make-up tests stand
// on the same floor.
#include "play-food/FoodWorld.cpp"  // NOLINT(bugprone-suspicious-include)
