/*
 * Counts up capture time while the circle is activated and, if so configured, back down while it
 * is not. Completion is spread over two updates: the capture that reaches the goal stops the waves
 * and plays the sound, and the next update runs missionComplete. That pays out and raises
 * onObjectiveCompleted for listeners such as the drone. _finishedPlayed then ends all further
 * updates.
 */
#include "objectives/kinds/objective_capture_area.h"

#include "campaign/text/ingame_text_handler.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"

namespace corvane {

void ObjectiveCaptureArea::describe(Type<ObjectiveCaptureArea>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, ObjectiveName, objectiveExp, expCurve);
    DESCRIBE_FIELDS(type, captureTimeSeconds, decreaseProgressWhenLeavingCaptureArea, questProgress, progressBase,
                    captureObject, destroyAfterDelay, collidersDisabledOnComplete, captureText, capturingText,
                    LoopedSoundAudioSource, CompleteSoundAudioSource);
    DESCRIBE_STATE(type, _activeTime, _finishedPlayed);
}

void ObjectiveCaptureArea::onCreate() {
    CircleObjective::onCreate();
    _captureTimeAdjusted = withFasterCompletion(captureTimeSeconds);
    questProgress->setFillAmount(0);
    progressBase->object().setActive(false);
    _textCapture = enterPrompt(captureText);
    _textCapturing = Localizer::text(capturingText);
}

void ObjectiveCaptureArea::SetActive() {
    CircleObjective::SetActive();
    progressBase->object().setActive(true);
    _ingameText->showText(_textCapture, 0);
}

void ObjectiveCaptureArea::DebugFinish() {
    _activeTime = _captureTimeAdjusted + 1;
    reportCompletion(Payout::None);
}

void ObjectiveCaptureArea::onUpdate() {
    if (!IsActive() || _finishedPlayed) return;
    // Tested before the circle, so a finished capture completes even if the hero has just stepped
    // out.
    if (IsFinished()) return missionComplete();

    if (_objectiveCircle->isActivated()) {
        capture();
    } else {
        drain();
    }
    questProgress->setFillAmount(GetProgress());
}

void ObjectiveCaptureArea::capture() {
    const float work = workThisFrame();
    _activeTime += work;
    if (IsFinished()) {
        sendWaves(false);
        if (LoopedSoundAudioSource && LoopedSoundAudioSource->isPlaying()) LoopedSoundAudioSource->stop();
        if (CompleteSoundAudioSource) CompleteSoundAudioSource->play();
    } else {
        sendWaves(true);
    }
    // In the frame that completes the capture too, so that the loop starts over until the completion stops it.
    fadeIn(LoopedSoundAudioSource, loopSwellTime(work));
    _ingameText->setText(_textCapturing, true);
}

// Ignores the frame's work, so the loop swells with plain frame time however fast the capture
// goes.
float ObjectiveCaptureArea::loopSwellTime(float) const { return Time::delta(); }

void ObjectiveCaptureArea::drain() {
    _ingameText->setText(_textCapture, true);
    sendWaves(false);
    if (decreaseProgressWhenLeavingCaptureArea) _activeTime -= Time::delta();
    // Without the decrease the time never falls below 0, so the loop is not faded here. With it,
    // an empty capture dips below 0 again each frame and is reset, which keeps the fade going.
    if (_activeTime >= 0) return;

    _activeTime = 0;
    fadeOut(LoopedSoundAudioSource);
}

void ObjectiveCaptureArea::missionComplete() {
    // Set first, so that nothing called below can lead a later update in here again.
    _finishedPlayed = true;
    showCompletion(*progressBase, *questProgress);
    _objectiveCircle->Shrink(0);
    reportCompletion(Payout::Coins);
    onObjectiveCompleted();

    disableAll(collidersDisabledOnComplete);
    if (captureObject) {
        playEnding(*captureObject);
        // Starts after the ending has been played, and only if there is an object to remove.
        if (destroyAfterDelay) start(delayedDestroy(captureObject));
    }
    if (LoopedSoundAudioSource) LoopedSoundAudioSource->stop();
}

}  // namespace corvane
