#pragma once
// The backward play that the app adds to the armature runtime: go to a progress of an animation
// and play it from there toward its start. Used by the forward-and-backward prop player and the
// lamps.
#include <string>

#include "engine/anim/Armature.h"

namespace tt {

// Clears the play configuration and plays `animationName` with time scale -1, no fade-in, every
// other animation stopped, `playTimes` times (-1: the animation's own count), starting at its
// duration times max(progress, 0), clamped to the animation. False, with a log line, when the
// armature has no such animation.
bool GotoAndPlayByProgress_BACK(eng::Armature& armature, const std::string& animationName, float progress,
                                int playTimes = -1);

}  // namespace tt
