#pragma once

#include <vector>

#include "combat/status/status_effect.h"
#include "engine/scene/component.h"
#include "state/resetable.h"

namespace corvane {

class AIHandler;
class AttackHandler;
class HealthHandler;
class MovementHandler;

/// The timed conditions of a unit. They hurt it over time, slow it, or hold it by switching off its attack, mover and
/// brain. A unit is immune to whatever its template does not list.
class StatusEffectHandler : public Component, public IResetable {
public:
    static void describe(Type<StatusEffectHandler>& type);

    /// Holds and slowdowns take effect inside the call. All damage over time is credited to the latest `attacker`.
    void applyStatusEffect(StatusEffectIds id, float duration, float dps, Ref<SceneObject> attacker);
    bool isEffectActive(StatusEffectIds id) const;
    bool hasActiveEffect() const;
    /// Stunned, staggered or frozen.
    bool isIncapacitated() const;
    /// Null when the unit is immune.
    StatusEffect* getEffect(StatusEffectIds id);
    /// Ends every effect at once.
    void reset() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void findParts();
    void createVisual(StatusEffect& entry, Vec3 enclosingScale);
    void hurtOverTime(const StatusEffect& entry);
    void finish(StatusEffect& entry);

    void hold();
    void release();
    void slowDown(StatusEffect& entry, float factor);
    void undoSlowdown(StatusEffect& entry);
    void scaleSpeeds(float factor);

    std::vector<StatusEffect> effects;

    Ref<AttackHandler> attackHandler;
    Ref<MovementHandler> movementHandler;
    Ref<HealthHandler> healthHandler;
    Ref<AIHandler> aiHandler;
    Ref<SceneObject> _attacker;
};

}  // namespace corvane
