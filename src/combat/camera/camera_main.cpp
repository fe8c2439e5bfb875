/*
 * Caches the main camera at creation and again after scene loads, for callers that use main().
 */
#include "combat/camera/camera_main.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace corvane {

Ref<Camera> CameraMain::main() {
    const Ref<CameraMain> holder = Instance();
    return holder && holder->_main ? holder->_main : Camera::main();
}

void CameraMain::onCreate() {
    if (!claimInstance()) return;
    _main = Camera::main();
    Scenes::loaded().add(this, &CameraMain::onSceneLoaded);
}

void CameraMain::onSceneLoaded(const std::string& name) {
    // The transition scene is passed over, so the previous reference stays until the next real
    // scene.
    if (name != "EmptyTransitionScene") _main = Camera::main();
}

}  // namespace corvane
