#include "game/framework/shell/Main_LoadScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/shell/DoorType.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_LoadScene> registration("Main_LoadScene");
}

void Main_LoadScene::reflect(eng::FieldTable<Main_LoadScene>& t) {
    // The touchable's fields, under the names its own table gives them.
    t.field("canMove", &TouchItem::canMove)
        .field("ignoreUI", &TouchItem::ignoreUI)
        .field("offset", &TouchItem::offset)
        .field("MyOnTouchDown", &TouchItem::MyOnTouchDown)
        .field("MyOnTouchClick", &TouchItem::MyOnTouchClick)
        .field("MyOnTouchUp", &TouchItem::MyOnTouchUp);
    t.field("targetSceneName", &Main_LoadScene::targetSceneName);
}

void Main_LoadScene::start() {
    subscriptions_ += MyOnTouchClick.subscribe(
        [this] { DoorType::GoIn(targetSceneName, "Main_LoadScene '" + gameObject()->path() + "'"); });
}

}  // namespace tt
