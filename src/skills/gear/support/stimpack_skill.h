#pragma once

#include "skills/gear/activatable.h"

namespace corvane {

class HealthHandler;
class ParticleSystem;
class TapToMove;

/// Rides on its owner, who is faster and cannot be hurt for a while.
class StimpackSkill : public Activatable {
public:
    static void describe(Type<StimpackSkill>& type);

    std::vector<Vec3> getSpawnPosition() override { return {Vec3::zero()}; }
    /// It lasts as long as its skill says, whatever end it is given.
    void activate(float end) override;
    void deactivate() override { object().setActive(false); }

    float getDurationTime() const;
    /// The factor on the owner's speed.
    float getSpeedModifier() const;

private:
    void onUpdate() override;
    void onDisable() override;

    Ref<ParticleSystem> stimpackFx;

    /// Both are set only while the boost is in force.
    Ref<HealthHandler> _healthHandler;
    Ref<TapToMove> _movementHandler;
    float _speedModifier = 1;
};

}  // namespace corvane
