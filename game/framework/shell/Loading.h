#pragma once
// The in-game loading overlay. Each time it is shown it takes the promotion look and the normal
// look in turn, stops the sound effects, enables the next scene `delayTime` - 0.5 s later (and
// raises LoadSceneDone) and closes at `delayTime` (raising CloseLoading). It stands where the
// main camera looks each time it shows, so it covers the screen wherever a floor's camera is.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace tt {

class Loading : public eng::Behaviour {
public:
    float delayTime = 3;
    eng::Handle<eng::GameObject> cpObj;
    eng::Handle<eng::GameObject> normalLoadObj;
    int showLoadTimes = 0;

    void CloseLoading();
    // Moves the overlay in front of the main camera (its depth stays).
    void FollowCamera();

    void onEnable() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<Loading>& t);

private:
    eng::Task enableNext(double delay);
    eng::Task close(double delay);
};

}  // namespace tt
