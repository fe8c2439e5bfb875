/*
 * Keeps a HUD element over its owner by turning the owner's world position into canvas units on
 * each call.
 */
#include "combat/bars/floating_element.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "level/session/level_controller.h"
#include "state/utils.h"

namespace corvane {

void FloatingElement::onStart() { _parentCanvas = Utils::findParentCanvas(object()); }

void FloatingElement::floatAboveOwner(float height) {
    if (!_owner || !_owner->isActive()) return object().setActive(false);

    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !level->mainCamera || !_parentCanvas) return;
    const Vec2 fromCentre = level->mainCamera->worldToViewportPoint(_owner->position()).xy() - Vec2{0.5f, 0.5f};
    // Viewport coordinates run from 0 to 1. An owner at x 0.75 on a 1920 pixel wide camera is 480
    // pixels right of the centre, or 240 canvas units at a scale factor of 2.
    const Vec2 pixels = fromCentre * (level->uiCamera ? level->uiCamera : level->mainCamera)->pixelSize();
    uiRect().setAnchoredPosition(pixels / _parentCanvas->scaleFactor() + Vec2{0, height});
}

}  // namespace corvane
