#pragma once

#include "engine/scene/component.h"

namespace corvane {

class AttackHandler;
class GhostHandler;
class SkillSlot;
class ThirdPersonCharacter;

/// A bot player's brain: it uses its gear when there is something to use it on.
class GhostAI : public Component {
public:
    static void describe(Type<GhostAI>& type);

    /// Presses each slot that is ready, when an enemy is in reach.
    void evaluateActivableSkills();
    Ref<ThirdPersonCharacter> character() const { return _character; }

private:
    void onCreate() override;
    void onUpdate() override;
    bool shouldActivate(const SkillSlot& slot) const;

    /// Seconds between two looks at the gear.
    float evaluationInterval = 1;

    Ref<GhostHandler> _ghostHandler;
    Ref<AttackHandler> _attackHandler;
    Ref<ThirdPersonCharacter> _character;
    float _nextEvaluation = 0;
};

}  // namespace corvane
