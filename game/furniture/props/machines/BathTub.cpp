/*
 * Ties a tub's bubbles, water and sound to its vessel and shower button. awake fills the handles,
 * start subscribes to the vessel and the button, and their events end in OpenWater and CloseWater.
 * The active flag of water_Part is the only record of whether the water is open, so the toggle and
 * onEnable read it back instead of keeping a flag of their own.
 */
#include "game/furniture/props/machines/BathTub.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<BathTub> registration = [] {
    eng::ComponentRegistration<BathTub> r("BathTub");
    r.method("ToggleWater", &BathTub::ToggleWater);
    return r;
}();
constexpr const char* kLoopName = "huasa";
}  // namespace

void BathTub::awake() {
    // Handles already assigned are kept, and the lookups are done here so that start can test and
    // use them.
    if (!vessel) vessel = gameObject()->getComponent<Vessel>();
    if (!bubble_Part)
        if (eng::Transform* t = FindHelper::FindChild(transform(), "Bubble")) bubble_Part = t->gameObject();
    if (!water_Part)
        if (eng::Transform* t = FindHelper::FindChild(transform(), "Waterdrops"))
            water_Part = t->gameObject();
}

void BathTub::start() {
    const std::string who = "BathTub '" + gameObject()->path() + "'";
    if (!water_Part) eng::Log::warning(who + ": no \"Waterdrops\", the water never shows");
    if (vessel) {
        subscriptions_ += vessel->onChildAdded.subscribe([this](const eng::Handle<Goods>&) {
            SetBubbles(true);
            OpenWater();
        });
        subscriptions_ += vessel->onChildRemoved.subscribe([this](const eng::Handle<Goods>&) {
            SetBubbles(false);
            CloseWater();
        });
    } else {
        eng::Log::warning(who + ": no vessel, goods put in do nothing");
    }
    if (pentou)
        subscriptions_ += pentou->OnMouseClick.subscribe([this] { ToggleWater(); });
    else
        eng::Log::warning(who + ": no shower button (pentou)");
}

void BathTub::onDestroy() {
    // Ends the subscriptions, whose callbacks capture this, so the vessel and the button cannot
    // call into a destroyed tub.
    subscriptions_.clear();
}

void BathTub::SetBubbles(bool on) {
    // A second goods added while the bubbles are on changes nothing and logs nothing.
    if (!bubble_Part || bubble_Part->activeSelf() == on) return;
    bubble_Part->setActive(on);
    eng::Log::info("BathTub '" + gameObject()->path() + (on ? "': bubbles" : "': no bubbles"));
}

bool BathTub::OwnLoopPlaying() const {
    // The handle holds its item while the loop is this play's; the source itself may report
    // playing only from the next audio update on.
    return sourceItem.item() && sourceItem.audioname() == kLoopName;
}

void BathTub::StartLoop() {
    if (OwnLoopPlaying()) return;
    sourceItem = AudioManager::Instance()->PlaySound(SoundType::huasa, true);
}

void BathTub::OpenWater() {
    if (!water_Part) return;
    if (!water_Part->activeSelf()) {
        water_Part->setActive(true);
        eng::Log::info("BathTub '" + gameObject()->path() + "': water open");
    }
    // The water can be active itself under a hidden parent; it then counts as open but stays
    // silent.
    if (water_Part->activeInHierarchy()) StartLoop();
}

void BathTub::CloseWater() {
    if (water_Part && water_Part->activeSelf()) {
        water_Part->setActive(false);
        eng::Log::info("BathTub '" + gameObject()->path() + "': water shut");
    }
    // Outside the test above, so a loop of this tub is stopped even when the water is already
    // shut.
    if (OwnLoopPlaying()) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
}

void BathTub::ToggleWater() {
    if (!water_Part) return;
    if (water_Part->activeSelf())
        CloseWater();
    else
        OpenWater();
}

void BathTub::onEnable() {
    // Resumes after a hide: the water object kept its active flag, so it still tells that the
    // water was open.
    if (vessel && vessel->itemCount > 0 && water_Part && water_Part->activeInHierarchy()) StartLoop();
}

void BathTub::onDisable() {
    // Only the sound ends here; water_Part is left as it is, because onEnable needs its state.
    if (OwnLoopPlaying()) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
}

}  // namespace tt
