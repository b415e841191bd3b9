#pragma once
// The data of one skeletal animation, loaded from "<name>.armature.json" in a resource folder:
// bones in a hierarchy (parents listed before their children) with their setup pose, slots
// that hang a list of sprites (resource paths) on a bone, and animations with a duration, a
// default play count and keyframed bone translation, rotation and scale and slot display index
// and colour. Animation values are offsets from the setup pose (scale multiplies); keys are
// interpolated linearly, display indices step. Times are seconds, or frames at "frameRate".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

template <class V>
struct ArmatureKey {
    float time = 0;
    V value{};
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, or -1 for a root bone
    Vector2 position{0, 0};
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    int displayIndex = 0;               // -1 shows nothing
    std::vector<std::string> displays;  // sprite resource paths
    Color color = Color::white;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<ArmatureKey<Vector2>> translate;
    std::vector<ArmatureKey<float>> rotate;
    std::vector<ArmatureKey<Vector2>> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<ArmatureKey<int>> display;
    std::vector<ArmatureKey<Color>> color;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // seconds
    int playTimes = 1;   // 0: endless
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    const BoneTimeline* boneTimeline(int bone) const;
    const SlotTimeline* slotTimeline(int slot) const;
};

class ArmatureData final : public Asset {
public:
    // Builds the data from its JSON form; nothing, with the reason in `error`, when it is invalid.
    static std::shared_ptr<ArmatureData> parse(const nlohmann::json& json, std::string& error);

    const std::string& armatureName() const { return name_; }
    float frameRate() const { return frameRate_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const AnimationData* findAnimation(const std::string& name) const;
    int boneIndex(const std::string& name) const;
    int slotIndex(const std::string& name) const;

private:
    std::string name_;
    float frameRate_ = 24;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<AnimationData> animations_;
};

}  // namespace eng
