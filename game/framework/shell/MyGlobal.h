#pragma once
// The scene globals of "Main": the in-game scene objects and the active one, the scene bounds,
// the templates and registries the play code shares, and the reaction to every scene switch
// (music, camera, lobby-entry count and rating prompt, floor analytics). It also runs the start
// of "Main": the first LoadSceneDone one frame in and CloseLoading half a second later.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/MyEnum.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class CharacterPoint;

class MyGlobal final : public MonoSingleton<MyGlobal> {
public:
    eng::Handle<eng::Transform> ondragParent;
    int ondragZPos = -10;
    eng::Handle<eng::Transform> leftRange;
    eng::Handle<eng::Transform> rightDownRange;
    eng::Tween camMoveYTween;
    std::map<std::string, std::map<std::string, std::shared_ptr<eng::Sprite>>> allClothes_Spr;
    std::shared_ptr<eng::Template> dragedClothes_Obj;
    std::shared_ptr<eng::Template> floorClothes;
    eng::Handle<eng::Camera> referenceCamera;
    eng::Handle<eng::Collider> colliderMask;
    eng::Handle<eng::Collider> LoadingMask;
    eng::Handle<eng::Graphic> darkMask_Img;
    SceneNameType ActiveScene_Enum = SceneNameType::Nothing;
    std::vector<eng::Handle<eng::GameObject>> sceneObj;
    std::map<SceneNameType, eng::Handle<eng::GameObject>> allSceneObj;
    std::map<FoodEnum, std::shared_ptr<eng::Template>> myFood;
    std::map<std::vector<FoodEnum>, FoodEnum> compoundTarget{
        {{FoodEnum::hamburger_Piece, FoodEnum::hamburger_Bread}, FoodEnum::stackFood}};
    std::map<SceneNameType, std::vector<eng::Handle<CharacterPoint>>> characterPoints;
    std::vector<SceneNameType> hideBanshiScenes;
    std::vector<SceneNameType> hideBackBtnScenes;
    std::vector<SceneNameType> unUseDayLightScenes;

    // The root of the active in-game scene; nullptr when no scene object carries its name.
    eng::Transform* ActiveScene_Tf() const;

    // Effect templates, each loaded from "Effect/..." at first use and kept; nullptr (logged
    // once) when the template is missing.
    std::shared_ptr<eng::Template> Smoke_Food() { return effect("Smoke_Food"); }
    std::shared_ptr<eng::Template> UISmoke_Effect() { return effect("Smoke_UI"); }
    std::shared_ptr<eng::Template> ChangeClothes_Effect() { return effect("ChangeClothes"); }
    std::shared_ptr<eng::Template> ShowSpecial_Effect() { return effect("ShowSpecial"); }
    std::shared_ptr<eng::Template> HotSmoke_Effect() { return effect("HotSmoke"); }
    std::shared_ptr<eng::Template> StarColor_Effect() { return effect("StarColor_"); }
    std::shared_ptr<eng::Template> SmokeChara_Effect() { return effect("Smoke_Chara"); }
    std::shared_ptr<eng::Template> Smoke_HuaZhuang() { return effect("Smoke_HuaZhuang"); }

    // Keeps a drop point inside the room: x into [Left, Right] (Left wins when they cross), y
    // at least Right's. The point itself when a marker is missing.
    eng::Vector2 Fit_InScene(eng::Vector2 dropPos) const;

    // Lowers (positive) or raises the camera's path height for the character tray.
    void MoveY(bool positive, float duration);

    void awake() override;
    void start() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<MyGlobal>& t);

private:
    std::shared_ptr<eng::Template> effect(const std::string& name);
    void loadClothes();
    void loadFood();
    void onSceneLoaded(SceneNameType scene);
    void placeCamera(SceneNameType scene);
    eng::Task startMain();

    std::map<std::string, std::shared_ptr<eng::Template>> effects_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
