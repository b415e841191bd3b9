#include "game/tools/kit/SpriteButton.h"

#include <algorithm>
#include <climits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/tools/kit/CommonUtil.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<SpriteButton> registration("SpriteButton");
}

void SpriteButton::collect() {
    AllSpriteBtn.clear();
    for (SpriteButton* b : eng::Engine::current().findObjectsOfType<SpriteButton>())
        if (b->Sr) AllSpriteBtn.push_back(b->Sr);
}

void SpriteButton::start() {
    Sr = gameObject()->getComponent<eng::SpriteRenderer>();
    // Asked once here: a missing sprite would log in every frame.
    if (!Sr) Util::CommonUtil::SpriteBtn(nullptr);
    collect();
}

void SpriteButton::update() {
    if (!Sr || !Util::CommonUtil::SpriteBtn(Sr.get())) return;
    // The top order is taken afresh at each press, over the live buttons under the pointer: a
    // button elsewhere (or one destroyed since) must not keep this one from firing.
    collect();
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    int top = INT_MIN;
    for (const auto& h : AllSpriteBtn)
        if (const eng::SpriteRenderer* sr = h.get(); sr && Util::CommonUtil::SpriteUnderPointer(sr, pointer))
            top = std::max(top, sr->sortingOrder());
    MaxLayer = top;
    if (Sr->sortingOrder() == MaxLayer) MyOnClick.invoke();
}

}  // namespace tt::kit
