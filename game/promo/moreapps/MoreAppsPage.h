#pragma once
// A full-screen page that holds more-apps lists: inactive until a sign opens it, closed again by
// its close button. Its lists fetch when the page first opens (their start); closing and opening
// again keeps what they fetched.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace tt {

class MoreAppsPage : public eng::Behaviour {
public:
    eng::Handle<eng::Button> closeButton;

    void Show();
    void Close();
    bool IsOpen() const { return gameObject()->activeInHierarchy(); }

    void awake() override;

    static void reflect(eng::FieldTable<MoreAppsPage>& t) {
        t.field("closeButton", &MoreAppsPage::closeButton);
    }

private:
    eng::Subscription closeListener_;
};

}  // namespace tt
