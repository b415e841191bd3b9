#pragma once
// The cross-promotion manager of the start screen, in its first form: it registers itself as the
// one manager of the run when created and keeps its object across engine scene loads, and DoInit
// only records that the start-up asked for it. Loading the promotion configuration, the icon
// queue and the pages come with the cross-promotion work.
#include "engine/core/Behaviour.h"

namespace tt {

class CPManager : public eng::Behaviour {
public:
    // The manager created in the start scene, or nullptr when there is none (or it is gone).
    static CPManager* instance();

    // Starts the cross-promotion module; called once by the start-up.
    virtual void DoInit();
    bool inited() const { return inited_; }

    void awake() override;

private:
    bool inited_ = false;
};

}  // namespace tt
