#pragma once
// Shows a day countdown's time left in a world text at each of its steps ("mm:ss", days and
// hours in front when there are any), for the launch board.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/TextMesh.h"
#include "game/tools/kit/CountDown.h"

namespace tt::kitdemo {

class KitCountDownLabel : public eng::Behaviour {
public:
    eng::Handle<kit::CountDown> count;
    eng::Handle<eng::TextMesh> label;

    void start() override;
    void onDestroy() override;
    void Show();

    static std::string format(const kit::CountDown& c);

    static void reflect(eng::FieldTable<KitCountDownLabel>& t) {
        t.field("count", &KitCountDownLabel::count).field("label", &KitCountDownLabel::label);
    }

private:
    std::uint64_t listener_ = 0;
};

}  // namespace tt::kitdemo
