#pragma once
// Picks the Chinese or the English display of one slot of the armature on its object (a sign or a
// label drawn into the animation). It waits 0.2 s first, so the armature's own start has shown
// its setup displays before the choice is made.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class SetLanguage_DB : public eng::Behaviour {
public:
    std::string slotName;
    int index_CH = 0;
    int index_EN = 0;

    // True once the display has been chosen.
    bool applied() const { return applied_; }

    void start() override;
    void onEnable() override;

    static void reflect(eng::FieldTable<SetLanguage_DB>& t);

private:
    static eng::Task chooseLater(eng::Handle<SetLanguage_DB> self);
    void choose();

    bool applied_ = false;
    eng::TaskHandle task_;
};

}  // namespace tt
