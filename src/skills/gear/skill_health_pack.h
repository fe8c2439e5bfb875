#pragma once

#include "skills/gear/activatable.h"

namespace corvane {

class HealthHandler;

/// Rides on its owner and gives back a share of the maximum health over a few seconds.
class SkillHealthPack : public Activatable {
public:
    static void describe(Type<SkillHealthPack>& type);

    std::vector<Vec3> getSpawnPosition() override { return {Vec3::zero()}; }
    /// It lasts as long as its skill says, whatever end it is given.
    void activate(float end) override;
    void deactivate() override { object().setActive(false); }

    /// From 0 to 1.
    float getHealthIncreasePercentage() const;
    float getActualHealingTime() const;

private:
    void onUpdate() override;

    Ref<HealthHandler> _healthHandler;
    float _actualHealAmount = 0;
    float _actualHealingTime = 0;
    float _howMuchAlreadyHealed = 0;
};

}  // namespace corvane
