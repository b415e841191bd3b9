/*
 * Searches by recursion, trying the transform's own find() at each node before its child subtrees,
 * so a slash path may also match from a descendant.
 */
#include "game/framework/core/FindHelper.h"

namespace tt {

eng::Transform* FindHelper::FindChild(eng::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (eng::Transform* direct = parent->find(name)) return direct;
    for (int i = 0; i < parent->childCount(); ++i)
        if (eng::Transform* found = FindChild(parent->child(i), name)) return found;
    return nullptr;
}

}  // namespace tt
