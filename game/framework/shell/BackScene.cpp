/*
 * Hands the scene switch to DontDestory; Back_Btn overrides GoBack to play a sound first, while
 * the back doors use it as it stands.
 */
#include "game/framework/shell/BackScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<BackScene> registration = [] {
    eng::ComponentRegistration<BackScene> r("BackScene");
    r.method("GoBack", &BackScene::GoBack);
    return r;
}();
}  // namespace

void BackScene::GoBack() {
    DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false);
}

}  // namespace tt
