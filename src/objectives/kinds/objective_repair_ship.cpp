/*
 * Runs the repair of a grounded ship, from its parts to its take-off. A ShipPart stops its smoke
 * when done and raises OnPartRepaired, which the objective listens to from onCreate on. Progress
 * and the circle to work in come from CaptureParts. Once no part remains, a routine reports the
 * completion, triggers the flight and lastly switches the ship off.
 */
#include "objectives/kinds/objective_repair_ship.h"

#include "campaign/text/ingame_text_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "objectives/endings.h"

namespace corvane {
namespace {

constexpr float kPartBarHideDelay = 0.5f;
constexpr float kTakeOffDelay = 1.5f;
constexpr float kTextHideDelay = 1;

}  // namespace

void ShipPart::describe(Type<ShipPart>& type) {
    type.base<CapturePart>();
    DESCRIBE_FIELDS(type, smokeTrails, ShipPartRepairedAudioSource);
}

void ShipPart::onCompleted() {
    if (ShipPartRepairedAudioSource) ShipPartRepairedAudioSource->play();
    start(hideBarAfter(kPartBarHideDelay));
    for (const Ref<ParticleSystem>& smoke : smokeTrails) {
        if (smoke) smoke->emission = false;
    }
    // Raised after the part's own effects; for the last part it sets off the ship's ending.
    OnPartRepaired();
}

void ObjectiveRepairShip::describe(Type<ObjectiveRepairShip>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, ObjectiveName, objectiveExp, expCurve);
    DESCRIBE_FIELDS(type, captureText, collidersDisabledOnComplete, objectToDestroy);
    DESCRIBE_STATE(type, _isFinished);
    DESCRIBE_METHODS(type, hideUIWhenMissionComplete);
}

void ObjectiveRepairShip::onCreate() {
    CircleObjective::onCreate();
    shipParts = CaptureParts(object());
    for (const Ref<ShipPart>& part : findAllInChildren<ShipPart>()) {
        part->OnPartRepaired.add(this, &ObjectiveRepairShip::onPartRepaired);
    }
}

void ObjectiveRepairShip::SetActive() {
    StandardObjective::SetActive();
    shipParts.activate();
    say(captureText);
}

void ObjectiveRepairShip::SetColor(Color color) {
    CircleObjective::SetColor(color);
    shipParts.setColor(color);
}

// Pays no coins and skips the routine, so colliders, animator and ship stay untouched.
void ObjectiveRepairShip::DebugFinish() {
    _isFinished = true;
    reportCompletion(Payout::None);
}

void ObjectiveRepairShip::onUpdate() {
    // Asks for waves from the first bit of repair work on, not from activation.
    if (IsActive() && GetProgress() > 0) sendWaves(true);
}

void ObjectiveRepairShip::onPartRepaired() {
    if (shipParts.remaining() == 0) start(missionCompleted());
}

Routine ObjectiveRepairShip::missionCompleted() {
    // Set before the report, so that the controller finds the objective finished when it hears of
    // it.
    _isFinished = true;
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    reportCompletion(Payout::Coins);
    disableAll(collidersDisabledOnComplete);

    co_await seconds(kTakeOffDelay);
    // The ship's flight: the first animator of the objective's tree.
    if (const Ref<Animator> flight = findInChildren<Animator>()) flight->setBool("isCompleted", true);
    // Waits 3 seconds more, so the ship goes about 4.5 seconds after the last repair.
    co_await delayedDestroy(objectToDestroy);
}

void ObjectiveRepairShip::hideUIWhenMissionComplete() { start(hideTextSoon()); }

Routine ObjectiveRepairShip::hideTextSoon() {
    co_await seconds(kTextHideDelay);
    _ingameText->hideText();
}

}  // namespace corvane
