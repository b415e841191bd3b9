#pragma once
// The named sorting layers, drawn in the order they were added: "Default" is always layer 0 and
// first; the app adds its own by name at start-up. A layer's id is its position in that order.
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Adds a layer at the end (or returns the id it already has).
    static int add(const std::string& name);
    // The id of a layer, or -1 when there is none of that name.
    static int find(const std::string& name);
    static std::string nameOf(int id);
    static int count();
    static std::vector<std::string> names();
    // Back to only "Default" (tests).
    static void reset();
};

}  // namespace eng
