/*
 * Runs a print as a chain: Print feeds the top blank sheet, takes a page from the pool and tweens
 * it out, and the end of that tween calls Arrived. canClick is the lock across the chain, cleared
 * once a print begins and set again by Arrived or by the failure path in Print. The blank, the
 * page and the printer travel through the tween as handles, because each may be gone by the time
 * it ends.
 */
#include "game/furniture/props/spawn/Printer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/goods/Goods.h"

namespace tt {

namespace {
eng::ComponentRegistration<Printer> registration("Printer");

// A renderer on the page itself wins over one further down; null when there is neither, and the
// page then keeps its look.
eng::SpriteRenderer* pictureOf(eng::GameObject* page) {
    if (auto* own = page->getComponent<eng::SpriteRenderer>()) return own;
    return page->getComponentInChildren<eng::SpriteRenderer>(true);
}
}  // namespace

void Printer::start() {
    subscriptions_ += OnMouseClick.subscribe([this] { Print(); });
}

void Printer::Print() {
    eng::Transform* out = createPaper_Par.get();
    // Checked before the sound and the lock, so a refused print leaves the printer clickable.
    if (!createPaper_Obj || !out) {
        eng::Log::warning("Printer '" + gameObject()->path() +
                          "': " + (out ? "no page template" : "no createPaper_Par to print at") +
                          "; nothing printed");
        return;
    }
    AudioManager::Instance()->PlaySound(SoundType::DaYin, false);
    canClick = false;

    eng::Transform* stack = paper_Par.get();
    eng::Handle<eng::Transform> blank;
    eng::Vector3 blankHome{0.0f};
    if (stack && stack->childCount() > 0) {
        // The last child is the top of the stack. With three sheets, child(2) is fed in; Arrived
        // makes it child 0, and the former child(1) is then last and next to be fed.
        eng::Transform* top = stack->child(stack->childCount() - 1);
        blank = top;
        // Taken before the tween starts, since the feed changes the sheet's local y and Arrived
        // needs the old place.
        blankHome = top->localPosition();
        eng::Tweens::moveLocalY(top, whitePaperEndPosY_L, kFeedSeconds);
    } else {
        eng::Log::warning("Printer '" + gameObject()->path() + "': no blank sheet to feed; printing anyway");
    }

    eng::GameObject* made =
        GameObjectPool::Instance()->CreateObject(createPaper_Obj->name(), PoolTemplate(createPaper_Obj),
                                                 out->position(), eng::Quaternion(1, 0, 0, 0), out);
    Goods* page = made ? made->getComponent<Goods>() : nullptr;
    if (!page) {
        eng::Log::error("Printer '" + gameObject()->path() + "': the page template makes no carried item");
        if (eng::Transform* b = blank.get()) b->setLocalPosition(blankHome);
        // No tween will run to call Arrived, so the lock has to be released here or the printer
        // would stay dead.
        canClick = true;
        return;
    }
    if (paperSprs.empty())
        eng::Log::warning("Printer '" + gameObject()->path() +
                          "': no pictures in paperSprs; the page stays blank");
    else if (eng::SpriteRenderer* picture = pictureOf(made))
        picture->setSprite(
            paperSprs[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(paperSprs.size())))]);
    page->SetCanDrag(false);
    // A page from the pool may still carry a move from its earlier use, which would fight the new
    // one over its position.
    page->move_Tween.kill();
    eng::Handle<Printer> self(this);
    eng::Handle<Goods> pageHandle(page);
    // The page starts after 0.2 s and travels for 0.5 s, so Arrived runs about 0.7 s after the
    // tap, when the 0.5 s feed of the blank is over and no longer moves the sheet being put back.
    page->move_Tween = eng::Tweens::moveLocalY(made->transform(), createPaperEndPosY_L, kPrintSeconds)
                           .setDelay(kPrintDelaySeconds)
                           .onComplete([self, blank, blankHome, pageHandle] {
                               if (Printer* printer = self.get())
                                   printer->Arrived(blank, blankHome, pageHandle);
                           });
}

// The blank and the page are handled separately: a print without a blank sheet, or one whose page
// has vanished, still unlocks the printer.
void Printer::Arrived(eng::Handle<eng::Transform> blank, eng::Vector3 blankHome, eng::Handle<Goods> page) {
    if (eng::Transform* b = blank.get()) {
        b->setAsFirstSibling();
        b->setLocalPosition(blankHome);
    }
    canClick = true;
    if (Goods* p = page.get()) p->SetCanDrag(true);
}

}  // namespace tt
