// The decoration panel's test world, built into this test program too: the tutorial runs on the
// same small "Main", with its own objects added.
#include "furniture-panel/FurnitureWorld.cpp"
