#pragma once
// A white panel that fades out over `value` seconds, then destroys its object.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIImage.h"

namespace tt::kit {

class LoadingPanel : public eng::Behaviour {
public:
    eng::Handle<eng::UIImage> image;
    float value = 1.0f;

    void awake() override;
    void update() override;

    static void reflect(eng::FieldTable<LoadingPanel>& t) { t.field("value", &LoadingPanel::value); }
};

}  // namespace tt::kit
