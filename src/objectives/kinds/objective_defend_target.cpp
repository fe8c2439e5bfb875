/*
 * Shields a set of targets until the player enters the circle, then exposes them to attack and
 * counts up to defendTime. onCreate and onStart put the targets in their dormant state,
 * startDefending undoes this, and onUpdate drives the failure check, defend and endDefence.
 * endDefence calls the virtual finishDefending, which here completes the objective at once but
 * lets a derived class add a phase. The lists are matched by index, so entry i of each belongs to
 * the same target.
 */
#include "objectives/kinds/objective_defend_target.h"

#include "campaign/text/ingame_text_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/health/health_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kGodModeSource = "ObjectiveDefendTarget";
constexpr float kSlowestEnding = 0.5f;
constexpr float kFastestEnding = 1.2f;

void showAt(const std::vector<Ref<SceneObject>>& effects, std::size_t index, Vec3 position) {
    if (index >= effects.size() || !effects[index]) return;
    effects[index]->setPosition(position);
    effects[index]->setActive(true);
}

}  // namespace

void ObjectiveDefendTarget::describe(Type<ObjectiveDefendTarget>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, objectiveNameText, objectiveExp, expCurve);
    DESCRIBE_FIELDS(type, defendTime, needToProtectAllTargets, timerProgressFill, progressBase, defendText,
                    defendingText);
    DESCRIBE_FIELDS(type, _healthHandler, _attackTarget, healthBase, _explosionEffect, _destroyedEffect);
    DESCRIBE_FIELDS(type, ObjectiveCompletedAudioSourceToPlay, ObjectiveDefendingAudioLoop,
                    PlayExplosionSoundOnTargetDestoy, AudioLoopsChangeOnDefendFinish);
    DESCRIBE_STATE(type, _isDefendTimerOn, _currentDefendTime, _failed);
}

void ObjectiveDefendTarget::onCreate() {
    CircleObjective::onCreate();
    _textDefending = Localizer::text(defendingText);
    for (const Ref<SceneObject>& bar : healthBase) bar->setActive(false);
    for (const Ref<HealthHandler>& health : _healthHandler) health->setEnabled(false);
    for (const Ref<AttackTarget>& target : _attackTarget) {
        // Saved in the order of _attackTarget, since startDefending restores by index; the
        // priority is 0 until then.
        _attackTargetDefaultPriority.push_back(std::exchange(target->defaultPriority, 0));
    }
    timerProgressFill->setFillAmount(0);
    progressBase->object().setActive(false);
}

void ObjectiveDefendTarget::onStart() {
    for (const Ref<HealthHandler>& health : _healthHandler) {
        health->SetGodMode(true, kGodModeSource);
        // Comes before the floor is set below, so that the floor is read from the health as it
        // stands after this change.
        health->increaseMaxHealth(GameData::Instance()->getDamageDifficultyMultiplier());
        // Invulnerability takes an update to set in, which a disabled component never gets.
        health->setMinHealth(health->getHealth());
    }
    // Adjusted once, in place, because both the progress and the end of the phase are measured
    // against it.
    defendTime = withFasterCompletion(defendTime);
}

void ObjectiveDefendTarget::SetActive() {
    CircleObjective::SetActive();
    for (const Ref<SceneObject>& bar : healthBase) bar->setActive(true);
    progressBase->object().setActive(true);
    say(GetName());
}

void ObjectiveDefendTarget::DebugFinish() {
    _isDefendTimerOn = true;
    // With the time at its end, onUpdate stops at IsFinished, so neither endDefence nor the
    // closing effects run.
    _currentDefendTime = defendTime;
    reportCompletion(Payout::None);
}

bool ObjectiveDefendTarget::isTargetAlive(std::size_t index) const {
    return index < _healthHandler.size() && _healthHandler[index] && !_healthHandler[index]->isDead();
}

int ObjectiveDefendTarget::getNumberOfAliveDefendTargets() const {
    int alive = 0;
    for (std::size_t i = 0; i < _healthHandler.size(); ++i) alive += isTargetAlive(i);
    return alive;
}

bool ObjectiveDefendTarget::isFailed() const {
    // With 3 targets of which 2 stand, this fails if all are needed, as 2 < 3, and otherwise not
    // until none stands. A missing entry counts as lost.
    return getNumberOfAliveDefendTargets() < (needToProtectAllTargets ? std::ssize(_healthHandler) : 1);
}

void ObjectiveDefendTarget::onUpdate() {
    // Comes before the checks, so that a target that falls after the end or the failure still
    // leaves its wreck.
    showWrecks();
    if (!IsActive() || IsFinished()) return;
    if (isFailed()) return fail();

    if (!_isDefendTimerOn && _objectiveCircle->isActivated()) startDefending();
    if (_isDefendTimerOn) defend();
    // Here endDefence runs once, because IsFinished is true from the next frame on. A class that
    // finishes later has to stop calling this method when the phase ends, as
    // ObjectiveDefendChargers does.
    if (isDefendPhaseFinished()) endDefence();
}

void ObjectiveDefendTarget::showWrecks() {
    for (std::size_t i = 0; i < std::min(_healthHandler.size(), _destroyedEffect.size()); ++i) {
        const Ref<HealthHandler> health = _healthHandler[i];
        // A wreck that is switched on marks its target as dealt with, so the explosion and its
        // sound come once. A target without a wreck entry gets neither.
        if (!health || !health->isDead() || !_destroyedEffect[i] || _destroyedEffect[i]->isActiveSelf()) continue;
        showAt(_destroyedEffect, i, health->object().position());
        showAt(_explosionEffect, i, health->object().position());
        if (PlayExplosionSoundOnTargetDestoy) AudioManager::Instance()->playSound(SoundIds::SOUND_EXPLOSION);
    }
}

void ObjectiveDefendTarget::startDefending() {
    _isDefendTimerOn = true;
    for (std::size_t i = 0; i < _attackTarget.size(); ++i) {
        if (_attackTarget[i]) _attackTarget[i]->defaultPriority = _attackTargetDefaultPriority[i];
    }
    for (const Ref<HealthHandler>& health : _healthHandler) {
        if (!health) continue;
        health->setEnabled(true);
        health->SetGodMode(false, kGodModeSource);
        // Lifts the floor set in onStart, which would otherwise keep the targets from losing
        // health.
        health->setMinHealth(0);
    }
    say(defendText);
    sendWaves(true);
    if (ObjectiveDefendingAudioLoop) ObjectiveDefendingAudioLoop->play();
}

void ObjectiveDefendTarget::defend() {
    _ingameText->setText(_textDefending, true);
    _currentDefendTime += workThisFrame() * _defendTimeMultiplier;
    // Names the base version, because a derived GetProgress may already measure its next phase in
    // the frame that fills the bar.
    timerProgressFill->setFillAmount(ObjectiveDefendTarget::GetProgress());
}

void ObjectiveDefendTarget::endDefence() {
    if (AudioLoopsChangeOnDefendFinish) switchSounds();
    for (const Ref<AttackTarget>& target : _attackTarget) {
        if (target) target->defaultPriority = 0;
    }
    sendWaves(false);
    finishDefending();
}

void ObjectiveDefendTarget::fail() {
    // While the player is dead no failure is reported, and _failed stays unset, so the question
    // comes up again in the next frame.
    if (_failed || ObjectiveCircle::GetPlayer()->find<HealthHandler>()->isDead()) return;
    _failed = true;
    say("OBJECTIVE_FAILED", kVerdictSeconds);
    reportFailure();
}

void ObjectiveDefendTarget::switchSounds() {
    if (ObjectiveDefendingAudioLoop) ObjectiveDefendingAudioLoop->stop();
    if (ObjectiveCompletedAudioSourceToPlay) ObjectiveCompletedAudioSourceToPlay->play();
}

void ObjectiveDefendTarget::objectiveCompleted() {
    _objectiveCircle->Shrink(0);
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    colorAsCompleted(*timerProgressFill);
    start(hideHealthBars());
    start(hideProgress(progressBase));
    for (const Ref<Animator>& animator : findAllInChildren<Animator>()) {
        animator->speed = Random::range(kSlowestEnding, kFastestEnding);
    }
    playEnding(object());
    if (!AudioLoopsChangeOnDefendFinish) switchSounds();
    reportCompletion(Payout::Coins);
}

Routine ObjectiveDefendTarget::hideHealthBars() {
    co_await seconds(kBarHideDelay);
    for (const Ref<SceneObject>& bar : healthBase) {
        // Checked after the wait, by which time a bar may be gone.
        if (bar) foldBar(*bar);
    }
}

}  // namespace corvane
