#pragma once
// The tray's strip ("ScrollRange"): its children are the characters waiting in the tray, side by
// side in the order of their strip places (`endPos.x`, in world units), each with a gap on either
// side. It sizes itself to them, makes room for a newcomer and closes the gap one leaves, sliding
// the others there in 0.3 s. A press on it holds the room's camera pan and keeps the tray open.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace tt {

class Goods;

class FitScroll final : public eng::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.3f;

    eng::Handle<eng::RectTransform> rect;
    // The local y of every character in the strip (the first child's at start).
    float defaultLocalY = 0;

    // Strip width from the characters it holds, leaving out `leaving` (a character on its way
    // out that is still its child).
    void Fit(const eng::Transform* leaving = nullptr);
    void AddCharacter(eng::Transform* charaTf);
    void RemoveCharacter(eng::Transform* charaTf);

    // A character's width in the strip: its rectangle's, as on the outlines it stands on.
    static float WidthOf(const Goods* chara);

    void start() override;
    void onMouseDown() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<FitScroll>& t) {
        t.field("defaultLocalY", &FitScroll::defaultLocalY);
    }

private:
    float Spacing() const;
    bool SpacesByWidth() const;
    // Moves every other character left of `moved` by `leftShift` and right of it by `rightShift`,
    // setting its place at once and sliding it there.
    void Shift(const Goods* moved, float leftShift, float rightShift);
};

}  // namespace tt
