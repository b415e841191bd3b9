#pragma once
// The counter beside the toilet roll: shows how many sheets the roll has left.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/TextMesh.h"

namespace tt {

class ToiletPaper;

class Floor_ShowLeftPaper : public eng::Behaviour {
public:
    eng::Handle<ToiletPaper> toiletPaper;
    eng::Handle<eng::TextMesh> textMesh;

    // Subscribes at creation, so the roll's first count (at its start) is shown.
    void awake() override;
    void Show(int left);

    static void reflect(eng::FieldTable<Floor_ShowLeftPaper>& t) {
        t.field("toiletPaper", &Floor_ShowLeftPaper::toiletPaper)
            .field("textMesh", &Floor_ShowLeftPaper::textMesh);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
