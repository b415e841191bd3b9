/*
 * Chooses one of two texts in awake, then sets it with a matching font on the object's world text
 * or, failing that, its UI text.
 */
#include "game/framework/shell/SetTextLanguage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<SetTextLanguage> registration("SetTextLanguage");
}

void SetTextLanguage::reflect(eng::FieldTable<SetTextLanguage>& t) {
    t.field("text_CH", &SetTextLanguage::text_CH).field("text_EN", &SetTextLanguage::text_EN);
}

void SetTextLanguage::awake() {
    bool zh = DontDestory::Iszh();
    if ((zh ? text_CH : text_EN).empty()) {
        eng::Log::warning("SetTextLanguage '" + gameObject()->path() + "': no " +
                          (zh ? "Chinese" : "English") + " text, the other form is shown");
        // From here zh stands for the form being shown, not the app's language.
        zh = !zh;
    }
    const std::string& text = zh ? text_CH : text_EN;
    // With both forms empty, the object keeps its own text and font.
    if (text.empty()) return;
    // Taken after the fallback so the font fits the text really shown: a Chinese run with only
    // text_EN set gets the Latin font.
    const eng::TextFont font = zh ? eng::TextFont::Cjk : eng::TextFont::Latin;
    if (auto* mesh = gameObject()->getComponent<eng::TextMesh>()) {
        mesh->setText(text);
        mesh->setFont(font);
    } else if (auto* ui = gameObject()->getComponent<eng::Text>()) {
        ui->setText(text);
        ui->setFont(font);
    } else {
        eng::Log::error("SetTextLanguage '" + gameObject()->path() + "': the object has no text to set");
    }
}

}  // namespace tt
