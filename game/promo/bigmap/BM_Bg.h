#pragma once
// One background tile of the map's ring. When the last tile of the ring comes into view, the first
// moves to stand after it; when the first does, the last moves before it; so panning either way
// always finds a tile ahead. Tiles meet edge to edge by their colliders' bounds.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace tt {

class BM_Bg final : public eng::Behaviour {
public:
    eng::Handle<eng::Collider> coll;

    void start() override;
    void onBecameVisible() override;

private:
    bool warned_ = false;
    void warnOnce(const std::string& why);
};

}  // namespace tt
