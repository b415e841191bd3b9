#pragma once
// Gives the text on its object (a world text or a UI text) its Chinese or its English form by the
// app's language rule (`DontDestory::Iszh`), and the CJK font with the Chinese form, so digits
// and letters in a Chinese text match its characters. The choice is made when the object is
// first made, so no frame shows the other language. A missing form falls back to the other one
// with a log line.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class SetTextLanguage : public eng::Behaviour {
public:
    std::string text_CH;
    std::string text_EN;

    void awake() override;

    static void reflect(eng::FieldTable<SetTextLanguage>& t);
};

}  // namespace tt
