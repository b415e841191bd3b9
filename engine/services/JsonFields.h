#pragma once
// How a plain record tells the JSON writer and reader its fields: a member template `fields` that
// names each field once, in the order it is written.
//
//   struct Floor {
//       int level = 0;
//       std::string name;
//       std::vector<Vector3> spots;
//       template <class F> void fields(F& f) { f("level", level); f("name", name); f("spots", spots); }
//   };
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng::json_detail {

struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& probe) {
    t.fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<N, T, Q>> : std::true_type {};

template <class T>
struct IsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuat<glm::qua<T, Q>> : std::true_type {};

inline constexpr const char* kAxisNames[4] = {"x", "y", "z", "w"};

}  // namespace eng::json_detail
