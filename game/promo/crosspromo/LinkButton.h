#pragma once
// A UI button on a promotion page that opens one fixed link (scene data): through the engine's URL
// opener, store and web schemes only, never a shell. An empty link opens nothing.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt::UI {

class LinkButton : public eng::Behaviour {
public:
    std::string link;

    // What a tap does; false when nothing was opened.
    bool Open() const;

    void start() override;

    static void reflect(eng::FieldTable<LinkButton>& t) { t.field("link", &LinkButton::link); }

private:
    eng::Subscription clickListener_;
};

}  // namespace tt::UI
