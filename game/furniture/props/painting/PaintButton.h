#pragma once
// What a brush button and a chalk button share: the button enrols in its row (`myPainter`) as it
// starts, and a click on its UI button asks the row to pick it or, when it is the picked one, to
// lower it again and stop painting. `Self` is the button type the row lists, `Row` its row; the
// two rows' buttons differ only in what their size means. Each button type instantiates its base
// once, in its own source, where its row is a complete type.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"

namespace tt {

template <class Self, class Row>
class PaintButton : public eng::Behaviour {
public:
    eng::Handle<Row> myPainter;
    eng::Color color = eng::Color::white;
    static constexpr float kLift = 20.0f;

    eng::Vector3 startLocalPos{0.0f};
    bool isChoosed = false;

    void start() override;
    // Raised: 20 local units above where it stands; lowered: back at startLocalPos.
    virtual void SetChoose(bool choosed);
    // The button's click.
    void OnClick();

protected:
    // `typeName` starts the button's log lines.
    explicit PaintButton(const char* typeName) : typeName_(typeName) {}

private:
    std::string logPrefix() const { return std::string(typeName_) + " '" + gameObject()->name() + "'"; }

    const char* typeName_;
    eng::Subscription click_;
    bool warnedNoGroup_ = false;
};

template <class Self, class Row>
void PaintButton<Self, Row>::start() {
    if (Row* group = myPainter.get())
        group->brushes.emplace_back(static_cast<Self*>(this));
    else {
        warnedNoGroup_ = true;
        eng::Log::warning(logPrefix() + ": no brush group, the button does nothing");
    }
    startLocalPos = transform()->localPosition();
    if (auto* button = gameObject()->getComponent<eng::Button>())
        click_ = button->onClick.subscribe([this] { OnClick(); });
    else
        eng::Log::warning(logPrefix() + ": no UI button on its object");
}

template <class Self, class Row>
void PaintButton<Self, Row>::SetChoose(bool choosed) {
    isChoosed = choosed;
    if (choosed) {
        eng::Vector3 p = transform()->localPosition();
        p.y += kLift;
        transform()->setLocalPosition(p);
    } else {
        transform()->setLocalPosition(startLocalPos);
    }
}

template <class Self, class Row>
void PaintButton<Self, Row>::OnClick() {
    Row* group = myPainter.get();
    if (!group) {
        if (!warnedNoGroup_) eng::Log::warning(logPrefix() + ": no brush group, the button does nothing");
        warnedNoGroup_ = true;
        return;
    }
    if (!group->GetPaint()) return;  // logged by the group
    const bool wasChosen = isChoosed;
    isChoosed = !isChoosed;
    group->ChooseBrush(static_cast<Self*>(this), !wasChosen);
}

}  // namespace tt
