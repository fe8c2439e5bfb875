#pragma once

#include "objectives/collect_objective.h"

namespace corvane {

/// Collect an item by standing beside it. With further pick-ups linked to it, it is done once they all are.
class ObjectivePickUpItem : public CollectObjective {
public:
    static void describe(Type<ObjectivePickUpItem>& type);

    std::string GetName() const override { return nameText; }

    void SetActive() override;
    bool IsFinished() const override { return _finished; }
    /// The mean over this pick-up and the linked ones.
    float GetProgress() const override;
    /// The linked pick-ups come first.
    Vec3 GetCapturePosition() const override;
    /// Unless a linked pick-up is left, it reports again in the next frame.
    void DebugFinish() override;

    void LinkObjective(Ref<IObjectiveHandler> handler);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void onCollected() override;

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }
    Parts parts() const override {
        return {progressBar, progressFill, displayText, progressText, disableColliderWhenCompleted};
    }

    /// A text key.
    std::string nameText;
    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;
    Ref<SceneObject> progressBar;
    Ref<Image> progressFill;
    /// The keys of the prompts outside and inside the circle.
    std::string displayText;
    std::string progressText;
    bool disableColliderWhenCompleted = true;

    /// Optional: the item, which shows from the start of the objective until it is collected, and its last effect.
    Ref<SceneObject> pickupObject;
    Ref<SceneObject> warpEffect;
    bool spawnCoins = true;
    Ref<SoundSource> ObjectiveCompletedAudioSourceToPlay;

    std::vector<Ref<IObjectiveHandler>> _linkedObjectives;
    bool _finished = false;
};

/// An optional pick-up that a mission offers only until it has been brought home once.
class ObjectivePickUpArtifact : public ObjectivePickUpItem {
public:
    static void describe(Type<ObjectivePickUpArtifact>& type);

    void SetActive() override;

private:
    void onUpdate() override;

    bool _artifactCollected = false;
};

}  // namespace corvane
