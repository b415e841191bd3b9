// The tween kinds that write to UI elements: graphic colours and anchored positions.
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Tween Tweens::color(Graphic* g, Color to, float duration) {
    if (!g) return {};
    // The graphic is also the target, which ties the tween to its game object and lets the target
    // controls find it.
    return Tweens::to([g] { return g->color(); }, [g](Color c) { g->setColor(c); }, to, duration, g);
}

Tween Tweens::fade(Graphic* g, float toAlpha, float duration) {
    if (!g) return {};
    // Goes through the getter and setter overload, which writes back a freshly read colour with
    // only its alpha replaced.
    return Tweens::fade([g] { return g->color(); }, [g](Color c) { g->setColor(c); }, toAlpha, duration, g);
}

Tween Tweens::anchorPos(RectTransform* r, Vector2 to, float duration) {
    if (!r) return {};
    // Tweens both coordinates as one value, so it overrides any change made to either while it
    // runs.
    return Tweens::to([r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->setAnchoredPosition(p); },
                      to, duration, r);
}

Tween Tweens::anchorPosX(RectTransform* r, float to, float duration) {
    if (!r) return {};
    return Tweens::to([r] { return r->anchoredPosition().x; },
                      [r](float x) {
                          // The current y is read on each write and passed back. With y at 20, a
                          // tween of x to 100 ends on (100, 20), and anchorPosY can run beside it.
                          r->setAnchoredPosition({x, r->anchoredPosition().y});
                      },
                      to, duration, r);
}

Tween Tweens::anchorPosY(RectTransform* r, float to, float duration) {
    if (!r) return {};
    return Tweens::to([r] { return r->anchoredPosition().y; },
                      [r](float y) {
                          // The mirror case: x is taken fresh and only y comes from the tween.
                          r->setAnchoredPosition({r->anchoredPosition().x, y});
                      },
                      to, duration, r);
}

}  // namespace eng
