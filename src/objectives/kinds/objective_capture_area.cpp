#include "objectives/kinds/objective_capture_area.h"

#include "campaign/text/ingame_text_handler.h"
#include "enemies/enemy_spawner.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

constexpr float kLoopFadePerSecond = 0.3f;

void fadeIn(SoundSource& loop) {
    if (!loop.isPlaying()) return loop.play();
    loop.volume = moveTowards(loop.volume, 1, kLoopFadePerSecond * Time::delta());
}

void fadeOut(SoundSource& loop) {
    loop.volume = moveTowards(loop.volume, 0, kLoopFadePerSecond * Time::delta());
    if (loop.volume == 0) loop.stop();
}

}  // namespace

void ObjectiveCaptureArea::describe(Type<ObjectiveCaptureArea>& type) {
    type.base<StandardObjective>();
    DESCRIBE_FIELDS(type, captureTimeSeconds, decreaseProgressWhenLeavingCaptureArea, questProgress, progressBase,
                    captureObject, destroyAfterDelay, collidersDisabledOnComplete, captureText, capturingText,
                    LoopedSoundAudioSource, CompleteSoundAudioSource);
    DESCRIBE_STATE(type, _activeTime, _finishedPlayed);
}

void ObjectiveCaptureArea::onCreate() {
    _captureTimeAdjusted = withFasterCompletion(captureTimeSeconds);
    _spawner = find<EnemySpawner>();
    sendWaves(false);

    _objectiveCircle = findInChildren<ObjectiveCircle>(Search::InactiveToo);
    _objectiveCircle->object().setActive(false);
    sqrRadius = square(_objectiveCircle->Radius);
    questProgress->setFillAmount(0);
    progressBase->object().setActive(false);

    _ingameText = findInChildren<IngameTextHandler>();
    _textCapture = enterPrompt(captureText);
    _textCapturing = Localizer::text(capturingText);
}

void ObjectiveCaptureArea::SetActive() {
    StandardObjective::SetActive();
    progressBase->object().setActive(true);
    _objectiveCircle->object().setActive(true);
    _ingameText->showText(_textCapture, 0);
}

void ObjectiveCaptureArea::SetColor(Color color) {
    StandardObjective::SetColor(color);
    _objectiveCircle->SetActiveColor(color);
}

void ObjectiveCaptureArea::DebugFinish() {
    _activeTime = _captureTimeAdjusted + 1;
    reportCompletion(Payout::None);
}

float ObjectiveCaptureArea::GetCaptureRange() const { return _objectiveCircle->Radius - 1; }

Vec3 ObjectiveCaptureArea::GetCapturePosition() const { return _objectiveCircle->object().position(); }

void ObjectiveCaptureArea::onUpdate() {
    if (!IsActive() || _finishedPlayed) return;
    if (IsFinished()) return missionComplete();

    if (_objectiveCircle->isActivated()) {
        capture();
    } else {
        drain();
    }
    questProgress->setFillAmount(GetProgress());
}

void ObjectiveCaptureArea::capture() {
    _activeTime += Time::delta() * ObjectiveTimeRobotCompletionBoost(object().position(), sqrRadius);
    sendWaves(!IsFinished());
    if (IsFinished() && CompleteSoundAudioSource) CompleteSoundAudioSource->play();
    if (LoopedSoundAudioSource) fadeIn(*LoopedSoundAudioSource);
    _ingameText->setText(_textCapturing, true);
}

void ObjectiveCaptureArea::drain() {
    _ingameText->setText(_textCapture, true);
    sendWaves(false);
    if (decreaseProgressWhenLeavingCaptureArea) _activeTime -= Time::delta();
    if (_activeTime >= 0) return;

    _activeTime = 0;
    if (LoopedSoundAudioSource) fadeOut(*LoopedSoundAudioSource);
}

void ObjectiveCaptureArea::missionComplete() {
    _finishedPlayed = true;
    sendWaves(false);
    showCompletion(*progressBase, *questProgress, _ingameText);
    _objectiveCircle->Shrink(0);
    reportCompletion(Payout::Coins);
    onObjectiveCompleted();

    for (const Ref<Collider>& collider : collidersDisabledOnComplete) {
        if (collider) collider->setEnabled(false);
    }
    if (captureObject) {
        for (const auto& animator : captureObject->findAllInChildren<Animator>())
            animator->setBool("isCompleted", true);
        if (destroyAfterDelay) start(delayedDestroy(captureObject));
    }
    if (LoopedSoundAudioSource) LoopedSoundAudioSource->stop();
}

void ObjectiveCaptureArea::sendWaves(bool on) {
    if (_spawner) _spawner->setActive(on);
}

}  // namespace corvane
