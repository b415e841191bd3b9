/*
 * Reads and writes the field kinds whose JSON takes several shapes: rotations, curves, colours and
 * object references. The value readers try the accepted shapes in turn and report a mismatch
 * through ctx.fail. A reference given as a path cannot be looked up while the tree is still being
 * built, so its reader queues the lookup on the context, and the target is assigned when the
 * deferred work runs.
 */
#include "engine/assets/FieldIO.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

bool FieldIO<Quaternion>::read(const Json& j, Quaternion& out, BuildContext& ctx) {
    // Three numbers are Euler degrees; four are a quaternion x, y, z, w.
    if (j.is_array() && j.size() == 4) {
        float v[4];
        for (int i = 0; i < 4; ++i)
            if (!detail::toFloat(j[i], v[i])) return ctx.fail("expected numbers for a rotation");
        // The constructor takes w first while the JSON lists it last, so v[3] leads.
        const Quaternion q(v[3], v[0], v[1], v[2]);
        // The negated comparison also catches a NaN length. Finite but huge numbers can overflow
        // the length to infinity, which is refused too, since normalising would not give a usable
        // rotation. [0, 0, 0, 2] passes and becomes w = 1.
        if (!(glm::length(q) > 0.0f) || !std::isfinite(glm::length(q)))
            return ctx.fail("a rotation of four numbers needs a length above 0");
        out = glm::normalize(q);
        return true;
    }
    // Starts from zero, not from the current rotation, so {"y": 90} means exactly (0, 90, 0) and
    // [10, 20] leaves z at 0.
    Vector3 euler(0);
    if (!FieldIO<Vector3>::read(j, euler, ctx)) return false;
    out = quaternionFromEuler(euler);
    return true;
}

Json FieldIO<Quaternion>::write(const Quaternion& q, WriteContext&) {
    return Json::array({q.x, q.y, q.z, q.w});
}

bool FieldIO<AnimationCurve>::read(const Json& j, AnimationCurve& out, BuildContext& ctx) {
    // Accepts both the bare list and the object that wraps it under "keys"; below this line the
    // two are the same.
    const Json& list = j.is_object() && j.contains("keys") ? j["keys"] : j;
    if (!list.is_array()) return ctx.fail("expected a list of curve keys, got " + detail::typeNameOf(list));
    // Keys gather in a local list, so a bad key leaves the curve in out as it was.
    std::vector<Keyframe> keys;
    for (const Json& k : list) {
        Keyframe key;
        if (k.is_array()) {
            if (k.size() != 2 && k.size() != 4) return ctx.fail("a curve key needs 2 or 4 numbers");
            // Tangents not given stay 0: [1, 5] becomes time 1, value 5 and two flat tangents.
            // Three numbers are refused above, because one tangent alone would be ambiguous.
            float v[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < k.size(); ++i)
                if (!detail::toFloat(k[i], v[i])) return ctx.fail("expected numbers in a curve key");
            key = Keyframe(v[0], v[1], v[2], v[3]);
        } else if (k.is_object()) {
            static const char* const names[] = {"time", "value", "inTangent", "outTangent"};
            // Names missing from the object count as 0, the time and value included.
            float v[4] = {0, 0, 0, 0};
            for (int i = 0; i < 4; ++i)
                if (auto it = k.find(names[i]); it != k.end())
                    if (!detail::toFloat(*it, v[i]))
                        return ctx.fail(std::string("expected a number for ") + names[i]);
            key = Keyframe(v[0], v[1], v[2], v[3]);
        } else {
            return ctx.fail("expected a curve key, got " + detail::typeNameOf(k));
        }
        keys.push_back(key);
    }
    out = AnimationCurve(keys);
    return true;
}

Json FieldIO<AnimationCurve>::write(const AnimationCurve& curve, WriteContext&) {
    Json a = Json::array();
    for (const Keyframe& k : curve.keys())
        a.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return a;
}

bool FieldIO<Color>::read(const Json& j, Color& out, BuildContext& ctx) {
    if (j.is_string()) {
        if (!Color::tryParseHex(j.get<std::string>(), out))
            return ctx.fail("bad colour '" + j.get<std::string>() + "'");
        return true;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Starting from the current colour lets the object form change single channels: {"r": 1} keeps
    // g, b and a.
    float v[4] = {out.r, out.g, out.b, out.a};
    if (!readFloats<4>(j, v, keys, ctx, 3)) return false;
    // A three-number array means an opaque colour. Without this case the alpha of the old value
    // would carry over, so [1, 0, 0] read over an alpha of 0.5 would stay half transparent.
    out = Color(v[0], v[1], v[2], j.is_array() && j.size() == 3 ? 1.0f : v[3]);
    return true;
}

// Null and copy ids are assigned at once; a path is only checked for its shape here and looked up
// later. A true result for a path therefore means the lookup is queued, not that the object
// exists.
bool readObjectReference(const Json& j, BuildContext& ctx, std::function<bool(GameObject*)> assign) {
    if (j.is_null()) return assign(nullptr) || ctx.fail("bad null reference");
    if (j.is_object() && j.contains("$id") && ctx.cloning) {
        // An object outside the copied subtree: the copy points at the same live object.
        const Json& id = j["$id"];
        // Both parts must be unsigned numbers, since they are read straight into the 32-bit index
        // and generation.
        if (!id.is_array() || id.size() != 2 || !id[0].is_number_unsigned() || !id[1].is_number_unsigned())
            return ctx.fail("bad object id in copy");
        ObjectId oid{id[0].get<std::uint32_t>(), id[1].get<std::uint32_t>()};
        // The cast gives null when nothing is resolved or the id names something other than a
        // GameObject, and the handle is then set to null without failing the copy.
        auto* target = dynamic_cast<GameObject*>(ObjectRegistry::instance().resolve(oid));
        assign(target);
        return true;
    }
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("$ref") && j["$ref"].is_string())
        path = j["$ref"].get<std::string>();
    else
        return ctx.fail("expected an object path, got " + JsonReader::quote(j));
    // The scope and path are copied because ctx moves on to other objects and templates before the
    // lookup runs. The shared scope also stays alive that long.
    auto scope = ctx.scope;
    const std::string objectPath = ctx.objectPath;
    // Runs when the context resolves its deferred work, by which time objects that come later in
    // the data exist as well.
    ctx.defer([scope, path, objectPath, assign](std::string& error) {
        GameObject* target = scope->resolve(path);
        if (!target) {
            error = objectPath + ": bad reference '" + path + "'";
            return false;
        }
        if (!assign(target)) {
            error = objectPath + ": '" + path + "' has no component of the referenced type";
            return false;
        }
        return true;
    });
    return true;
}

// A target inside the written tree becomes a relative path, so a copy refers to its own
// counterpart. One outside becomes a live id for a clone, but is refused for a file, where an id
// would mean nothing after the run.
Json writeObjectReference(const GameObject* target, WriteContext& w) {
    if (!target) return nullptr;
    std::string path;
    if (w.relativePath(*target, path)) return Json{{"$ref", path}};
    if (w.forFile) {
        w.refuse("refers to '" + target->path() + "', outside the object written");
        return nullptr;
    }
    const ObjectId id = target->id();
    return Json{{"$id", Json::array({id.index, id.generation})}};
}

}  // namespace eng
