#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// In development builds, keys A, S and D use the gear of the first, second and third slot, as a tap on its button
/// would. The game keeps those keys from steering then.
class KeyboardInput : public Component {
public:
    static void describe(Type<KeyboardInput>& type);

private:
    void onUpdate() override;

    /// The buttons of the three gear slots, each with its `SkillSlot`.
    Ref<SceneObject> skillActionNr1, skillActionNr2, skillActionNr3;
};

}  // namespace corvane
