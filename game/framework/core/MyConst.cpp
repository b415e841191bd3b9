#include "game/framework/core/MyConst.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace tt {
namespace {

// Holds the identifiers for one engine, so every run reads the settings file as it is then.
class IdSettings final : public eng::EngineService {
public:
    explicit IdSettings(eng::Engine&) {
        auto text = eng::Resources::load<eng::TextAsset>(MyConst::kIdSettingsPath);
        if (!text) {
            eng::Log::error(std::string("identifier settings ") + MyConst::kIdSettingsPath +
                            " are missing; every identifier stays empty");
            return;
        }
        MyID::FromJson(text->text(), id);
    }
    MyID id;
};

}  // namespace

const MyID& MyConst::MyGameId() {
    return eng::Engine::current().service<IdSettings>().id;
}

}  // namespace tt
