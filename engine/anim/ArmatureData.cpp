/*
 * Turns armature JSON into an ArmatureData and registers the loader that does so for resource
 * files. The loader reads the file, hands the JSON to parse, and logs the reason if parse gives
 * nothing. Parse works in a fixed order, frame rate, bones, slots, then animations, because
 * frame-based keys need the rate and later sections name entries of earlier ones, which are stored
 * as indices. Reader and parse write to one error string that keeps the first failure, and a
 * failure drops the half-built data, so callers get a complete armature or none.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Typed readers for JSON values that share one failure string. Each returns false on failure, so
// calls can be chained with && and the caller only has to return.
struct Reader {
    float frameRate;
    std::string& error;

    // Only the first message is kept, so a general failure reported further up cannot replace the
    // precise one from deeper down.
    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    // A missing key counts as success and leaves `out` untouched, so the value the caller put
    // there beforehand is the default.
    bool number(const Json& j, const char* key, float& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return fail(std::string("'") + key + "' must be a finite number");
        out = it->get<float>();
        return true;
    }
    // "frame" wins when a key has both forms. At 24 frames per second, frame 12 becomes 0.5
    // seconds. With neither present `out` keeps its value, which is 0 for a fresh key.
    bool time(const Json& j, float& out) {
        if (j.contains("frame")) {
            float frame = 0;
            if (!number(j, "frame", frame)) return false;
            out = frame / frameRate;
        } else if (!number(j, "time", out)) {
            return false;
        }
        return out >= 0 || fail("key times must not be negative");
    }
    bool color(const Json& j, Color& out) {
        if (j.is_string()) return Color::tryParseHex(j.get<std::string>(), out) || fail("bad colour text");
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Starts at 1 so that a three-element array gets full alpha: [1, 0, 0] becomes (1, 0,
            // 0, 1).
            float c[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number()) return fail("colour channels must be numbers");
                c[i] = j[i].get<float>();
            }
            out = Color(c[0], c[1], c[2], c[3]);
            return true;
        }
        return fail("a colour is \"#RRGGBB[AA]\" or [r, g, b(, a)]");
    }
    // Reads one list of keys from a timeline, leaving the part of each key that differs by type to
    // `value`. A missing list is fine and leaves `out` empty, meaning that the timeline does not
    // hold this property.
    template <class V, class Fn>
    bool keys(const Json& timeline, const char* key, std::vector<ArmatureKey<V>>& out, Fn&& value) {
        auto it = timeline.find(key);
        if (it == timeline.end()) return true;
        if (!it->is_array()) return fail(std::string("'") + key + "' must be a list of keys");
        for (const auto& k : *it) {
            if (!k.is_object()) return fail(std::string("a key of '") + key + "' is not an object");
            ArmatureKey<V> entry;
            if (!time(k, entry.time) || !value(k, entry.value)) return false;
            out.push_back(entry);
        }
        // Files may list keys in any order; sorting here gives readers ascending times. The sort
        // is stable, so keys with equal times stay in file order.
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        return true;
    }
    // `def` fills in whichever component is missing. Translation passes 0 and scale passes 1, so a
    // scale key with only "x": 2 reads as (2, 1) and leaves the height unchanged.
    bool vec2(const Json& k, Vector2& v, const char* x, const char* y, float def) {
        v = Vector2(def, def);
        return number(k, x, v.x) && number(k, y, v.y);
    }
};

// Returns an empty pointer both when the file cannot be parsed as JSON and when its content is
// rejected. Only the second case is logged here, since parse hands its reason back instead of
// logging it.
std::shared_ptr<Asset> loadArmature(const std::filesystem::path& file, const std::string& resourcePath) {
    Json json;
    if (!JsonReader::parseFile(file, json, "armature '" + file.string() + "'")) return nullptr;
    std::string error;
    auto data = ArmatureData::parse(json, error);
    if (!data) Log::error("armature: '" + resourcePath + "': " + error);
    return data;
}

// The variable exists for its initialiser, which runs during static initialisation and ties the
// ".armature.json" ending to this loader.
const bool registered = [] {
    Resources::registerLoader(typeid(ArmatureData), {".armature.json"}, loadArmature);
    return true;
}();

}  // namespace

// Null means that the animation has no timeline for this bone. The search is linear and the first
// match wins, as parse accepts several timelines for one bone.
const BoneTimeline* AnimationData::boneTimeline(int bone) const {
    for (const auto& t : bones)
        if (t.bone == bone) return &t;
    return nullptr;
}

const SlotTimeline* AnimationData::slotTimeline(int slot) const {
    for (const auto& t : slots)
        if (t.slot == slot) return &t;
    return nullptr;
}

// The pointer leads into the animation vector, so it must not outlive the armature data. During
// parse it would also go stale at the next push_back, which is why it is only tested there.
const AnimationData* ArmatureData::findAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// Besides serving callers, this is how parse resolves names. It sees only bones already added, so
// -1 there means unknown or not listed yet.
int ArmatureData::boneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int ArmatureData::slotIndex(const std::string& name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<ArmatureData> ArmatureData::parse(const Json& json, std::string& error) {
    error.clear();
    if (!json.is_object()) {
        error = "the armature file must hold an object";
        return nullptr;
    }
    auto data = std::make_shared<ArmatureData>();
    data->name_ = json.value("name", std::string{});
    // The 24 is only a placeholder until the file's rate is known. Reading "frameRate" does not
    // use it, and the real rate is set below before any key time is read.
    Reader r{24, error};
    if (!r.number(json, "frameRate", data->frameRate_)) return nullptr;
    // Frame counts and key frames are divided by the rate, so zero has to be refused before that
    // happens.
    if (data->frameRate_ <= 0) {
        error = "frameRate must be positive";
        return nullptr;
    }
    r.frameRate = data->frameRate_;

    // Null stands for both a missing list and one of the wrong type. Only the second sets the
    // error, so callers for which the list is optional check `error` afterwards.
    auto list = [&](const char* key) -> const Json* {
        auto it = json.find(key);
        if (it == json.end()) return nullptr;
        if (!it->is_array()) {
            r.fail(std::string("'") + key + "' must be a list");
            return nullptr;
        }
        return &*it;
    };

    const Json* bones = list("bones");
    if (!bones || bones->empty()) {
        // If "bones" was present but not a list, that message is already stored and this one is
        // ignored.
        r.fail("an armature needs at least one bone");
        return nullptr;
    }
    for (const auto& b : *bones) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            r.fail("every bone needs a name");
            return nullptr;
        }
        BoneData bone;
        bone.name = b["name"].get<std::string>();
        if (data->boneIndex(bone.name) >= 0) {
            r.fail("bone '" + bone.name + "' is listed twice");
            return nullptr;
        }
        // A bone without "parent" keeps -1 and is a root. One with a "parent" that is not text, or
        // not found, is an error and does not quietly become a root. A bone naming itself fails
        // too, because it is added only after this check.
        if (b.contains("parent")) {
            const Json& p = b["parent"];
            // Parents come first, so the hierarchy cannot loop.
            bone.parent = p.is_string() ? data->boneIndex(p.get<std::string>()) : -1;
            if (bone.parent < 0) {
                r.fail("bone '" + bone.name + "' names a parent that is not listed before it");
                return nullptr;
            }
        }
        if (!r.number(b, "x", bone.position.x) || !r.number(b, "y", bone.position.y) ||
            !r.number(b, "rotation", bone.rotation) || !r.number(b, "scaleX", bone.scale.x) ||
            !r.number(b, "scaleY", bone.scale.y))
            return nullptr;
        // The position in this vector is the index that child bones, slots and bone timelines
        // store, so the file order must be kept.
        data->bones_.push_back(bone);
    }

    if (const Json* slots = list("slots")) {
        for (const auto& s : *slots) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                r.fail("every slot needs a name");
                return nullptr;
            }
            SlotData slot;
            slot.name = s["name"].get<std::string>();
            const int bone = s.contains("bone") && s["bone"].is_string()
                                 ? data->boneIndex(s["bone"].get<std::string>())
                                 : -1;
            // The bone is required: a slot without "bone" ends up with -1 and is refused along
            // with unknown names.
            if (bone < 0 || data->slotIndex(slot.name) >= 0) {
                r.fail("slot '" + slot.name + "' is listed twice or names no known bone");
                return nullptr;
            }
            slot.bone = bone;
            if (auto d = s.find("displays"); d != s.end()) {
                if (!d->is_array()) {
                    r.fail("'displays' of slot '" + slot.name + "' must be a list of sprite paths");
                    return nullptr;
                }
                for (const auto& path : *d) {
                    if (!path.is_string()) {
                        r.fail("'displays' of slot '" + slot.name + "' must be a list of sprite paths");
                        return nullptr;
                    }
                    slot.displays.push_back(path.get<std::string>());
                }
            }
            // Read as a float because Reader has one number type, then truncated toward zero.
            // Without the key the index is 0, the first display.
            float index = 0;
            if (!r.number(s, "displayIndex", index)) return nullptr;
            slot.displayIndex = static_cast<int>(index);
            if (s.contains("color") && !r.color(s["color"], slot.color)) return nullptr;
            data->slots_.push_back(slot);
        }
    }
    // Tells a missing "slots" list, which is allowed, from one of the wrong type, which has left
    // an error behind.
    if (!error.empty()) return nullptr;

    if (const Json* anims = list("animations")) {
        for (const auto& a : *anims) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                r.fail("every animation needs a name");
                return nullptr;
            }
            AnimationData anim;
            anim.name = a["name"].get<std::string>();
            if (data->findAnimation(anim.name)) {
                r.fail("animation '" + anim.name + "' is listed twice");
                return nullptr;
            }
            // -1 marks "frames" as not given, so "duration" in seconds stands. The play count
            // defaults to 1, and 0 is accepted as endless.
            float frames = -1, playTimes = 1;
            if (!r.number(a, "duration", anim.duration) || !r.number(a, "frames", frames) ||
                !r.number(a, "playTimes", playTimes))
                return nullptr;
            // A frame count overrides "duration": 48 frames at 24 per second give 2 seconds.
            if (frames >= 0) anim.duration = frames / data->frameRate_;
            if (anim.duration < 0 || playTimes < 0) {
                r.fail("animation '" + anim.name + "' has a negative duration or play count");
                return nullptr;
            }
            anim.playTimes = static_cast<int>(playTimes);
            // An animation without bone timelines gets an empty array here, so the loop simply
            // does not run.
            for (const auto& bt : a.value("bones", Json::array())) {
                BoneTimeline t;
                t.bone = bt.is_object() && bt.contains("bone") && bt["bone"].is_string()
                             ? data->boneIndex(bt["bone"].get<std::string>())
                             : -1;
                if (t.bone < 0) {
                    r.fail("a bone timeline of '" + anim.name + "' names no known bone");
                    return nullptr;
                }
                // The three properties are separate lists with their own key times. A missing
                // "angle" gives 0, which like the other defaults means no change from the setup
                // pose.
                if (!r.keys(bt, "translate", t.translate,
                            [&](const Json& k, Vector2& v) { return r.vec2(k, v, "x", "y", 0); }) ||
                    !r.keys(bt, "rotate", t.rotate,
                            [&](const Json& k, float& v) { return r.number(k, "angle", v); }) ||
                    !r.keys(bt, "scale", t.scale,
                            [&](const Json& k, Vector2& v) { return r.vec2(k, v, "x", "y", 1); }))
                    return nullptr;
                anim.bones.push_back(std::move(t));
            }
            for (const auto& st : a.value("slots", Json::array())) {
                SlotTimeline t;
                t.slot = st.is_object() && st.contains("slot") && st["slot"].is_string()
                             ? data->slotIndex(st["slot"].get<std::string>())
                             : -1;
                if (t.slot < 0) {
                    r.fail("a slot timeline of '" + anim.name + "' names no known slot");
                    return nullptr;
                }
                // Display indices go through a float and are truncated, as in the slot's setup
                // value; a key without "index" shows display 0.
                if (!r.keys(st, "display", t.display,
                            [&](const Json& k, int& v) {
                                float f = 0;
                                if (!r.number(k, "index", f)) return false;
                                v = static_cast<int>(f);
                                return true;
                            }) ||
                    !r.keys(st, "color", t.color, [&](const Json& k, Color& c) {
                        // Unlike the other key values a colour has no default, so a key that omits
                        // it fails the whole armature.
                        return k.contains("color") ? r.color(k["color"], c)
                                                   : r.fail("a colour key needs 'color'");
                    }))
                    return nullptr;
                anim.slots.push_back(std::move(t));
            }
            data->animations_.push_back(std::move(anim));
        }
    }
    // Catches an "animations" entry that is not a list; leaving the key out gives a valid armature
    // with no animations.
    if (!error.empty()) return nullptr;
    return data;
}

}  // namespace eng
