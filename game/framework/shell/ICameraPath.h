#pragma once
// What the scene globals need of the room camera's pan, which the play code implements above the
// shell: the camera's height on the active scene's camera path at the camera's x, and the path
// itself, which the character tray shifts up and down. Bound with Binding<ICameraPath>.
namespace eng {
class Transform;
}

namespace tt {

class ICameraPath {
public:
    virtual ~ICameraPath() = default;
    // The path height at the main camera's x.
    virtual float PathHeightAtCamera() = 0;
    // The active scene's path object, or nullptr.
    virtual eng::Transform* PathTransform() = 0;
};

}  // namespace tt
