#pragma once
// A control that goes back a scene: to `backSceneName`, or, for Nothing, to the scene on top of
// the back stack. Base of the back button and the back doors; scene data may bind GoBack too.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class BackScene : public eng::Behaviour {
public:
    SceneNameType backSceneName = SceneNameType::Nothing;

    virtual void GoBack();

    void start() override {}

    static void reflect(eng::FieldTable<BackScene>& t) { reflectBackScene(t); }

protected:
    template <class T>
    static void reflectBackScene(eng::FieldTable<T>& t) {
        t.field("backSceneName", &BackScene::backSceneName);
    }
};

}  // namespace tt
