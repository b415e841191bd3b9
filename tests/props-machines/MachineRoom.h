#pragma once
// Builders for the machine tests on the hands tests' small floor (WearWorld): vessels with a flat
// two-point outline, cups with drink children, and the sounds playing now.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/play/food/Cup.h"
#include "game/play/vessels/Vessel.h"
#include "support/WearWorld.h"

namespace machinetest {

using weartest::WearWorld;

// An unstarted object at `pos` with a vessel of capacity `capacity` that places without motion.
inline tt::Vessel* vesselObject(WearWorld& w, const std::string& name, eng::Vector3 pos, int capacity,
                                eng::GameObject* parent = nullptr) {
    eng::GameObject* o = w.world().create(name, parent ? parent : w.floor());
    o->transform()->setPosition(pos);
    w.world().create("L", o)->transform()->setLocalPosition({-1, 0, 0});
    w.world().create("R", o)->transform()->setLocalPosition({1, 0, 0});
    o->addComponent<eng::BoxCollider2D>()->setSize({2, 1});
    auto* v = o->addComponent<tt::Vessel>();
    v->Mytitle = tt::_MyTitleEnum::rock;
    v->pointCount = 2;
    v->maxCount = capacity;
    v->howDoWenSetFull = tt::SetFull::noMove;
    v->putInEase = eng::Ease::Unset;
    return v;
}

// A started cup with one child "water_<drink>" per drink; `full` names the one shown.
inline tt::Cup* cup(WearWorld& w, const std::string& name, eng::Vector3 pos,
                    const std::vector<std::string>& drinks, const std::string& full = "") {
    eng::GameObject* o = w.itemObject(name, pos, {0.5f, 0.5f});
    for (const std::string& d : drinks) w.world().create(tt::Cup::kDrinkPrefix + d, o)->setActive(d == full);
    auto* c = w.finish<tt::Cup>(o, {0.5f, 0.5f}, false);
    c->isEmpty = full.empty();
    w.step();
    return c;
}

inline bool shows(const tt::Goods* item, const std::string& child) {
    const eng::Transform* t = item->transform()->find(child);
    return t && t->gameObject()->activeSelf();
}

// How many sounds of the clip play now.
inline int playing(const std::string& clip) {
    int n = 0;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get(); item && !item->IsFree() && item->audioname == clip &&
                                                       item->audioSource && item->audioSource->isPlaying())
            ++n;
    return n;
}

// A local z angle in -180..180.
inline float angleZ(const eng::Transform* t) {
    float z = t->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z < -180) z += 360;
    return z;
}

}  // namespace machinetest
