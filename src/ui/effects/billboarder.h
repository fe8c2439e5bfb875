#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Camera;

/// Keeps its object turned as the camera is, so that it is seen square on.
class Billboarder : public Component {
public:
    static void describe(Type<Billboarder>& type);

private:
    void onLateUpdate() override;

    /// When none is set, the main camera.
    Ref<Camera> CameraToUse;
};

}  // namespace corvane
