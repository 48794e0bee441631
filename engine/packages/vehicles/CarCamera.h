#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// The package's driving camera: each late frame it puts its object where the
// current view of the target car wants it. Views, in the order changeView
// goes through them: behind the car at `distance` and `height` (catching up
// at `followSpeed`), inside the car at `insideOffset`, and high above it.
// The target may be set while the car is inactive; the camera waits for it
// and starts at the car without sweeping across the scene. Disabled, the
// camera stays where it is.
class CarCamera : public Behaviour {
public:
    enum View { ThirdPerson, Inside, Overhead, kViewCount };

    Ref<GameObject> target;
    float distance = 6.0f;  // the third-person distance
    float height = 2.0f;
    float followSpeed = 5.0f;  // per second; 0 or less keeps up at once
    Vec3 insideOffset{0.0f, 1.1f, 0.2f};  // in the car's own space

    int view() const { return view_; }
    void changeView();

    void lateUpdate() override;

private:
    void place(GameObject& car, bool snap);
    int view_ = ThirdPerson;
    Ref<GameObject> followed_;  // what the camera was last placed at
};

}  // namespace eng
