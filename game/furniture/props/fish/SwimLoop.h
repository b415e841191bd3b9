#pragma once
// The swim-and-bob loop both kinds of fish run, in the space of the fish's parent: glide (in-out
// sine, distance over the fish's speed) to the next target, facing it, then bob up and down in an
// endless yoyo after a short delay and rest 3-8 s before the next target. The fish supplies its
// targets, its turn and its speed; the bob's height is its own.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {
class Behaviour;
}

namespace tt {

class SwimLoop {
public:
    struct Hooks {
        std::function<std::optional<eng::Vector3>()> nextTarget;
        std::function<void(bool isRight)> face;
        std::function<float()> speed;
        float bobHeight = 0.1f;
        // Logged as the loop starts (a fish with no range only bobs); empty logs nothing.
        std::string startWarning;
    };

    // Runs until its task is stopped. `fish` hosts the task and owns both tweens, which the
    // loop replaces as it goes.
    static eng::Task Run(eng::Behaviour& fish, Hooks hooks, eng::Tween& moveTween, eng::Tween& idleTween);
};

}  // namespace tt
