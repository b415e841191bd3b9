#pragma once
// Turns a scene object with a collider into a button driven by the per-collider press and release
// messages. A press plays a click sound and raises OnMouseDown_; a release raises OnMouseUp_, and
// OnMouseClick when the finger has not moved `canClickDis` world units since an accepted press.
// Floor buttons, doors and tap props derive from it or listen to its events; props use `canClick`
// as their busy flag.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace tt {

class MyCollButton : public eng::Behaviour {
public:
    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    float canClickDis = 0.3f;
    eng::SerialEvent<> OnMouseDown_;
    eng::SerialEvent<> OnMouseUp_;
    eng::SerialEvent<> OnMouseClick;
    eng::Vector3 clickPos_W{0.0f};
    eng::Vector2 mouseDownPos{0.0f};

    // Adds a box collider when the object has no collider at all. Props that carry their own
    // colliders override this without calling it.
    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<MyCollButton>& t);

protected:
    // The button's serialised fields, for the tables of derived components, under the names its
    // own table gives them.
    template <class T>
    static void reflectCollButton(eng::FieldTable<T>& t) {
        t.field("canClick", &MyCollButton::canClick)
            .field("ignoreUI", &MyCollButton::ignoreUI)
            .field("clickPlaySound", &MyCollButton::clickPlaySound)
            .field("canClickDis", &MyCollButton::canClickDis)
            .field("OnMouseDown_", &MyCollButton::OnMouseDown_)
            .field("OnMouseUp_", &MyCollButton::OnMouseUp_)
            .field("OnMouseClick", &MyCollButton::OnMouseClick);
    }

private:
    // Whether the press of the gesture now ending raised OnMouseDown_; only such a press can end
    // in a click, so a press refused (busy, or over the UI) never clicks on release.
    bool pressAccepted_ = false;
};

}  // namespace tt
