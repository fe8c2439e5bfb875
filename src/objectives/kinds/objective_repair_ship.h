#pragma once

#include "engine/core/event.h"
#include "objectives/capture_part.h"
#include "objectives/circle_objective.h"

namespace corvane {

class Collider;
class ParticleSystem;

/// A damaged part of a ship, which smokes until it is repaired.
class ShipPart : public CapturePart {
public:
    using ShipPartStatus = Event<>;

    static void describe(Type<ShipPart>& type);

    ShipPartStatus OnPartRepaired;

private:
    void onCompleted() override;

    std::vector<Ref<ParticleSystem>> smokeTrails;
    /// Optional.
    Ref<SoundSource> ShipPartRepairedAudioSource;
};

/// Repair the three parts of a grounded ship, which then flies off. Its own circle, which never shows, must come before
/// theirs.
class ObjectiveRepairShip : public CircleObjective {
public:
    static void describe(Type<ObjectiveRepairShip>& type);

    std::string GetName() const override { return ObjectiveName; }

    void SetActive() override;
    void SetColor(Color color) override;
    bool IsFinished() const override { return _isFinished; }
    float GetProgress() const override { return shipParts.progress(); }
    /// The ship stays where it is.
    void DebugFinish() override;

    /// For the flight's animation to call.
    void hideUIWhenMissionComplete();

private:
    void onCreate() override;
    void onUpdate() override;
    const ObjectiveCircle& circleToWorkIn() const override { return shipParts.nextCircle(*_objectiveCircle); }

    void onPartRepaired();
    Routine missionCompleted();
    Routine hideTextSoon();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    /// A text key.
    std::string ObjectiveName;
    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    /// The key of the prompt.
    std::string captureText;
    std::vector<Ref<Collider>> collidersDisabledOnComplete;
    /// Optional: the ship, which is switched off after its flight.
    Ref<SceneObject> objectToDestroy;

    CaptureParts shipParts;
    bool _isFinished = false;
};

}  // namespace corvane
