#pragma once
// Shakes its object about where the shake began for `time` seconds, each frame undoing the last
// offset before taking a new random one, and puts it back exactly at its start at the end.
// `GetInstance` puts one on the main camera when the scenes hold none.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace tt::kit {

class ShakeCamera : public eng::Behaviour {
public:
    eng::Vector3 deltaPos{0.0f};
    bool isShake = false;
    float ShakeScale = 1.0f;
    float time = 0.0f;
    // The shaken object and where it stands when still.
    eng::Handle<eng::GameObject> go;
    eng::Vector3 goStartPos{0.0f};

    static ShakeCamera* GetInstance();

    void awake() override;
    void update() override;
    // Starts a shake of that many seconds from where the object stands now (scene events).
    void Shake(float seconds);

    static void reflect(eng::FieldTable<ShakeCamera>& t) {
        t.field("ShakeScale", &ShakeCamera::ShakeScale).field("time", &ShakeCamera::time);
    }
};

}  // namespace tt::kit
