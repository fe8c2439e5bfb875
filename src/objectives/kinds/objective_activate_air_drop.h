#pragma once

#include "objectives/collect_objective.h"

namespace corvane {

/// Charge a beacon, which calls down a pod full of robot companions. It needs a capsule collider, around which they
/// line up.
class ObjectiveActivateAirDrop : public CollectObjective {
public:
    static void describe(Type<ObjectiveActivateAirDrop>& type);

    std::string GetName() const override { return NameText; }

    bool IsFinished() const override { return _collected; }
    float GetProgress() const override { return ownProgress(); }
    /// No pod comes.
    void DebugFinish() override;

private:
    void onCollected() override;

    Routine landDropPod();
    Routine spawnRobots();
    /// The open ground around the pod, clockwise from the hero's side.
    std::vector<Vec3> getSpawns() const;

    int fixedExperience() const override { return ObjectiveExp; }
    const Curve& experienceByLevel() const override { return ExpCurve; }
    Parts parts() const override {
        return {ProgressBar, ProgressFill, DisplayText, ProgressText, DisableColliderWhenCompleted};
    }

    /// A text key.
    std::string NameText;
    int ObjectiveExp = 0;
    /// Further experience, by the player's level.
    Curve ExpCurve;
    Ref<SceneObject> ProgressBar;
    Ref<Image> ProgressFill;
    /// The keys of the prompts outside and inside the circle.
    std::string DisplayText;
    std::string ProgressText;
    bool DisableColliderWhenCompleted = true;

    /// It waits, switched off, high above the beacon.
    Ref<SceneObject> EscapePod;
    std::vector<Ref<SceneObject>> Doors;
    Ref<SceneObject> RoboBuddy;
    int RobotsToSpawn = 3;
    /// Optional: where a robot appears, and where the pod lands.
    Ref<SceneObject> SpawnEffect;
    Ref<SceneObject> ExplosionEffect;
};

}  // namespace corvane
