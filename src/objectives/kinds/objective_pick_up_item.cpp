/*
 * Completes a pick-up once its own item is collected and the pick-ups linked to it are done too.
 * The collecting itself is left to CollectObjective; onCollected deals with the item's looks,
 * while onUpdate waits for the joint progress to reach 1 before it reports and pays. The artifact
 * kind adds a condition for starting and notes its success in the session.
 */
#include "objectives/kinds/objective_pick_up_item.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "level/session/mission_controller.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void ObjectivePickUpItem::describe(Type<ObjectivePickUpItem>& type) {
    type.base<CollectObjective>();
    DESCRIBE_FIELDS(type, nameText, objectiveExp, expCurve, progressBar, progressFill, displayText, progressText,
                    disableColliderWhenCompleted);
    DESCRIBE_FIELDS(type, pickupObject, warpEffect, spawnCoins, ObjectiveCompletedAudioSourceToPlay);
    DESCRIBE_STATE(type, _finished);
}

void ObjectivePickUpItem::onCreate() {
    CollectObjective::onCreate();
    if (pickupObject) pickupObject->setActive(false);
}

void ObjectivePickUpItem::SetActive() {
    CollectObjective::SetActive();
    if (pickupObject) pickupObject->setActive(true);
}

void ObjectivePickUpItem::LinkObjective(Ref<IObjectiveHandler> handler) {
    // A handler linked twice would weigh double in the mean.
    if (!Utils::isInArray(handler, _linkedObjectives)) _linkedObjectives.push_back(handler);
}

float ObjectivePickUpItem::GetProgress() const {
    float sum = ownProgress();
    for (const Ref<IObjectiveHandler>& linked : _linkedObjectives) sum += linked->GetProgress();
    // The one added is this pick-up, so the divisor is never 0. Collected itself, with linked ones
    // at 1 and 0.4, it stands at 2.4 / 3 = 0.8.
    return sum / static_cast<float>(_linkedObjectives.size() + 1);
}

Vec3 ObjectivePickUpItem::GetCapturePosition() const {
    // Points to the first unfinished one, in the order of linking.
    for (const Ref<IObjectiveHandler>& linked : _linkedObjectives) {
        if (linked->GetProgress() < 1) return linked->GetCapturePosition();
    }
    return CollectObjective::GetCapturePosition();
}

void ObjectivePickUpItem::DebugFinish() {
    _collected = true;
    reportCompletion(Payout::None);
}

void ObjectivePickUpItem::onUpdate() {
    CollectObjective::onUpdate();
    if (!_collected || _finished || GetProgress() < 1) return;

    // Set before the report, so that coins and sound come once.
    _finished = true;
    reportCompletion(spawnCoins ? Payout::Coins : Payout::None);
    if (ObjectiveCompletedAudioSourceToPlay) ObjectiveCompletedAudioSourceToPlay->play();
}

void ObjectivePickUpItem::onCollected() {
    if (warpEffect) instantiate(warpEffect, object());
    if (pickupObject) pickupObject->setActive(false);
    if (const Ref<Animator> animator = findInChildren<Animator>()) animator->setBool("isCompleted", true);
}

void ObjectivePickUpArtifact::describe(Type<ObjectivePickUpArtifact>& type) { type.base<ObjectivePickUpItem>(); }

void ObjectivePickUpArtifact::SetActive() {
    const int index = MissionController::Instance()->getOptionalObjectiveIndex(object());
    const GameData& hub = *GameData::Instance();
    // A negative index means that the mission does not list this object. If the test fails the
    // base is not started, and the item stays hidden as onCreate left it.
    if (index >= 0 && !hub.isOptionalObjectiveOnMissionCompleted(hub.getSessionLevel(), index)) {
        ObjectivePickUpItem::SetActive();
    }
}

void ObjectivePickUpArtifact::onUpdate() {
    // The base goes first, so a finish in this frame is recorded in the same frame.
    ObjectivePickUpItem::onUpdate();
    if (!IsActive() || !IsFinished() || _artifactCollected) return;
    GameData::Instance()->setSessionArtifactCollected();
    _artifactCollected = true;
}

}  // namespace corvane
