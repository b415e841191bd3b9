#pragma once
// The page for parents behind the parental gate; its home button hides it again.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace tt {

class ForParents : public eng::Behaviour {
public:
    eng::Handle<eng::Button> btnHome;

    void Show();

    void start() override;

    static void reflect(eng::FieldTable<ForParents>& t) { t.field("btnHome", &ForParents::btnHome); }

private:
    eng::Subscription homeListener_;
};

}  // namespace tt
