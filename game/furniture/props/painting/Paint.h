#pragma once
// A texture board: a UI raw image whose pixels the child paints with disc-shaped stamps of the
// chosen brush, driven by the per-collider press, drag and release of the board's own collider.
// The painting space is uiTex's local space, one unit a pixel, centred on the texture. A drag
// also fills the gap to the last pointer position with stamps every `_brushLerpSize` screen
// pixels. Painting with the eraser colour (1, 1, 1, 0) clears pixels and loops the "eraser" sound
// while the finger is down; the camera pan is off for the stroke. Nothing is saved.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/furniture/props/painting/StrokePan.h"

namespace tt {

class Paint : public eng::Behaviour {
public:
    // A texture side beyond this is refused: the board holds w x h x 4 bytes.
    static constexpr int kMaxSide = 4096;
    static constexpr float kDefaultLerpSize = 0.5f;

    bool canDraw = true;
    eng::Handle<eng::RawImage> uiTex;
    std::shared_ptr<eng::Texture> MyTex;
    int mWidth = 0;
    int mHeight = 0;
    int brushSize = 50;
    float _brushLerpSize = kDefaultLerpSize;
    eng::Color choosedColor = eng::Color::white;
    PlayingSound sourceItem;
    eng::Vector2 lastPos{0.0f};

    static bool IsEraser(const eng::Color& colour);

    // One stamp at a screen point (through the main camera into uiTex's local space).
    void CheckPoint(eng::Vector2 screen);
    // One stamp at a point of the painting space; refused when the centre is not strictly inside.
    void LayStamp(float x, float y);

    void awake() override;
    void onDisable() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<Paint>& t);

private:
    float lerpStep();

    StrokePan pan_;
    // A stroke runs from an accepted press to its release; drags outside one paint nothing, so a
    // brush picked mid-gesture never draws a streak from a stale lastPos.
    bool stroke_ = false;
    bool warnedLerp_ = false;
    bool warnedNoTexture_ = false;
};

}  // namespace tt
