#pragma once
// math/: the value types every module uses (vectors, quaternions, colours, rects, bounds, curves,
// eases); it depends on no other module.
//
// The engine's vector, quaternion and matrix types: GLM underneath, named the way the app uses them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

}  // namespace eng
