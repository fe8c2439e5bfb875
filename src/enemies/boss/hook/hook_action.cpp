/*
 * Throws pooled hooks in a fan and drags the hero along with a hook that reports touching him. The
 * action itself only launches things: each `HookMovement` flies by itself, a detached timer ends
 * the action once a full throw has had time to go out and back, and `pull` runs separately for
 * each grab. What ends a pull is the hook's object going inactive.
 */
#include "enemies/boss/hook/hook_action.h"

#include "combat/pooled_effects.h"
#include "enemies/boss/hook/hook_movement.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "level/session/level_controller.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr float kPullRate = 5;

void setControlsUsable(Ref<Button> attackButton, bool usable) {
    if (attackButton) attackButton->setInteractable(usable);
    LevelController::Instance()->SetAllSkillsInteractable(usable);
}

}  // namespace

void HookAction::describe(Type<HookAction>& type) {
    DESCRIBE_FIELDS(type, Hook, SpreadDistance, SpreadDuration, ShrinkDuration, GrabDistance, AngularSpread, HooksCount,
                    ProjectileId);
}

void HookAction::onStart() {
    installAndStartHooks();
    runDetached(endAfter(SpreadDuration + ShrinkDuration));
}

void HookAction::installAndStartHooks() {
    const Vec3 ahead = toTarget().flat().normalized();
    for (int i = 0; i < HooksCount; ++i) {
        // Centres the fan on the target: at 10 degrees, 3 hooks turn by -10, 0 and 10, and 4 by
        // -15, -5, 5 and 15.
        const float turn = AngularSpread * (static_cast<float>(i) - static_cast<float>(HooksCount - 1) / 2);
        throwHook(Quat::angleAxis(turn, Vec3::up()) * ahead);
    }
}

void HookAction::throwHook(Vec3 direction) {
    const Ref<SceneObject> pooled = placeFromPool(ProjectileId, boss().position());
    const Ref<HookMovement> hook = pooled ? pooled->findInChildren<HookMovement>() : nullptr;
    if (!hook) return;

    // The settings go in before the throw, since a hook that is under way refuses them.
    hook->SetSpreadingDistance(SpreadDistance);
    hook->SetSpreadingDuration(SpreadDuration);
    hook->SetShrinkingDuration(ShrinkDuration);
    hook->SetGrabDistance(GrabDistance);
    hook->StartSpreading(&boss(), direction);
    // Has to follow `StartSpreading`, which clears the listeners.
    hook->OnPlayerGrab.add(this, &HookAction::grab);
}

Routine HookAction::pull(Ref<LineRenderer> line, Ref<SceneObject> hero) {
    const Ref<SceneObject> attackControl = SceneObject::findByName("AttackButton");
    const Ref<Button> attackButton = attackControl ? attackControl->find<Button>() : nullptr;
    if (!attackButton) Debug::LogWarning("A hook holds the hero, but there is no AttackButton to lock");
    setControlsUsable(attackButton, false);

    // `HookMovement` deactivates its object once the line is wound in, which ends this loop and
    // gives the controls back.
    while (hero && line && line->object().isActive()) {
        if (!line->positions.empty()) {
            const Vec3 here = hero->position();
            const Vec3 tip = line->object().toWorld(line->positions.back());
            // The step grows with the gap: in a frame of 0.02 seconds, a hero 4 away covers 0.4 of
            // it, but one 1 away only 0.1. His height stays as it was.
            hero->setPosition(lerp(here, tip, Time::delta() * distance(here, tip) * kPullRate).withY(here.y));
        }
        co_await nextFrame();
    }
    setControlsUsable(attackButton, true);
}

}  // namespace corvane
