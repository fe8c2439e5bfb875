/*
 * Copies the camera's rotation in the late update, and looks for the main camera again each frame
 * while it has none.
 */
#include "ui/effects/billboarder.h"

#include "combat/camera/camera_main.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace corvane {

void Billboarder::describe(Type<Billboarder>& type) { DESCRIBE_FIELDS(type, CameraToUse); }

void Billboarder::onLateUpdate() {
    if (!CameraToUse) CameraToUse = CameraMain::main();
    if (CameraToUse) object().setRotation(CameraToUse->object().rotation());
}

}  // namespace corvane
