#pragma once
// Shows the Chinese or the English one of each pair of scene objects (hint boards, signs) by the
// device language: `chineses[i]` is active exactly when the language is Chinese, `englishs[i]`
// exactly when it is not.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace tt {

class SetHintLanguage : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::GameObject>> englishs;
    std::vector<eng::Handle<eng::GameObject>> chineses;

    void start() override;

    static void reflect(eng::FieldTable<SetHintLanguage>& t);
};

}  // namespace tt
