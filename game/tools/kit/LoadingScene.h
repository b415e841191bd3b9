#pragma once
// Loads the engine scene `scenename::SceneName()` in the background while its bar and image count
// to 100 one step a frame; the scene opens only once the load has reached 0.9 and the count 100,
// so the bar is seen for at least 100 frames.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"

namespace tt::kit {

class LoadingScene : public eng::Behaviour {
public:
    eng::Handle<eng::Slider> processBar;
    std::shared_ptr<eng::AsyncOperation> async;
    int nowProcess = 0;
    eng::Handle<eng::UIImage> image;

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<LoadingScene>& t) {
        t.field("processBar", &LoadingScene::processBar).field("image", &LoadingScene::image);
    }
};

}  // namespace tt::kit
