#pragma once
// The character tests' small floor with a decoration panel: a delete tool (slid out at first,
// standing at (-7, 3)), the editing flag, the floor's piece registry, and builders for
// panel goods as the panel hands them out (editor defaults, a 1 x 2 box like a character's, edge
// scroll unless told otherwise). A finger is played as the panel item plays it: down, drag frames
// with the goods' touch point set, up. Runs at 100 frames a second.
#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/play/goods/Goods.h"
#include "game/play/input/DragMoveCam.h"
#include "support/CharacterWorld.h"

namespace panelgoodstest {

class PanelGoodsWorld {
public:
    static inline const eng::Vector3 kToolShownAt{-7, 3, 0};

    PanelGoodsWorld();

    charactertest::CharacterWorld& floor() { return world_; }
    eng::TestWorld& world() { return world_.world(); }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.seconds(s); }

    void setEditing(bool editing);
    tt::FurnitureDel* tool() const { return tool_; }
    tt::FurnitureSceneGlobal* registry() const { return registry_; }
    eng::Vector3 toolAt() const;
    bool toolShown() const;
    bool toolHidden() const;
    // A furniture piece the child holds (the tool stays out while one is held).
    void holdAPiece();

    // `prepare` adds to it before it starts.
    template <class T>
    T* goods(const std::string& name, eng::Vector3 pos, eng::GameObject* parent = nullptr,
             bool edgeScroll = true, const std::function<void(T*)>& prepare = {}) {
        eng::GameObject* object = world().create(name, parent ? parent : world_.floor());
        object->setActive(false);
        object->transform()->setPosition(pos);
        object->addComponent<eng::SpriteRenderer>();
        object->addComponent<eng::SortingGroup>();
        object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
        if (edgeScroll) object->addComponent<tt::DragMoveCam>();
        T* g = object->addComponent<T>();
        g->Reset();
        if (prepare) prepare(g);
        object->setActive(true);
        step();
        return g;
    }

    void press(tt::Goods* g);
    // One drag frame with the finger at `finger` (x, y; the goods' own depth).
    void drag(tt::Goods* g, eng::Vector2 finger);
    void release(tt::Goods* g);

private:
    charactertest::CharacterWorld world_;
    tt::FurnitureDel* tool_ = nullptr;
    tt::FurnitureSceneGlobal* registry_ = nullptr;
};

}  // namespace panelgoodstest
