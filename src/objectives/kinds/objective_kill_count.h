#pragma once

#include "objectives/standard_objective.h"

namespace corvane {

/// Kill a number of enemies, anywhere. Kills from before it started do not count.
class ObjectiveKillCount : public Component, public StandardObjective {
public:
    static void describe(Type<ObjectiveKillCount>& type);

    std::string GetName() const override { return "OBJECTIVE_KILL_X_ENEMIES"; }
    std::string GetLocalizedName() const override;
    bool IsFinished() const override { return _finishedOverride || currentKillCount >= killCount; }
    float GetProgress() const override;
    bool HasSpawnPosition() const override { return false; }
    bool ShowIndicatorArrow() const override { return false; }
    /// If it is running, it reports again in the next frame.
    void DebugFinish() override;
    float GetCaptureRange() const override { return 0; }
    Vec3 GetCapturePosition() const override { return {}; }
    int getKillCount() const { return killCount; }
    void setKillCount(int kills) { killCount = kills; }

protected:
    void onUpdate() override;

    /// Called every frame once there are enough kills, until it sets `_finishConfirmed`.
    virtual void confirmFinish();

    int currentKillCount = 0;
    bool _finishConfirmed = false;

private:
    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    int killCount = 0;
    bool _finishedOverride = false;
    int previousFrameKillCount = 0;
};

/// The count of the space base: it pays no coins, waits for the hero to be alive, and can start over.
class ObjectiveBaseKillCount : public ObjectiveKillCount {
public:
    static void describe(Type<ObjectiveBaseKillCount>& type);

    std::string GetName() const override { return "OBJECTIVE_BASE_KILL_X_ENEMIES"; }
    void Reset();

private:
    void confirmFinish() override;
};

}  // namespace corvane
