/*
 * Turns a figure dressed in the scene into one record of the clothes layout. On start, outside
 * authoring mode it stops at once; otherwise Save asks Record for the outfit name and its parts,
 * then hands them to the shared ClothesSavePos. Only a record that was really added is reported to
 * the authoring session.
 */
#include "game/play/clothes/authoring/ToSavePos.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/clothes/BodyEnum.h"
#include "game/play/clothes/ClothesPainter.h"
#include "game/play/clothes/ClothesSavePos.h"
#include "game/play/clothes/authoring/AuthoringSession.h"

namespace tt {
namespace {
eng::ComponentRegistration<ToSavePos> registration("ToSavePos");
}  // namespace

void ToSavePos::start() {
    if (AuthoringSession::RefuseOutside(*this, "ToSavePos")) return;
    // The session hears of the layout only when Save added something, so a figure with no outfit
    // or a duplicate one does not count.
    if (Save()) AuthoringSession::Current().NoteLayoutRecorded();
}

std::optional<std::pair<std::string, ClothesData>> ToSavePos::Record() const {
    eng::Transform* body = ClothesPainter::FindDeep(transform(), "CBody");
    const std::string outfit =
        ClothesPainter::OutfitOf(body ? body->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr);
    if (outfit.empty()) {
        eng::Log::error("ToSavePos on '" + gameObject()->path() + "': " +
                        (body ? "its \"CBody\" shows no sprite" : "no \"CBody\"") + "; nothing recorded");
        return std::nullopt;
    }
    ClothesData data;
    data.clothesType = clothesType;
    // The loop runs over the enum's name table, so a part with no transform, renderer or sprite
    // still gets an entry, left at its defaults.
    for (const auto& [part, key] : eng::EnumNames<BodyEnum>::table) {
        ClothesPiese piece;
        eng::Transform* tf = ClothesPainter::FindDeep(transform(), std::string(key));
        const eng::SpriteRenderer* r = tf ? tf->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
        if (r && r->sprite()) {
            piece.sprName = r->sprite()->name();
            // The place is relative to the part's parent; its z is dropped because the record
            // holds x and y.
            const eng::Vector3 at = tf->localPosition();
            piece.clothesPos = {at.x, at.y};
        }
        data.clothesPosDic[part] = piece;
    }
    return std::make_pair(outfit, data);
}

bool ToSavePos::Save() {
    auto record = Record();
    if (!record) return false;
    if (!ClothesSavePos::Instance()->AddRecord(record->first, record->second)) {
        eng::Log::error("ToSavePos on '" + gameObject()->path() + "': the layout already holds outfit '" +
                        record->first + "'; its record is kept");
        return false;
    }
    eng::Log::info("ToSavePos: recorded outfit '" + record->first + "' from '" + gameObject()->path() + "'");
    return true;
}

}  // namespace tt
