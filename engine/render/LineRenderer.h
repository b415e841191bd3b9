#pragma once
// A polyline drawn with a width and colour that run from the start to the end of the line,
// optionally closed (loop). Cap and corner vertex counts above 0 round the ends and the joints.
// Points are world positions, or local to the object when useWorldSpace is off.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int count);
    Vector3 getPosition(int index) const;
    void setPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void setWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void setEndColor(const Color& c) { endColor_ = c; }
    int numCapVertices() const { return capVertices_; }
    void setNumCapVertices(int n) { capVertices_ = n; }
    int numCornerVertices() const { return cornerVertices_; }
    void setNumCornerVertices(int n) { cornerVertices_ = n; }

    // The points in world space.
    std::vector<Vector3> worldPositions() const;
    Bounds bounds() const override;
    void render(RenderContext& context) override;

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<LineRenderer>& t);

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    int capVertices_ = 0;
    int cornerVertices_ = 0;
};

}  // namespace eng
