#pragma once
// A cup, full or empty. Its drink shows as one direct child named "water_" plus the drink's name
// ("water_coffee"); an empty cup shows none. Carried full over a mouth that does not refuse its
// kind, it is drunk at once, on that drag frame, whatever the face; it is filled by a kettle or a
// machine. Let go, it is offered to the body slots and otherwise lands like any item.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "game/play/goods/Goods.h"

namespace tt {

class Cup : public Goods {
public:
    static constexpr const char* kDrinkPrefix = "water_";

    eng::Handle<eng::Transform> hand_Tf;
    bool isEmpty = false;

    // Sets the flag alone; the drink children are left as they are.
    virtual void ChangeCupState(bool empty) { isEmpty = empty; }
    // Shows the drink child "water_" + `waterName`; the flag is left as it is.
    virtual void SetFull(const std::string& waterName);
    // Hides every drink child; the flag is left as it is.
    virtual void SetEmpty();
    // Back at home (parent, place, scale, order); the drink stays as it is.
    virtual void RebuildThis();
    // Whether it has the drink child "water_" + `waterName`.
    bool CanHold(const std::string& waterName) const;

    void start() override;
    void OnTouchDrag() override;
    void MouseDown() override;
    void MouseUp() override;
    void RebuildAndInVessel() override;
    // Editor defaults: lands on floors, seats, shelves and cup stands; offered to hands and heads.
    void Reset() override;

    static void reflect(eng::FieldTable<Cup>& t) { reflectCup(t); }

protected:
    template <class T>
    static void reflectCup(eng::FieldTable<T>& t) {
        reflectGoods(t);
        t.field("isEmpty", &Cup::isEmpty);
    }

private:
    // The first frame over a mouth that will drink it.
    void TryDrink();
};

}  // namespace tt
