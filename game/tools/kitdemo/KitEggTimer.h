#pragma once
// The kitchen's egg timer: a tap starts a three-second seconds count on the shared host; its label
// shows the seconds left and rings at the end.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "game/tools/kit/MyCountDown.h"

namespace tt::kitdemo {

class KitEggTimer : public eng::Behaviour {
public:
    int seconds = 3;
    eng::Handle<eng::TextMesh> label;

    void Begin();
    int steps() const { return steps_; }
    bool running() const { return count_.IsRunning(); }

    static void reflect(eng::FieldTable<KitEggTimer>& t) {
        t.field("seconds", &KitEggTimer::seconds).field("label", &KitEggTimer::label);
    }

private:
    void show(const std::string& text);

    kit::MyCountDown count_;
    int steps_ = 0;
};

}  // namespace tt::kitdemo
