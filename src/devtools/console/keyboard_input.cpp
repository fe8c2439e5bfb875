/*
 * Checks three keys on each update of a development build and passes a released key on to the gear
 * slot found on the matching button object.
 */
#include "devtools/console/keyboard_input.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "skills/gear/skill_slot.h"
#include "state/debug.h"

namespace corvane {
namespace {

/// A slot that is missing is left alone.
void useGear(const Ref<SceneObject>& button) {
    // The slot is looked up at each use, so a button that was never set or carries no SkillSlot is
    // simply skipped.
    if (const Ref<SkillSlot> slot = button ? button->find<SkillSlot>() : nullptr) slot->activated();
}

}  // namespace

void KeyboardInput::describe(Type<KeyboardInput>& type) {
    DESCRIBE_FIELDS(type, skillActionNr1, skillActionNr2, skillActionNr3);
}

void KeyboardInput::onUpdate() {
    if (!Debug::isDebugBuild()) return;
    // Acting on release makes a held key count once. The three checks are independent, so keys let
    // go in the same frame each use their gear.
    if (Input::wasReleased(Key::A)) useGear(skillActionNr1);
    if (Input::wasReleased(Key::S)) useGear(skillActionNr2);
    if (Input::wasReleased(Key::D)) useGear(skillActionNr3);
}

}  // namespace corvane
