/*
 * Picks at compile time the code that turns a C++ type into JSON and back. A read fills the value
 * in place and reports failure through ctx.fail; lists, dictionaries and records call the FieldIO
 * of what they hold, so nested data is handled by recursion. A handle named by path is filled in
 * later through a stored pointer, so a field must keep its address until the context's deferred
 * work has run. Assets and outside references take one form in files and another in clones, chosen
 * by ctx.cloning and w.forFile.
 */
#pragma once
// How each kind of serialised field is read from scene data and written back (for clones).
// Numbers, bools, strings, enums (by member name or number), vectors, quaternions (Euler degrees),
// colours, lists, dictionaries, plain records with a `reflect` function, handles to objects and
// components (by path inside the file), and assets (by resource path).
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/BuildContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/services/EnumNames.h"
#include "engine/services/JsonReader.h"

namespace eng {

using Json = nlohmann::json;

// Left undefined, so a field of an unsupported type fails to compile instead of being skipped at
// run time. Enable gives the enable_if specialisations below a place for their condition.
template <class T, class Enable = void>
struct FieldIO;

// The declaration is enough for the concept below, which only needs a reference to the table.
template <class T>
class FieldTable;

// Loads an asset of a type by resource path; defined in Resources.cpp.
std::shared_ptr<Asset> loadAssetErased(const std::type_info& type, const std::string& path);

namespace detail {

inline std::string typeNameOf(const Json& j) {
    return j.type_name();
}

// A JSON number as a float, refused when it lies beyond a float's range (converting it would be
// undefined).
inline bool toFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38, so it is refused. out is
    // untouched on failure.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

template <class T>
concept Reflected = requires(FieldTable<T>& table) {
    T::reflect(table);
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

}  // namespace detail

template <>
struct FieldIO<bool> {
    // Numbers follow the C rule, so 0 is false while 0.5 and -1 are true. Strings such as "true"
    // are refused.
    static bool read(const Json& j, bool& out, BuildContext& ctx) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number())
            out = j.get<double>() != 0;
        else
            return ctx.fail("expected a bool, got " + detail::typeNameOf(j));
        return true;
    }
    static Json write(bool v, WriteContext&) { return v; }
};

// bool is arithmetic too, so it has to be excluded here or it would match this template as well as
// its own specialisation's rules.
template <class T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const Json& j, T& out, BuildContext& ctx) {
        if (!j.is_number()) return ctx.fail("expected a number, got " + detail::typeNameOf(j));
        const double d = j.get<double>();
        // A value the field cannot hold is refused: converting it would be undefined.
        bool inRange = std::isfinite(d);
        // The upper test is "below max + 1" so that fractions which truncate to max still pass: an
        // int takes 2147483647.5 as 2147483647 and refuses 2147483648. For 64-bit types max has no
        // exact double and rounds up to the next power of two, which the strict comparison keeps
        // out.
        if constexpr (std::is_integral_v<T>)
            inRange = inRange && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        else
            inRange = inRange && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
        if (!inRange) return ctx.fail("the number " + JsonReader::quote(j) + " is out of the field's range");
        // A double is exact for whole numbers only up to 2^53, so 9007199254740993 would arrive as
        // 9007199254740992 through d. Numbers written with a fraction do take that way and lose
        // it: 2.9 becomes 2 and -2.9 becomes -2.
        if constexpr (std::is_integral_v<T>) {
            // Whole numbers are taken as they are written, not through a double.
            if (j.is_number_unsigned())
                out = static_cast<T>(j.get<std::uint64_t>());
            else if (j.is_number_integer())
                out = static_cast<T>(j.get<std::int64_t>());
            else
                out = static_cast<T>(d);
        } else {
            out = static_cast<T>(d);
        }
        return true;
    }
    static Json write(T v, WriteContext&) { return v; }
};

template <>
struct FieldIO<std::string> {
    static bool read(const Json& j, std::string& out, BuildContext& ctx) {
        if (!j.is_string()) return ctx.fail("expected a string, got " + detail::typeNameOf(j));
        out = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& v, WriteContext&) { return v; }
};

// Accepts a number for any enum, and a member name for enums that have a name table.
template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const Json& j, E& out, BuildContext& ctx) {
        if (j.is_number_integer()) {
            using U = std::underlying_type_t<E>;
            // Unsigned numbers are compared as unsigned, so a huge value cannot wrap to a negative
            // one and pass. With an 8-bit unsigned enum, 255 fits, while 300 and -1 are refused.
            // The test covers the range of the underlying type, not whether a member has that
            // value.
            const bool fits =
                j.is_number_unsigned()
                    ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<U>::max())
                    : j.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
                          j.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<U>::max());
            if (!fits)
                return ctx.fail("the number " + JsonReader::quote(j) +
                                " is not a member of the field's enum");
            out = static_cast<E>(static_cast<U>(j.get<std::int64_t>()));
            return true;
        }
        // Without a name table this block is dropped at compile time, and a string ends at the
        // error below.
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const std::string name = j.get<std::string>();
                if (auto v = enumFromName<E>(name)) {
                    out = *v;
                    return true;
                }
                // Appended piece by piece: g++ 12 warns falsely on "literal" + std::string&& here.
                std::string message(1, '\'');
                message += name;
                message += "' is not a member of the field's enum";
                return ctx.fail(message);
            }
        }
        return ctx.fail("expected an enum member, got " + detail::typeNameOf(j));
    }
    // A value with no name, such as a combination of flags, is written as its number, which read
    // takes back through the integer branch.
    static Json write(E v, WriteContext&) {
        if constexpr (NamedEnum<E>)
            if (auto name = enumName(v)) return std::string(*name);
        return static_cast<long long>(v);
    }
};

// Fills up to N floats from an array, by position, or from an object, by key. Entries not given
// keep what out held, so callers load it with their defaults first. A failure can leave out half
// written, which is why the callers pass a scratch array and copy it on success.
template <int N>
bool readFloats(const Json& j, float* out, const char* const* keys, BuildContext& ctx, int minCount) {
    if (j.is_array()) {
        // Both ends are checked before the loop, and the upper one keeps the writes inside the N
        // floats of out.
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > N)
            return ctx.fail("expected " + std::to_string(minCount) + " to " + std::to_string(N) + " numbers");
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!detail::toFloat(j[i], out[i])) return ctx.fail("expected numbers in the array");
        return true;
    }
    // Here a partial object is fine and keys not in the list are ignored; minCount applies to
    // arrays alone.
    if (j.is_object()) {
        for (int i = 0; i < N; ++i)
            if (auto it = j.find(keys[i]); it != j.end())
                if (!detail::toFloat(*it, out[i]))
                    return ctx.fail(std::string("expected a number for ") + keys[i]);
        return true;
    }
    return ctx.fail("expected an array or object of numbers, got " + detail::typeNameOf(j));
}

template <int N, class V>
struct VectorFieldIO {
    static bool read(const Json& j, V& out, BuildContext& ctx) {
        static const char* const keys[] = {"x", "y", "z", "w"};
        // Seeded with the current value: reading {"y": 5} or the shorter [1, 2] into a Vector3 of
        // (7, 8, 9) gives (7, 5, 9) and (1, 2, 9). The tests on N keep a small vector from being
        // indexed past its end.
        float v[4] = {out[0], N > 1 ? out[1] : 0, N > 2 ? out[2] : 0, N > 3 ? out[3] : 0};
        if (!readFloats<N>(j, v, keys, ctx, 2)) return false;
        for (int i = 0; i < N; ++i) out[i] = v[i];
        return true;
    }
    static Json write(const V& v, WriteContext&) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

template <>
struct FieldIO<Vector2> : VectorFieldIO<2, Vector2> {};
template <>
struct FieldIO<Vector3> : VectorFieldIO<3, Vector3> {};
template <>
struct FieldIO<Vector4> : VectorFieldIO<4, Vector4> {};

template <>
struct FieldIO<Quaternion> {
    static bool read(const Json& j, Quaternion& out, BuildContext& ctx);
    static Json write(const Quaternion& q, WriteContext&);
};

template <>
struct FieldIO<Color> {
    static bool read(const Json& j, Color& out, BuildContext& ctx);
    static Json write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

// Rectangles as {"x", "y", "width", "height"} or [x, y, width, height].
template <>
struct FieldIO<Rect> {
    static bool read(const Json& j, Rect& out, BuildContext& ctx) {
        static const char* const keys[] = {"x", "y", "width", "height"};
        float v[4] = {out.x, out.y, out.width, out.height};
        // As an array all four numbers are required, but the object form may name just some and
        // keeps the rest from out.
        if (!readFloats<4>(j, v, keys, ctx, 4)) return false;
        out = Rect{v[0], v[1], v[2], v[3]};
        return true;
    }
    static Json write(const Rect& r, WriteContext&) {
        return Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    }
};

// Curves as a list of keys, each [time, value] or [time, value, inTangent, outTangent] or
// {"time", "value", "inTangent", "outTangent"}; {"keys": [...]} is read too.
template <>
struct FieldIO<AnimationCurve> {
    static bool read(const Json& j, AnimationCurve& out, BuildContext& ctx);
    static Json write(const AnimationCurve& curve, WriteContext&);
};

template <class T>
struct FieldIO<std::vector<T>> {
    static bool read(const Json& j, std::vector<T>& out, BuildContext& ctx) {
        if (!j.is_array()) return ctx.fail("expected a list, got " + detail::typeNameOf(j));
        // Clearing first makes resize create fresh elements, so nothing of the old list shows
        // through where the data leaves a field out. A bad element stops the read with the list
        // already replaced.
        out.clear();
        out.resize(j.size());  // sized once: deferred references point into the elements
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldIO<T>::read(j[i], out[i], ctx)) return false;
        return true;
    }
    static Json write(const std::vector<T>& v, WriteContext& w) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldIO<T>::write(e, w));
        return a;
    }
};

// JSON object keys are text, so a dictionary's key type has to be recovered from a string.
template <class K>
bool readKey(const std::string& text, K& out, BuildContext& ctx) {
    if constexpr (std::is_same_v<K, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        // Wrapping the text as a JSON string sends it to the enum reader's lookup by member name.
        return FieldIO<K>::read(Json(text), out, ctx);
    } else if constexpr (std::is_integral_v<K>) {
        try {
            out = static_cast<K>(std::stoll(text));
            return true;
        } catch (...) {
            return ctx.fail("dictionary key '" + text + "' is not a number");
        }
    } else {
        static_assert(sizeof(K) == 0, "unsupported dictionary key type");
    }
}

// Turns a key into the text that JSON needs; an enum goes through its own writer first so that its
// member name is used.
template <class K>
std::string writeKey(const K& key, WriteContext& w) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>) {
        Json j = FieldIO<K>::write(key, w);
        return j.is_string() ? j.get<std::string>() : std::to_string(j.get<long long>());
    } else
        return std::to_string(key);
}

template <class Map>
struct MapFieldIO {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    // The dictionary is replaced as a whole, not merged with its old entries.
    static bool read(const Json& j, Map& out, BuildContext& ctx) {
        if (!j.is_object()) return ctx.fail("expected a dictionary, got " + detail::typeNameOf(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key{};
            if (!readKey<K>(it.key(), key, ctx)) return false;
            // The value is read in place inside the map. Neither std::map nor std::unordered_map
            // moves an element when others are added, even on a rehash, so a deferred reference
            // into it stays valid. Two texts that give the same key, such as "1" and "01", share
            // one entry.
            if (!FieldIO<V>::read(it.value(), out[key], ctx)) return false;
        }
        return true;
    }
    static Json write(const Map& m, WriteContext& w) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[writeKey(k, w)] = FieldIO<V>::write(v, w);
        return o;
    }
};

template <class K, class V>
struct FieldIO<std::map<K, V>> : MapFieldIO<std::map<K, V>> {};
template <class K, class V>
struct FieldIO<std::unordered_map<K, V>> : MapFieldIO<std::unordered_map<K, V>> {};

// References to objects: a path inside the file ("Room/Bed"), {"$ref": path}, or null.
bool readObjectReference(const Json& j, BuildContext& ctx, std::function<bool(GameObject*)> assign);
Json writeObjectReference(const GameObject* target, WriteContext& w);

template <class T>
struct FieldIO<Handle<T>> {
    static bool read(const Json& j, Handle<T>& out, BuildContext& ctx) {
        // The callback may run long after this read returns, so it keeps the address of the
        // handle. Moving or destroying the owner before then would leave it pointing at nothing;
        // buildOrSkip drops the queued work for that reason.
        Handle<T>* slot = &out;
        return readObjectReference(j, ctx, [slot](GameObject* target) {
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *slot = target ? target->transform() : nullptr;
            } else {
                *slot = target ? target->getComponent<T>() : nullptr;
                // The object exists but lacks the component. Returning false lets the deferred
                // lookup name the path in its error, while a null target is a legal empty
                // reference.
                if (target && !*slot) return false;
            }
            return true;
        });
    }
    // A component or transform is written as the object that owns it; the type of the handle says
    // which component to fetch when it is read back.
    static Json write(const Handle<T>& h, WriteContext& w) {
        const T* target = h.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return writeObjectReference(target, w);
        else
            return writeObjectReference(target->gameObject(), w);
    }
};

// Assets by resource path ("Sprites/bed"); clones share the same asset.
template <class A>
struct FieldIO<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static bool read(const Json& j, std::shared_ptr<A>& out, BuildContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Copies name an asset by its index in the list that the writer gathered, so assets
        // without a resource path can be cloned as well.
        if (j.is_object() && j.contains("$asset") && ctx.cloning) {
            const Json& at = j["$asset"];
            // Anything but an unsigned number is given the list's size as its index, so the check
            // below refuses it along with indexes that are too large.
            const auto index = at.is_number_unsigned() ? at.get<std::size_t>() : ctx.cloneAssets.size();
            if (index >= ctx.cloneAssets.size()) return ctx.fail("bad asset index in clone");
            // The cast is unchecked: it relies on the index having been written by a field of the
            // same asset type.
            out = std::static_pointer_cast<A>(ctx.cloneAssets[index]);
            return true;
        }
        if (!j.is_string()) return ctx.fail("expected a resource path, got " + detail::typeNameOf(j));
        const std::string path = j.get<std::string>();
        // The loader is told the wanted type through typeid(A), which is what the unchecked cast
        // back to A rests on.
        out = std::static_pointer_cast<A>(loadAssetErased(typeid(A), path));
        if (!out) return ctx.fail("missing asset '" + path + "'");
        return true;
    }
    static Json write(const std::shared_ptr<A>& a, WriteContext& w) {
        if (!a) return nullptr;
        if (w.forFile) {
            if (a->resourcePath().empty()) {
                w.refuse("an asset made at run time has no resource path to name it by");
                return nullptr;
            }
            return a->resourcePath();
        }
        // Pushed first, so the index is the new size less one: the first asset gets 0. An asset
        // used by two fields gets two entries that share the same object.
        w.assets.push_back(a);
        return Json{{"$asset", w.assets.size() - 1}};
    }
};

// Plain records with `static void reflect(FieldTable<T>&)` are read as objects of their fields.
template <class T>
struct FieldIO<T, std::enable_if_t<detail::Reflected<T>>> {
    // Fields not mentioned keep their values, and a name the table does not know is an error, so a
    // misspelt field is noticed.
    static bool read(const Json& j, T& out, BuildContext& ctx);
    // Writes all fields of the table, including those still at their defaults.
    static Json write(const T& v, WriteContext& w);
};

}  // namespace eng

// FieldTable completes the record support above (and includes this header first).
#include "engine/assets/FieldTable.h"
