#pragma once

#include "engine/scene/component.h"

namespace corvane {

struct SkillSpecs;

/// The HUD's button for one of the three equipped gear items.
class SkillSlot : public Component {
public:
    /// Both are none for an empty slot.
    void init(SkillSpecs* specs, Ref<SceneObject> skillOwner);
    void setButtonInteractable(bool interactable);
    void DecreeseSkillsCooldown(float multiplicationValue);

    int skillIndex = 0;
};

}  // namespace corvane
