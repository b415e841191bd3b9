/*
 * Writes the count that a toilet roll announces through onChangePaperCount into a text mesh; awake
 * finds the mesh and subscribes, and Show does the writing.
 */
#include "game/furniture/props/spawn/Floor_ShowLeftPaper.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/spawn/ToiletPaper.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_ShowLeftPaper> registration("Floor_ShowLeftPaper");
}  // namespace

void Floor_ShowLeftPaper::awake() {
    // A mesh assigned beforehand is kept; the one on this object is only the fallback. When
    // neither exists, Show ignores the counts without a log line.
    if (!textMesh) textMesh = gameObject()->getComponent<eng::TextMesh>();
    if (ToiletPaper* roll = toiletPaper.get())
        subscriptions_ += roll->onChangePaperCount.subscribe([this](int left) { Show(left); });
    else
        eng::Log::warning("Floor_ShowLeftPaper '" + gameObject()->path() + "': no roll to count");
}

void Floor_ShowLeftPaper::Show(int left) {
    if (eng::TextMesh* text = textMesh.get()) text->setText(std::to_string(left));
}

}  // namespace tt
