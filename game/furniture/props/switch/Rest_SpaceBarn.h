#pragma once
// Sliding doors before a closet: a tap on the object's collider button slides the doors to their
// open or closed places over `duration`. "Opened" (the inside) is shown as opening starts and
// hidden when the right door has closed; onOpenCloseBarn(true) is raised at the start of opening,
// (false) at the end of closing. A tap during a move kills both moves and starts the new one.
// Without a right door it logs a line and ignores taps.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class Rest_SpaceBarn : public eng::Behaviour {
public:
    eng::Handle<eng::Transform> leftDoor;
    eng::Handle<eng::Transform> rightDoor;
    eng::Vector3 left_OpenPos{0.0f};
    eng::Vector3 right_OpenPos{0.0f};
    eng::Vector3 left_ClosePos{0.0f};
    eng::Vector3 right_ClosePos{0.0f};
    float duration = 0.5f;
    bool isOpened = false;
    eng::Handle<eng::GameObject> opened_Obj;
    eng::Tween leftDoor_MoveTween;
    eng::Tween rightDoor_MoveTween;
    SoundType openBarn_SoundType = SoundType::none;
    SoundType closeBarn_SoundType = SoundType::none;
    eng::SerialEvent<bool> onOpenCloseBarn;
    PlayingSound sourceItem;

    void start() override;
    void OpenCloseBarn();
    virtual void SetChildCanDrag(eng::GameObject* obj, bool canDrag);

    static void reflect(eng::FieldTable<Rest_SpaceBarn>& t);

private:
    eng::Subscription click_;
};

}  // namespace tt
