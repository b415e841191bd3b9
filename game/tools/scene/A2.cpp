/*
 * Names and types a page's children in one pass when its tool button is pressed. update polls the
 * button; Act walks the direct children, builds a name for each from startWith and its position,
 * and looks it up among the furnitureType members. A match is written to both the child's item and
 * its object name.
 */
#include "game/tools/scene/A2.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/EnumNames.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/play/clothes/authoring/AuthoringSession.h"

namespace tt {
namespace {
eng::ComponentRegistration<A2> registration("A2");
}  // namespace

void A2::update() {
    if (AuthoringSession::ToolPressed(*this, "A2", kLabel, done_)) Act();
}

// Pads 0 to 9 with one zero: prefix "a" gives "a07" for 7 and "a12" for 12.
std::string A2::NumberedName(const std::string& prefix, int n) {
    return prefix + (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

int A2::Act() {
    done_ = true;
    acted_ = true;
    // Relies on the destroy being deferred, as the rest of Act still uses this component.
    eng::destroy(this);
    // Taken before the children are renamed and handed to NoteSetUp at the end.
    const AuthoringSession::Place place = AuthoringSession::PlaceOf(*gameObject());
    int typed = 0;
    eng::Transform* page = transform();
    for (int i = 0; i < page->childCount(); ++i) {
        eng::GameObject* child = page->child(i)->gameObject();
        const std::string name = NumberedName(startWith, i + 1);
        auto* item = child->getComponent<BanshiItem_Furniture>();
        if (!item) {
            eng::Log::warning("A2 on '" + gameObject()->path() + "': child '" + child->path() +
                              "' has no BanshiItem_Furniture; left as it is (its name would be " + name +
                              ")");
            continue;
        }
        // Looked up before anything is written, so an unknown name changes neither type nor object
        // name.
        const auto type = eng::enumFromName<tt::furnitureType>(name);
        if (!type) {
            eng::Log::warning("A2 on '" + gameObject()->path() + "': child '" + child->path() + "': '" +
                              name + "' is no furnitureType member; left as it is");
            continue;
        }
        item->furnitureType = *type;
        child->setName(name);
        ++typed;
    }
    eng::Log::info("A2 on '" + gameObject()->path() + "': " + std::to_string(typed) + " of " +
                   std::to_string(page->childCount()) + " items named and typed");
    if (AuthoringSession::Active()) AuthoringSession::Current().NoteSetUp(place, *gameObject(), "A2");
    return typed;
}

}  // namespace tt
