#pragma once
// The printer: a tap feeds the top blank sheet of its stack in and sends a printed page (a carried
// item, from the pool) out with a random picture; the page can be taken only once it has arrived,
// and then the blank sheet goes back to the bottom of the stack. Taps while printing are ignored.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Goods;

class Printer : public MyCollButton {
public:
    static constexpr float kFeedSeconds = 0.5f;
    static constexpr float kPrintDelaySeconds = 0.2f;
    static constexpr float kPrintSeconds = 0.5f;

    eng::Handle<eng::Transform> paper_Par;
    std::shared_ptr<eng::Template> createPaper_Obj;
    std::vector<std::shared_ptr<eng::Sprite>> paperSprs;
    float whitePaperEndPosY_L = 0.0f;
    eng::Handle<eng::Transform> createPaper_Par;
    float createPaperEndPosY_L = 0.0f;

    void start() override;
    void Print();

    static void reflect(eng::FieldTable<Printer>& t) {
        reflectCollButton(t);
        t.field("paper_Par", &Printer::paper_Par)
            .field("createPaper_Obj", &Printer::createPaper_Obj)
            .field("paperSprs", &Printer::paperSprs)
            .field("whitePaperEndPosY_L", &Printer::whitePaperEndPosY_L)
            .field("createPaper_Par", &Printer::createPaper_Par)
            .field("createPaperEndPosY_L", &Printer::createPaperEndPosY_L);
    }

private:
    void Arrived(eng::Handle<eng::Transform> blank, eng::Vector3 blankHome, eng::Handle<Goods> page);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
