#pragma once
// The root of a UI tree. A root canvas places its own rect every frame:
//  - ScreenSpaceOverlay: the rect covers the screen and world units are screen pixels; drawn on
//    top of every camera;
//  - ScreenSpaceCamera: the rect covers the camera's view at planeDistance in front of it and
//    follows the camera, so its elements have world positions that move with the camera, are
//    hit by that camera's rays and sort among sprites by the canvas's sorting layer and order;
//    without a camera it behaves as an overlay;
//  - WorldSpace: the rect stays where its transform puts it, sized by its sizeDelta.
// A canvas under another canvas only overrides sorting (when overrideSorting is set).
// Each refresh also runs the layout (content size fitters bottom-up, then layout groups top-down).
#include <array>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/services/EnumNames.h"

namespace eng {

class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool o) { overrideSorting_ = o; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting applies here: this one if it is a root or overrides sorting.
    const Canvas* sortingCanvas() const;
    // The camera the canvas is seen through; null for overlays (screen pixels are world units).
    Camera* eventCamera() const;
    // Overlay in effect (also a camera canvas that has no camera).
    bool isOverlay() const;
    float scaleFactor() const { return scaleFactor_; }
    float referencePixelsPerUnit() const;
    int sortingLayerValue() const;

    // Places the root rect for this frame and lays the tree out. Run by the event system each
    // frame (before input and before drawing); tests may call it directly.
    void refresh();

    void onEnable() override;
    void onDisable() override;

    static void reflect(FieldTable<Canvas>& t);

private:
    void placeRoot(RectTransform& rect);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr std::array<EnumName<Canvas::RenderMode>, 3> table{
        {{Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
         {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
         {Canvas::RenderMode::WorldSpace, "WorldSpace"}}};
};

}  // namespace eng
