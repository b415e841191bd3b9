#include "game/framework/shell/Loading.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<Loading> registration("Loading");
}

void Loading::reflect(eng::FieldTable<Loading>& t) {
    t.field("delayTime", &Loading::delayTime)
        .field("cpObj", &Loading::cpObj)
        .field("normalLoadObj", &Loading::normalLoadObj);
}

void Loading::onEnable() {
    const bool promotion = showLoadTimes % 2 == 0;
    if (cpObj)
        cpObj->setActive(promotion);
    else
        eng::Log::error("Loading: the overlay has no promotion look (cpObj)");
    if (normalLoadObj)
        normalLoadObj->setActive(!promotion);
    else
        eng::Log::error("Loading: the overlay has no normal look (normalLoadObj)");
    ++showLoadTimes;

    if (eng::Engine::current().scenes().activeScene().name() == "Start") return;
    AudioManager::Instance()->StopAllSound();
    startTask(enableNext(delayTime - 0.5));
    startTask(close(delayTime));
}

eng::Task Loading::enableNext(double delay) {
    co_await eng::waitForSeconds(delay);
    DontDestory::Instance()->EnterNextScene();
}

eng::Task Loading::close(double delay) {
    co_await eng::waitForSeconds(delay);
    DontDestory::Instance()->EndSwitch();
    CloseLoading();
}

void Loading::CloseLoading() {
    gameObject()->setActive(false);
}

}  // namespace tt
