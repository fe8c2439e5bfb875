#pragma once

#include "objectives/standard_objective.h"

namespace corvane {

/// Return to the drop pod, which opens when this starts. It is a mission's last objective.
class ObjectiveReachTarget : public Component, public StandardObjective {
public:
    static void describe(Type<ObjectiveReachTarget>& type);

    std::string GetName() const override { return "OBJECTIVE_RETURN_TO_BEACON"; }
    void SetActive() override;
    bool IsFinished() const override { return _isFinished; }
    float GetProgress() const override { return 0; }
    bool HasSpawnPosition() const override { return false; }
    void DebugFinish() override;
    float GetCaptureRange() const override { return 1; }
    Vec3 GetCapturePosition() const override { return object().position(); }

private:
    void onUpdate() override;
    void finish();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    bool _isFinished = false;
};

}  // namespace corvane
