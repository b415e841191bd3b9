#pragma once
// Queries against the live 2D colliders: ray casts in the plane, point overlaps, and camera rays
// that meet each collider at its transform's depth. A collider that holds a ray's origin is hit
// at distance 0.
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    // The first hit (nearest; equal distances in collider enable order); reads false on a miss.
    static RaycastHit2D raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Physics::Infinity,
                                int layerMask = Physics::DefaultRaycastLayers);
    // Every hit, sorted by distance, stable for equal distances.
    static std::vector<RaycastHit2D> raycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Physics::Infinity,
                                                int layerMask = Physics::DefaultRaycastLayers);
    static Collider2D* overlapPoint(const Vector2& point, int layerMask = Physics::DefaultRaycastLayers);
    static std::vector<Collider2D*> overlapPointAll(const Vector2& point,
                                                    int layerMask = Physics::DefaultRaycastLayers);

    // A 3D ray (a camera's) against 2D colliders: distance along the ray to where it crosses the
    // collider's depth, nearest first. Colliders behind the origin are missed.
    static RaycastHit2D getRayIntersection(const Ray& ray, float distance = Physics::Infinity,
                                           int layerMask = Physics::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> getRayIntersectionAll(const Ray& ray, float distance = Physics::Infinity,
                                                           int layerMask = Physics::DefaultRaycastLayers);
};

}  // namespace eng
