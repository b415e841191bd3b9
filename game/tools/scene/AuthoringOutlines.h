#pragma once
// The authoring mode's overlay: each frame it outlines every 3D box (its front face, green), every
// 2D box (yellow) and every guide line (`DrawGuides`, in its colour) of the room, so an author sees
// what the set-up tools made. It lives on a root object of its own, outside every subtree the
// authoring run writes back, and draws nothing for the UI (boxes on a canvas are in screen units).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class LineRenderer;
}

namespace tt {

class AuthoringOutlines final : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "AuthoringOutlines";
    static constexpr float kWidth = 0.04f;
    static constexpr int kOrder = 32000;
    static inline const eng::Color kBoxColor{0.1f, 0.85f, 0.2f, 1};
    static inline const eng::Color kBox2DColor{1, 0.85f, 0, 1};

    // Makes the overlay's object in the current engine's active scene.
    static AuthoringOutlines* Create();

    void lateUpdate() override;
    // The outlines drawn in the last frame, each as its world points.
    std::vector<std::vector<eng::Vector3>> Drawn() const;

private:
    void Draw(std::size_t index, std::vector<eng::Vector3> points, const eng::Color& color, bool loop);

    std::vector<eng::Handle<eng::LineRenderer>> lines_;
    std::size_t used_ = 0;
};

}  // namespace tt
