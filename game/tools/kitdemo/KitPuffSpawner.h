#pragma once
// The dandelion: a tap blows a puff from the shared object pool above it; the puff goes by its
// own timed destroy, so the next tap gets a new one.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace tt::kitdemo {

class KitPuffSpawner : public eng::Behaviour {
public:
    std::shared_ptr<eng::Template> puff;
    eng::Vector3 offset{0.0f, 1.0f, 0.0f};

    void Spawn();
    eng::GameObject* last() const { return last_.get(); }

    static void reflect(eng::FieldTable<KitPuffSpawner>& t) {
        t.field("puff", &KitPuffSpawner::puff).field("offset", &KitPuffSpawner::offset);
    }

private:
    eng::Handle<eng::GameObject> last_;
};

}  // namespace tt::kitdemo
