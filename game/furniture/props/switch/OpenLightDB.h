#pragma once
// An animated lamp: a tap on the object's collider button steps the room darkness, plays the
// transition (toOpenName or toCloseName, backward from its end when asked) and flips the state;
// every completion replays the state's own animation (openedName with a short fade, closedName,
// or toOpenName frozen on its first frame), so the look repeats while the state lasts. A lamp
// without its armature, or an animation the armature lacks, logs a line and skips that part.
#include <set>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace tt {

class OpenLightDB : public eng::Behaviour {
public:
    static constexpr float kFade = 0.2f;

    std::string startAnimName;
    std::string toOpenName;
    std::string openedName;
    std::string toCloseName;
    std::string closedName;
    bool isOpenBackPlay = false;
    bool isCloseBackPlay = false;
    bool isOpen = true;
    eng::Handle<eng::Armature> UAC;

    void start() override;
    void PlayDBAmin();

    static void reflect(eng::FieldTable<OpenLightDB>& t);

private:
    void OnComplete();
    // True when the armature has `name`; logs each missing name once.
    bool has(const std::string& name);

    eng::Subscription complete_;
    eng::Subscription click_;
    std::set<std::string> missing_;
};

}  // namespace tt
