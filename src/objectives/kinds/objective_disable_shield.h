#pragma once

#include "objectives/bomb_objective.h"
#include "objectives/capture_part.h"

namespace corvane {

class ParticleSystem;
class Renderer;

/// A pylon that feeds a shield until it is captured.
class ShieldDisabler : public CapturePart {
public:
    static void describe(Type<ShieldDisabler>& type);

private:
    void onCompleted() override;

    /// Optional: the power at its tip, and on its way to the shield.
    Ref<ParticleSystem> effectBall;
    Ref<ParticleSystem> effectRay;
};

/// Capture the three disablers around a shielded structure, and then bomb it. Its own circle must come before theirs.
class ObjectiveDisableShield : public BombObjective {
public:
    static void describe(Type<ObjectiveDisableShield>& type);

    std::string GetName() const override { return "OBJECTIVE_DESTROY_FACTORY"; }
    void SetActive() override;
    void SetColor(Color color) override;
    /// A quarter for each disabler, and one for the bomb.
    float GetProgress() const override;
    /// Once the bomb is planted.
    bool IsFinished() const override;
    /// Sets the bomb's time far beyond its end, so that its share alone finishes the objective.
    void DebugFinish() override;

private:
    void onCreate() override;
    void onUpdate() override;
    void onBlownUp() override;
    const ObjectiveCircle& circleToWorkIn() const override;

    void weakenShield();
    void dropShield();
    void plant();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }
    const Ref<Image>& barFill() const override { return questProgress; }

    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;
    Ref<Image> questProgress;

    float plantBombTime = 0;
    Ref<SceneObject> shieldPrefab;
    /// Its material has the values "_Color" and "_Rim".
    Ref<Renderer> shieldMeshRenderer;
    Ref<SceneObject> objectToDestroy;
    /// Optional: for each disabler that is taken.
    Ref<SoundSource> ShieldDisabledAudioSource;

    CaptureParts shieldDisablers;
    int _prevFrameActiveDisablers = 0;
    bool _shieldDownComplete = false;
    float _currentPlantBombTime = 0;
};

}  // namespace corvane
