#pragma once

#include "engine/core/event.h"
#include "objectives/circle_objective.h"

namespace corvane {

class Collider;

/// Hold the circle for a time, while the spawner beside this component sends waves.
class ObjectiveCaptureArea : public CircleObjective {
public:
    static void describe(Type<ObjectiveCaptureArea>& type);

    std::string GetName() const override { return ObjectiveName; }

    void SetActive() override;
    bool IsFinished() const override { return _activeTime >= _captureTimeAdjusted; }
    float GetProgress() const override { return _captureTimeAdjusted > 0 ? _activeTime / _captureTimeAdjusted : 1; }
    /// If it is running, it completes in the next frame as usual, and so reports again.
    void DebugFinish() override;

    Event<> onObjectiveCompleted;

protected:
    void onCreate() override;
    void onUpdate() override;

    /// For how many seconds the looped sound swells in a frame in which that much work is done.
    virtual float loopSwellTime(float workDone) const;

private:
    void capture();
    void drain();
    void missionComplete();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    /// A text key.
    std::string ObjectiveName;
    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    float captureTimeSeconds = 0;
    bool decreaseProgressWhenLeavingCaptureArea = true;
    /// The bar's fill and its frame.
    Ref<Image> questProgress;
    Ref<Image> progressBase;
    /// Optional. Its animators get "isCompleted".
    Ref<SceneObject> captureObject;
    bool destroyAfterDelay = false;
    std::vector<Ref<Collider>> collidersDisabledOnComplete;
    /// The keys of the prompts outside and inside the circle.
    std::string captureText;
    std::string capturingText;
    Ref<SoundSource> LoopedSoundAudioSource;
    Ref<SoundSource> CompleteSoundAudioSource;

    std::string _textCapture;
    std::string _textCapturing;
    float _captureTimeAdjusted = 0;
    float _activeTime = 0;
    bool _finishedPlayed = false;
};

}  // namespace corvane
