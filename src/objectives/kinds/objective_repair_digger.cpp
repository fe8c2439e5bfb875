/*
 * Adds a machine's start to the capture of an area: onCreate hooks startMachine to
 * onObjectiveCompleted, which then stops the listed particles and switches on the listed objects.
 */
#include "objectives/kinds/objective_repair_digger.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "objectives/endings.h"

namespace corvane {

void ObjectiveRepairDigger::describe(Type<ObjectiveRepairDigger>& type) {
    type.base<ObjectiveCaptureArea>();
    DESCRIBE_FIELDS(type, particlesDisabledOnComplete, objectsEnabledOnComplete);
}

void ObjectiveRepairDigger::onCreate() {
    ObjectiveCaptureArea::onCreate();
    onObjectiveCompleted.add(this, &ObjectiveRepairDigger::startMachine);
}

void ObjectiveRepairDigger::startMachine() {
    stopAll(particlesDisabledOnComplete);
    for (const Ref<SceneObject>& part : objectsEnabledOnComplete) {
        // Empty entries in the list are passed over.
        if (part) part->setActive(true);
    }
}

}  // namespace corvane
