/*
 * Maps layer names to ids through one shared list, where a name's index is its id. Layers are only
 * appended between resets, so ids already handed out keep their meaning.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace eng {
namespace {

std::vector<std::string>& layers() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

int SortingLayers::add(const std::string& name) {
    // Adding a known name returns its first id, which keeps names unique.
    if (int id = find(name); id >= 0) return id;
    layers().push_back(name);
    return static_cast<int>(layers().size()) - 1;
}

int SortingLayers::find(const std::string& name) {
    const auto& l = layers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

std::string SortingLayers::nameOf(int id) {
    const auto& l = layers();
    return id >= 0 && id < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(id)]
                                                      : std::string("Default");
}

int SortingLayers::count() {
    return static_cast<int>(layers().size());
}
std::vector<std::string> SortingLayers::names() {
    return layers();
}
void SortingLayers::reset() {
    // Ids stored by renderers are not updated; an old id 2 now gets the name "Default" from
    // nameOf().
    layers() = {"Default"};
}

}  // namespace eng
