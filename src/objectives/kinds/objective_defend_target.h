#pragma once

#include "objectives/circle_objective.h"

namespace corvane {

class AttackTarget;
class HealthHandler;

/// Keep some targets standing for a time, which runs from the first step into the circle. Losing them loses the
/// mission.
class ObjectiveDefendTarget : public CircleObjective {
public:
    static void describe(Type<ObjectiveDefendTarget>& type);

    std::string GetName() const override { return objectiveNameText; }

    void SetActive() override;
    bool IsFinished() const override { return isDefendPhaseFinished(); }
    float GetProgress() const override { return defendTime > 0 ? _currentDefendTime / defendTime : 1; }
    bool IsTargetedByEnemies() const override { return _isDefendTimerOn && !IsFinished() && !isFailed(); }
    void DebugFinish() override;

    bool isDefendPhaseFinished() const { return _currentDefendTime >= defendTime; }
    bool isFailed() const;
    int getNumberOfAliveDefendTargets() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// The time is over, and the attackers have been called off.
    virtual void finishDefending() { objectiveCompleted(); }
    void objectiveCompleted();
    Routine hideHealthBars();
    bool isTargetAlive(std::size_t index) const;
    std::size_t targetCount() const { return _healthHandler.size(); }

    Ref<Image> timerProgressFill;
    float _defendTimeMultiplier = 1;
    bool _isDefendTimerOn = false;

private:
    void showWrecks();
    void startDefending();
    void defend();
    void endDefence();
    void fail();
    void switchSounds();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    /// A text key.
    std::string objectiveNameText;
    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    float defendTime = 0;
    /// Otherwise one survivor is enough.
    bool needToProtectAllTargets = false;
    Ref<Image> progressBase;
    /// These five have one entry for each target. The last two start switched off.
    std::vector<Ref<HealthHandler>> _healthHandler;
    std::vector<Ref<AttackTarget>> _attackTarget;
    std::vector<Ref<SceneObject>> healthBase;
    std::vector<Ref<SceneObject>> _explosionEffect;
    std::vector<Ref<SceneObject>> _destroyedEffect;
    /// The keys of the prompts at the start of the defence and during it.
    std::string defendText;
    std::string defendingText;
    Ref<SoundSource> ObjectiveCompletedAudioSourceToPlay;
    Ref<SoundSource> ObjectiveDefendingAudioLoop;
    bool PlayExplosionSoundOnTargetDestoy = false;
    /// The loop gives way to the closing sound when the time is over, rather than at completion.
    bool AudioLoopsChangeOnDefendFinish = false;

    std::vector<int> _attackTargetDefaultPriority;
    std::string _textDefending;
    float _currentDefendTime = 0;
    bool _failed = false;
};

}  // namespace corvane
