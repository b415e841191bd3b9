#pragma once
// Sets its canvas's scale factor: a constant factor, or one that scales the UI with the screen so
// that a layout made for a reference resolution keeps its look, matching the width, the height or
// a blend of the two (logarithmically, so halving one and doubling the other cancel out).
#include <array>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/services/EnumNames.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
    float referencePixelsPerUnit = 100.0f;

    // The factor for a canvas of this many pixels.
    float computeScaleFactor(const Vector2& screenSize) const;

    static void reflect(FieldTable<CanvasScaler>& t);
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr std::array<EnumName<CanvasScaler::ScaleMode>, 2> table{
        {{CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
         {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}}};
};
template <>
struct EnumNames<CanvasScaler::ScreenMatchMode> {
    static constexpr std::array<EnumName<CanvasScaler::ScreenMatchMode>, 3> table{
        {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
         {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
         {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}}};
};

}  // namespace eng
