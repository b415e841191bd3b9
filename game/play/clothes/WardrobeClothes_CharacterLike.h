#pragma once
// A mannequin: draws its outfit part by part like a character (without the change effect) and,
// touched, hands the child the outfit as floor clothes and stands undressed. Floor clothes
// released within reach of its hit point dress it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class UndressedClothes;

class WardrobeClothes_CharacterLike final : public TouchItem {
public:
    static constexpr float kColliderDepth = 5.0f;

    eng::Handle<SetClothes> setclothes;
    CallBack<const std::string&> onChangeClose;
    eng::Handle<UndressedClothes> undressClothes;
    bool haveClothes = false;

    void awake() override;
    void start() override;
    void Reset();

    static void reflect(eng::FieldTable<WardrobeClothes_CharacterLike>& t) { reflectTouchItem(t); }

private:
    void TouchDown();
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
