#pragma once
// The panel goods family: goods handed out by the decoration panel, one mixin over each goods
// base. Each behaves as its base does (carried, fed, worn, taken into hands) except that, while
// the panel is open for editing, it can be dragged onto the panel's delete tool and deleted there;
// that elsewhere it lands like a character (`Character::CharacterHitVessel` with its own titles);
// and that after the bin it goes back to the object pool instead of to a home. Panel goods are
// neither counted among a floor's pieces nor saved.
//
// `Base` is the goods class, `PressBase` the class whose press and release it continues with, and
// `RaisesContained` whether deleting it raises `onDel` of the panel goods inside it.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/furniture/panel/goods/PanelGoodsTool.h"
#include "game/play/characters/Character.h"

namespace tt {

template <class Base, class PressBase, bool RaisesContained>
class PanelGoods : public Base {
public:
    static constexpr bool kRaisesContained = RaisesContained;

    // Over the delete tool while editing: a release now deletes it.
    bool isReadyDel = false;
    // Raised when a panel goods holding this one (or this one itself, for a toy) is deleted.
    eng::SerialEvent<> onDel;

    void DragMove() override {
        if (PanelGoodsTool::Drag(*this, isReadyDel)) return;
        TouchItem::DragMove();
    }

    void MouseDown() override {
        PanelGoodsTool::Press();
        PressBase::MouseDown();
    }

    void MouseUp() override {
        const eng::Handle<Goods> self(this);
        if (PanelGoodsTool::Release(*this, isReadyDel, [self] { Delete(self); })) return;
        PressBase::MouseUp();
    }

    using Base::HitVessel;
    void HitVessel(eng::Vector2 rayOrigin) override { Character::CharacterHitVessel(this, rayOrigin); }

    void Reset() override {
        Base::Reset();
        this->canRebuild = false;
    }

private:
    static void Delete(const eng::Handle<Goods>& self) {
        if constexpr (RaisesContained) {
            if (Goods* g = self.get()) PanelGoodsTool::RaiseOnDel(g->gameObject());
        }
        PanelGoodsTool::Destroy(self);
    }
};

}  // namespace tt
