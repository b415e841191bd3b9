#pragma once
// The manager of the loading screen's promotion strip, in its first form: it registers itself as
// the one manager of the run when created and keeps its object across engine scene loads, and
// DoInit only records that the start-up asked for it; the list stays empty and never ready.
// Loading the list and the strip come with the promotion-strip work.
#include "engine/core/Behaviour.h"

namespace tt {

class LoadingCpManager : public eng::Behaviour {
public:
    // The run's manager, or nullptr when the scenes hold none.
    static LoadingCpManager* Instance();

    // Starts loading the promoted list; called once by the start-up, after CPManager's.
    virtual void DoInit();
    bool inited() const { return inited_; }
    bool Ready() const { return false; }

    void awake() override;

private:
    bool inited_ = false;
};

}  // namespace tt
