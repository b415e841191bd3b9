#pragma once
// anim/: the skeletal-animation runtime: armature data files and this component, which plays them.
//
// A skeletal animation on a scene object. On awake it builds one child object per bone (in the
// bone hierarchy) and one object per slot under its bone, with a SpriteRenderer showing the
// slot's current display; so drawing and sorting are the sprite renderers' own. Each frame it
// advances its animation states and poses the bone objects.
//
// Play counts: -1 the animation's own default, 0 endless, N times. A negative time scale plays
// backward from the start position and completes on reaching time 0. "complete" is raised when
// a state has played its count (after that last loop's "loop complete"), with the animation's
// name; states fading out raise nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ArmatureData.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class SpriteRenderer;
class Sprite;

enum class FadeOutMode {
    None,               // nothing else fades out
    SameLayerAndGroup,  // states of the same layer and group fade out over the fade time
    SameLayer,
    All,  // every other state stops at once
};

struct AnimationConfig {
    std::string name;
    int playTimes = -1;
    float fadeInTime = 0;
    float timeScale = 1;
    float position = 0;  // start position in seconds
    int layer = 0;
    std::string group;
    FadeOutMode fadeOutMode = FadeOutMode::All;
};

class Armature : public Behaviour {
public:
    // Serialised fields (public: the registry checks for it from outside the class).
    static void reflect(FieldTable<Armature>& t);

    std::shared_ptr<ArmatureData> data() const { return data_; }
    // Rebuilds the bone and slot objects for new data (at once when awake, else on awake).
    void setData(std::shared_ptr<ArmatureData> data);

    // Plays from the start; false (with a log line) for a name the armature does not have.
    bool play(const std::string& name, int playTimes = -1);
    bool fadeIn(const std::string& name, float fadeTime, int playTimes = -1, int layer = 0,
                const std::string& group = {}, FadeOutMode mode = FadeOutMode::SameLayerAndGroup);
    bool play(const AnimationConfig& config);
    bool gotoAndPlayByTime(const std::string& name, float seconds, int playTimes = -1);
    bool gotoAndPlayByProgress(const std::string& name, float progress, int playTimes = -1);
    bool gotoAndPlayByFrame(const std::string& name, int frame, int playTimes = -1);
    bool gotoAndStopByTime(const std::string& name, float seconds);
    bool gotoAndStopByProgress(const std::string& name, float progress);
    bool gotoAndStopByFrame(const std::string& name, int frame);
    // Plays backward from progress (clamped to [0, 1]) of the animation to its start.
    bool playBackward(const std::string& name, float progress, int playTimes = 1);
    // Stops every state where it is (the pose stays).
    void stop();

    // Applies to every state; 0 freezes, negative plays backward.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // The name given to the last play or fade-in that started (set at once when a fade begins).
    const std::string& lastAnimationName() const { return lastAnimationName_; }
    bool isPlaying() const;
    bool hasAnimation(const std::string& name) const;
    // Seconds; 0 for an unknown name.
    float duration(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    const std::vector<AnimationState>& states() const { return states_; }

    // Slots and bones.
    bool setSlotDisplayIndex(const std::string& slot, int index);
    int slotDisplayIndex(const std::string& slot) const;
    SpriteRenderer* slotRenderer(const std::string& slot) const;
    GameObject* boneObject(const std::string& bone) const;

    Event<const std::string&>& completeEvent() { return complete_; }
    Event<const std::string&>& loopCompleteEvent() { return loopComplete_; }

    // The first armature on the object or among its descendants.
    static Armature* findIn(GameObject* object);

    // Advances by `seconds` (scaled by the armature's time scale) and poses the bones; update()
    // calls it with the frame's delta.
    void advanceTime(float seconds);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct SlotView {
        Handle<GameObject> object;
        Handle<SpriteRenderer> renderer;
        int displayIndex = 0;
        std::vector<std::shared_ptr<Sprite>> sprites;
    };

    void build();
    void clearBuilt(bool now);
    const AnimationData* findOrLog(const std::string& name) const;
    void applyPose();
    void showDisplay(int slot, int index);

    std::shared_ptr<ArmatureData> data_;
    std::string animation_;  // played when the armature starts, when set
    int sortingOrder_ = 0;   // slot i draws at sortingOrder + i
    float timeScale_ = 1;
    std::string lastAnimationName_;
    std::vector<AnimationState> states_;
    std::vector<Handle<GameObject>> bones_;
    std::vector<SlotView> slots_;
    bool built_ = false;
    Event<const std::string&> complete_;
    Event<const std::string&> loopComplete_;
};

}  // namespace eng
