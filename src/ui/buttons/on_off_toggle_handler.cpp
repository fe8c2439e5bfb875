/*
 * Activates one of two objects and deactivates the other, then stores the state, which `Toggle`
 * reads to flip it.
 */
#include "ui/buttons/on_off_toggle_handler.h"

#include "engine/scene/describe.h"

namespace corvane {

void OnOffToggleHandler::describe(Type<OnOffToggleHandler>& type) {
    DESCRIBE_FIELDS(type, ToggleOn, ToggleOff, currentState);
    DESCRIBE_METHODS(type, SetToggle, Toggle);
}

void OnOffToggleHandler::SetToggle(bool value) {
    ToggleOn->setActive(value);
    ToggleOff->setActive(!value);
    currentState = value;
}

}  // namespace corvane
