#pragma once
// Runs the advert extension stand-in on the game's clock and shows its splash and app-open
// adverts as an on-screen placeholder over the game: a panel naming the advert with its seconds
// left. Nobody closes it; it goes when the stand-in's advert ends. Its words come in Chinese or
// English, as the app chooses.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

class AdmobExtStandIn;

class AdmobExtView : public EngineService {
public:
    explicit AdmobExtView(Engine& engine);

    // From now on the stand-in hears this engine's unscaled time each frame.
    void attach(std::shared_ptr<AdmobExtStandIn> standIn);
    void setChinese(bool chinese) { chinese_ = chinese; }
    static std::string caption(bool splash, int secondsLeft, bool chinese);

private:
    void update();

    Engine& engine_;
    std::weak_ptr<AdmobExtStandIn> standIn_;
    bool chinese_ = false;
};

}  // namespace eng
