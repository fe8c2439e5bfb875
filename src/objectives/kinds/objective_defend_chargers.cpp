/*
 * Adds a second phase to the defence: once the charge is full, the player must stand in a resized
 * circle to collect the battery. During the first phase onUpdate sets the charging rate and hands
 * over to the base class, which calls finishDefending at the end. From the next frame
 * pickUpBattery runs instead, until _itemCollected ends the objective.
 */
#include "objectives/kinds/objective_defend_chargers.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "objectives/objective_circle.h"

namespace corvane {
namespace {

constexpr float kRatePerCharger = 2;
constexpr float kPickUpRadius = 3;

}  // namespace

void ObjectiveDefendChargers::describe(Type<ObjectiveDefendChargers>& type) {
    type.base<ObjectiveDefendTarget>();
    DESCRIBE_FIELDS(type, chargingEffects, collectTime, pickupObject, warpEffect, pickUpText, pickingUpText);
    DESCRIBE_STATE(type, _itemCollected);
}

float ObjectiveDefendChargers::GetProgress() const {
    // Falls back from full to 0 when the phase changes; after that, 0.5 of 2 seconds collected
    // gives 0.25.
    return isDefendPhaseFinished() ? inverseLerp(0, collectTime, _currentCollectTime)
                                   : ObjectiveDefendTarget::GetProgress();
}

void ObjectiveDefendChargers::DebugFinish() {
    _itemCollected = true;
    reportCompletion(Payout::None);
}

void ObjectiveDefendChargers::onUpdate() {
    // Runs before the phase check, so that the effects also go out once the charge is full.
    showChargingEffects();
    if (!isDefendPhaseFinished()) {
        // Three standing chargers multiply the work done by 6, a single one by 2.
        _defendTimeMultiplier = kRatePerCharger * static_cast<float>(getNumberOfAliveDefendTargets());
        ObjectiveDefendTarget::onUpdate();
    } else if (!_itemCollected) {
        pickUpBattery();
    }
}

void ObjectiveDefendChargers::showChargingEffects() const {
    const bool isCharging = _isDefendTimerOn && !isDefendPhaseFinished();
    // An effect without a charger of its own is left as it is.
    for (std::size_t i = 0; i < std::min(chargingEffects.size(), targetCount()); ++i) {
        if (chargingEffects[i]) chargingEffects[i]->setActive(isCharging && isTargetAlive(i));
    }
}

void ObjectiveDefendChargers::finishDefending() {
    // Leaving the circle has to count from here on, since pickUpBattery takes time back outside
    // it.
    _objectiveCircle->canBeDeactivated = true;
    _objectiveCircle->Shrink(kPickUpRadius);
    start(hideHealthBars());
}

void ObjectiveDefendChargers::pickUpBattery() {
    timerProgressFill->setFillAmount(GetProgress());
    if (!_objectiveCircle->isActivated()) {
        _currentCollectTime = moveTowards(_currentCollectTime, 0, Time::delta());
        return say(pickUpText);
    }
    say(pickingUpText);
    _currentCollectTime += Time::delta();
    if (_currentCollectTime <= collectTime) return;

    if (warpEffect) instantiate(warpEffect, object());
    if (pickupObject) pickupObject->setActive(false);
    _itemCollected = true;
    objectiveCompleted();
}

}  // namespace corvane
