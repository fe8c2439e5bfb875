/*
 * Passes a component's own enabling and disabling on to a list of objects or of other components.
 * Both object lists go through `setAllActive`, while `SwitchScriptsEnable` sets the enabled flag
 * of components and leaves their objects active.
 */
#include "ui/helpers/linked_visibility.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"

namespace corvane {
namespace {

void setAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& linked : objects) setActiveIfAny(linked, active);
}

}  // namespace

void LinkActiveState::describe(Type<LinkActiveState>& type) { DESCRIBE_FIELDS(type, linkedObjects); }

// Takes the state from the object's own active flag, not from whether this component is enabled.
void LinkActiveState::onStart() { setLinked(object().isActive()); }

void LinkActiveState::setLinked(bool active) { setAllActive(linkedObjects, active); }

void SwitchScriptsEnable::describe(Type<SwitchScriptsEnable>& type) {
    DESCRIBE_FIELDS(type, ComponentsToSwitch);
    DESCRIBE_METHODS(type, EnableComponents);
}

void SwitchScriptsEnable::EnableComponents(bool enable) {
    for (const Ref<Component>& component : ComponentsToSwitch) {
        // Empty entries are skipped, so one missing component does not stop the rest.
        if (component) component->setEnabled(enable);
    }
}

void ShowHideObjectsWithSelf::describe(Type<ShowHideObjectsWithSelf>& type) {
    DESCRIBE_FIELDS(type, AffectedObjects);
    DESCRIBE_METHODS(type, SwitchObjects);
}

void ShowHideObjectsWithSelf::SwitchObjects(bool state) { setAllActive(AffectedObjects, state); }

}  // namespace corvane
