/*
 * Keeps the characters in the strip spaced out and the strip as wide as they need. AddCharacter
 * and RemoveCharacter push the neighbours apart or together through Shift, refit the width and
 * then tell the tray. The places are kept in each character's endPos, which is the slide's target
 * and not where it is drawn at the moment, so the moving character's endPos must hold its strip
 * place before either call. Spacing settings come from the tray while one exists, else from
 * defaults.
 */
#include "game/play/characters/tray/FitScroll.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/tray/BanShi.h"
#include "game/play/input/MoveCam.h"

namespace tt {
namespace {

eng::ComponentRegistration<FitScroll> registration("FitScroll");

constexpr float kDefaultSpacing = 0.1f;
// The strip's width beyond its gaps when characters are spaced by the gap alone.
constexpr float kBareWidth = 0.4f;

Goods* goodsOf(const eng::Transform* tf) {
    return tf ? tf->gameObject()->getComponent<Goods>() : nullptr;
}

}  // namespace

// No goods, or goods without a known half width, count as width 0 and so take up just their gaps.
float FitScroll::WidthOf(const Goods* chara) {
    if (!chara) return 0;
    return chara->CharacterHalfWidth().value_or(0.0f) * 2.0f;
}

float FitScroll::Spacing() const {
    const BanShi* tray = BanShi::Existing();
    return tray ? tray->characterSpacingInBanshi : kDefaultSpacing;
}

bool FitScroll::SpacesByWidth() const {
    const BanShi* tray = BanShi::Existing();
    return tray ? tray->isSizeDeltaDis : true;
}

void FitScroll::start() {
    rect = gameObject()->getComponent<eng::RectTransform>();
    if (!rect)
        eng::Log::error("FitScroll '" + gameObject()->path() +
                        "': no RectTransform; the strip keeps its size");
    Fit();
    eng::Transform* tf = transform();
    if (tf->childCount() > 0) {
        defaultLocalY = tf->child(0)->localPosition().y;
    } else {
        eng::Log::warning("FitScroll '" + gameObject()->path() +
                          "': the strip starts empty; characters stand at local y 0 in it");
        defaultLocalY = 0;
    }
}

// Each character has a gap on both sides, plus one more pair for the strip's ends. Widths 1.0 and
// 0.6 with spacing 0.1 give 1.6 + 0.1 * 3 * 2 = 2.2; spaced by the gap alone, two characters give
// 0.4 + 0.1 * 2 * 2 = 0.8. A child without Goods still adds its gaps.
void FitScroll::Fit(const eng::Transform* leaving) {
    eng::RectTransform* r = rect.get();
    if (!r) return;
    const float s = Spacing();
    float widths = 0;
    int count = 0;
    eng::Transform* tf = transform();
    for (int i = 0; i < tf->childCount(); ++i) {
        eng::Transform* child = tf->child(i);
        if (child == leaving) continue;
        widths += WidthOf(goodsOf(child));
        ++count;
    }
    const float width = SpacesByWidth() ? widths + s * static_cast<float>(count + 1) * 2.0f
                                        : kBareWidth + s * static_cast<float>(count) * 2.0f;
    r->setSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
}

void FitScroll::Shift(const Goods* moved, float leftShift, float rightShift) {
    const float at = moved->endPos.x;
    eng::Transform* tf = transform();
    for (int i = 0; i < tf->childCount(); ++i) {
        Goods* other = goodsOf(tf->child(i));
        if (!other || other == moved) continue;
        // Compares targets, so a neighbour still sliding from an earlier move is sorted by where
        // it will end up.
        if (other->endPos.x < at)
            other->endPos.x += leftShift;
        else if (other->endPos.x > at)
            other->endPos.x += rightShift;
        else
            continue;  // at the moving character's own place
        other->endPos.y = defaultLocalY;
        // A quick sequence of moves ends at the last places computed.
        other->KillTweens();
        eng::Transform* otf = other->transform();
        if (auto* otherRect = other->gameObject()->getComponent<eng::RectTransform>())
            other->move_Tween = eng::Tweens::anchorPos(otherRect, other->endPos, kSlideSeconds);
        else
            other->move_Tween = eng::Tweens::moveLocal(
                otf, {other->endPos.x, other->endPos.y, otf->localPosition().z}, kSlideSeconds);
    }
}

void FitScroll::AddCharacter(eng::Transform* charaTf) {
    Goods* chara = goodsOf(charaTf);
    if (!chara) {
        eng::Log::error("FitScroll: asked to make room for no character");
        return;
    }
    const eng::Vector3 p = charaTf->localPosition();
    charaTf->setLocalPosition({p.x, defaultLocalY, 0});
    // Half the width plus one gap to each side: width 0.8 and spacing 0.1 move the neighbours 0.5
    // each way. The opening of 1.0 equals what Fit adds for one more character, its width and two
    // gaps.
    const float shift = (SpacesByWidth() ? WidthOf(chara) * 0.5f : 0.0f) + Spacing();
    Shift(chara, -shift, shift);
    // Fit counts children, so the newcomer must already be parented to the strip to be included in
    // the width.
    Fit();
    if (BanShi* tray = BanShi::Existing())
        if (auto* c = dynamic_cast<Character*>(chara))
            tray->onCharacterInBanshi.invoke(eng::Handle<Character>(c));
}

void FitScroll::RemoveCharacter(eng::Transform* charaTf) {
    Goods* chara = goodsOf(charaTf);
    if (!chara) {
        eng::Log::error("FitScroll: asked to close the gap of no character");
        return;
    }
    // The same amount as in AddCharacter with the signs swapped, so a removal undoes an insertion
    // as long as the width and the tray's settings have not changed in between.
    const float shift = (SpacesByWidth() ? WidthOf(chara) * 0.5f : 0.0f) + Spacing();
    Shift(chara, shift, -shift);
    Fit(charaTf);
    if (BanShi* tray = BanShi::Existing())
        if (auto* c = dynamic_cast<Character*>(chara))
            tray->onCharacterOutBanshi.invoke(eng::Handle<Character>(c));
}

// The camera pan stays off from here until onMouseUp turns it on again.
void FitScroll::onMouseDown() {
    MoveCam::Instance()->SetCanUse(false);
    if (BanShi* tray = BanShi::Existing()) tray->CloseBanshi_Coro();
}

void FitScroll::onMouseUp() {
    MoveCam::Instance()->canUse = true;
    if (BanShi* tray = BanShi::Existing()) tray->CloseBanshi_Coro();
}

}  // namespace tt
