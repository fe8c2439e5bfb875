#pragma once

#include "objectives/circle_objective.h"

namespace corvane {

class Collider;
class HealthHandler;
class ParticleSystem;
class TargetChaseHandler;

/// Lead a scientist, who is the objective's own object, to the drop pod. He walks only while someone is in his circle,
/// and his death loses the mission.
class ObjectiveEscortScientist : public CircleObjective {
public:
    static void describe(Type<ObjectiveEscortScientist>& type);

    std::string GetName() const override { return NameText; }

    void SetActive() override;
    bool IsFinished() const override { return _finished; }
    /// The share of the way that is left, so the tracker's bar empties.
    float GetProgress() const override;
    bool IsTargetedByEnemies() const override;
    void DebugFinish() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void setEscorted(bool escorted);
    void arrive();
    void die();
    void goLimp();
    Routine bleed();

    int fixedExperience() const override { return ObjectiveExp; }
    const Curve& experienceByLevel() const override { return ExpCurve; }

    /// A text key.
    std::string NameText;
    int ObjectiveExp = 0;
    /// Further experience, by the player's level.
    Curve ExpCurve;

    Ref<HealthHandler> ScientistHealthHandler;
    /// His health bar.
    Ref<Image> HealthBase;
    /// The keys of the prompts while he waits and while he walks.
    std::string DisplayText;
    std::string ProgressText;
    /// He stays invulnerable on the way.
    bool godMode = false;
    /// Optional: the template of the effect in which he boards, and his blood with the bones that it comes from.
    Ref<SceneObject> completeEffect;
    Ref<ParticleSystem> deathBloodEffect;
    Ref<ParticleSystem> deathBloodPuddle;
    Ref<SceneObject> head;
    Ref<SceneObject> bodyPosition;

    Ref<TargetChaseHandler> walker;
    Ref<Collider> mainCollider;
    /// Those of his ragdoll.
    std::vector<Ref<Collider>> limbColliders;
    Vec3 startPosition;
    bool isEscorted = false;
    bool _finished = false;
    /// He has arrived or died.
    bool finishedPlay = false;
};

}  // namespace corvane
