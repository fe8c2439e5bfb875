/*
 * Turns pointer movement into orbits of the target about a pivot that setTarget() works out and
 * onDrag() reuses. The pivot is not refreshed in between, so a target that has moved needs
 * setTarget() again.
 */
#include "ui/motion/object_input_rotator.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"

namespace corvane {

void ObjectInputRotator::describe(Type<ObjectInputRotator>& type) { DESCRIBE_FIELDS(type, target, lockX, lockY); }

void ObjectInputRotator::setTarget(Ref<SceneObject> model) {
    target = model;
    if (!target) return;
    if (const Ref<Collider> collider = target->find<Collider>()) {
        center = collider->bounds().center;
    } else if (const Ref<Renderer> renderer = target->find<Renderer>()) {
        center = renderer->bounds().center;
    } else {
        center = target->position();
    }
}

void ObjectInputRotator::onDrag(const PointerEvent& event) {
    if (!target) return;
    // Both deltas are negated: an event with delta.x of 10 orbits by -10 about target->up().
    if (!lockX) target->orbit(center, target->up(), -event.delta.x);
    if (!lockY) target->orbit(center, target->right(), -event.delta.y);
    isDragging = true;
}

void ObjectInputRotator::onDragEnd(const PointerEvent&) {
    if (target) isDragging = false;
}

}  // namespace corvane
