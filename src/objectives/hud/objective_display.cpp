/*
 * Fills one tracker line from its objective handler and folds or opens it by tweening its height.
 * SetObjective has to come before UpdateObjectiveStatus, which needs the handler, while the frame
 * update and ChangeState also accept a line without one. The checkmark doubles as state: a status
 * update switches it on at completion, and the frame update then keeps the bar and the colour mark
 * off. Folding and opening both end in slideTo, where 0 is open and 1 is folded.
 */
#include "objectives/hud/objective_display.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "objectives/objective_handler.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr float kCelebrationSeconds = 2;
constexpr std::string_view kRayPath = "Effects/Particles/VFX_ObjectiveComplete_Gold";

}  // namespace

void ObjectiveDisplay::describe(Type<ObjectiveDisplay>& type) {
    DESCRIBE_FIELDS(type, ObjectiveProgress, ObjectiveName, Checkmark, ObjectiveColor, ObjectiveCompleteEffect,
                    _minHeight, _maxHeight, _inactiveObjectiveColor, _hidingAnimationDuration);
    DESCRIBE_STATE(type, _isHidden);
}

void ObjectiveDisplay::onCreate() {
    UiComponent::onCreate();
    // A line without a progress bar has nothing to reset. One with a bar must have the colour mark
    // and the checkmark too.
    if (!ObjectiveProgress) return;
    ObjectiveProgress->setFillAmount(0);
    ObjectiveProgress->object().setActive(false);
    ObjectiveColor->object().setActive(true);
    Checkmark->object().setActive(false);
}

void ObjectiveDisplay::SetObjective(const Objective& entry) {
    _objective = entry.Handler;
    _isOptional = entry.IsOptional;
    ObjectiveName->setText(_objective->GetLocalizedName());
}

void ObjectiveDisplay::UpdateObjectiveStatus() {
    if (!_objective->IsActive()) {
        ObjectiveColor->object().setActive(false);
        return ObjectiveName->setColor(_inactiveObjectiveColor);
    }

    ObjectiveName->setColor(Color::white());
    ObjectiveColor->object().setActive(true);
    ObjectiveColor->setColor(_objective->GetColor());
    ObjectiveProgress->object().setActive(true);
    if (isFinished()) {
        ObjectiveColor->setColor(Color::white());
        ObjectiveColor->object().setActive(false);
        Checkmark->object().setActive(true);
        ObjectiveProgress->object().setActive(false);
        return;
    }
    // An optional objective keeps its bar, even empty or full.
    const float progress = _objective->GetProgress();
    if ((progress <= 0 || progress >= 1) && !_isOptional) ObjectiveProgress->object().setActive(false);
}

void ObjectiveDisplay::onUpdate() {
    if (!_objective) return;
    if (_objective->IsActive()) {
        ObjectiveName->setText(_objective->GetLocalizedName());
        ObjectiveProgress->setFillAmount(_objective->GetProgress());
    }
    const bool isOpen = !Checkmark->object().isActiveSelf();
    ObjectiveColor->object().setActive(isOpen);
    ObjectiveProgress->object().setActive(isOpen);
}

bool ObjectiveDisplay::isFinished() const { return _objective && _objective->IsFinished(); }

bool ObjectiveDisplay::canBeHidden() const { return !_objective || isFinished() || !_objective->IsActive(); }

void ObjectiveDisplay::ChangeState(bool shouldHide, bool shouldPlayEffect, bool hideOnComplete) {
    if (!object().isActive()) return;
    // A folded line that is asked to show leaves here, so that call does not switch on the
    // completion effect below.
    if (!shouldHide && _isHidden) return show();

    // Stands before the next test, so that a finished line that stays open gets its effect too.
    if (isFinished() && ObjectiveCompleteEffect) ObjectiveCompleteEffect->setActive(true);
    if (!shouldHide || _isHidden || !canBeHidden()) return;

    const bool lingers = hideOnComplete && (isFinished() || !_objective);
    // Only a hide that waits is kept as the pending fold, which a show cancels.
    if (lingers) {
        _hideOnCompleteRoutine = start(hide(kCelebrationSeconds));
    } else {
        start(hide(0));
    }
    if (isFinished() && shouldPlayEffect) SpawnVFXRayOnPlayer();
}

Routine ObjectiveDisplay::hide(float delay) {
    // Set before the wait, so that a second hide request during the delay is turned away in
    // ChangeState, while a show request gets through and cancels the fold.
    _isHidden = true;
    co_await realSeconds(delay);
    slideTo(1);
}

void ObjectiveDisplay::show() {
    _hideOnCompleteRoutine.stop();
    _isHidden = false;
    slideTo(0);
}

void ObjectiveDisplay::slideTo(float hidingProgress) {
    // Starts from the current value, so a line turned round halfway moves on from the height it
    // has.
    tween(this)
        .value(_hidingProgress, hidingProgress, {this, &ObjectiveDisplay::updateHidingAnimation})
        .seconds(_hidingAnimationDuration);
}

void ObjectiveDisplay::updateHidingAnimation(float value) {
    _hidingProgress = value;
    // With the default heights, a value of 0 gives 55, 0.5 gives 25.5 and 1 gives -4.
    uiRect().setHeight(lerp(_maxHeight, _minHeight, value));
}

void ObjectiveDisplay::SpawnVFXRayOnPlayer() {
    const Ref<SceneObject> ray = loadTemplate(kRayPath);
    if (!ray) return Debug::LogError("SpawnVFX ERROR: nothing at " + std::string(kRayPath));
    const Ref<SceneObject> hero = LevelController::Instance()->player;
    instantiate(ray, hero->position(), Quat::identity(), hero);
}

}  // namespace corvane
