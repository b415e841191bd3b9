#pragma once
// 3D ray casts against the live 3D colliders (2D colliders are not seen here). Layers are object
// layers; the ignore-ray-cast layer is left out of the default mask.
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool layerInMask(int layer, int mask) {
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }

    // The nearest hit along the ray within maxDistance; false when nothing is hit.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first (equal distances in collider enable order).
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace eng
