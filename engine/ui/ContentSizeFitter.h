#pragma once
// Sizes its UI element to what the layout group on the same object needs, per axis: the content
// of a scroll view grows as children are added. Runs in the canvas refresh, before layout groups
// place the children.
#include <array>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/services/EnumNames.h"

namespace eng {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();

    static void reflect(FieldTable<ContentSizeFitter>& t) {
        t.field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .field("verticalFit", &ContentSizeFitter::verticalFit);
    }
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr std::array<EnumName<ContentSizeFitter::FitMode>, 2> table{
        {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
         {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}}};
};

}  // namespace eng
