/*
 * Freezes the hero on a hit: the ice and a countdown appear, and a routine locks the controls,
 * waits and unlocks them. The state is shared by all projectiles of this kind, so a hit during a
 * freeze replaces the running routine instead of adding a second one.
 */
#include "combat/projectiles/freezing_bullet_handler.h"

#include "combat/bars/duration_element.h"
#include "combat/controls/tap_to_move.h"
#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "level/session/level_controller.h"
#include "skills/gear/skill_slot.h"

namespace corvane {

namespace {

/// The one freeze that there can be. All of it belongs to the level, so it reads as over once the level is gone.
struct HeroFreeze {
    RoutineHandle freezingCoroutine;
    Ref<SceneObject> freezeEffectGameobject;
    Ref<DurationElement> durationElement;
};

void setControlsFree(Ref<SceneObject> hero, bool free) {
    // The controls are looked up anew on each call, and whatever is not found is skipped.
    const Ref<SceneObject> trigger = SceneObject::findByName("AttackButton");
    if (const Ref<Button> button = trigger ? trigger->find<Button>() : nullptr) button->setInteractable(free);
    if (const Ref<SceneObject> gearSlots = SceneObject::findByName("ActionButtons")) {
        for (const SceneObject* child : gearSlots->childrenInPlace()) {
            if (const Ref<SkillSlot> slot = child->find<SkillSlot>()) slot->setButtonInteractable(free);
        }
    }
    if (const Ref<TapToMove> mover = hero ? hero->find<TapToMove>() : nullptr) {
        if (!free) mover->stop(true);
        // The qualified name calls Component's version directly, past any override in TapToMove.
        mover->Component::setEnabled(free);
    }
}

void showFreeze(SceneObject& hero, Ref<SceneObject> effect, float duration) {
    HeroFreeze& freeze = runState<HeroFreeze>();
    freeze.freezeEffectGameobject = instantiate(effect, hero);
    freeze.durationElement = LevelController::Instance()->RequestDurationElement();
    // Without a countdown element the ice still shows, and holdHero still removes it.
    if (!freeze.durationElement) return;
    freeze.durationElement->assignOwner(freeze.freezeEffectGameobject);
    freeze.durationElement->SetDuration(duration);
    freeze.durationElement->StartCounting();
}

Routine holdHero(Ref<SceneObject> hero, float duration) {
    setControlsFree(hero, false);
    co_await seconds(duration);
    destroy(runState<HeroFreeze>().freezeEffectGameobject);
    setControlsFree(hero, true);
}

}  // namespace

void FreezingBulletHandler::describe(Type<FreezingBulletHandler>& description) {
    description.base<BulletHandler>();
    DESCRIBE_FIELDS(description, FreezeEffect, freezeDuration);
}

void FreezingBulletHandler::collidedWith(SceneObject& other) {
    // The base may return early or switch the object off; the freeze below does not depend on
    // that.
    BulletHandler::collidedWith(other);
    const Ref<LevelController> level = LevelController::Instance();
    if (!other.hasTag("Player") || !level) return;

    HeroFreeze& freeze = runState<HeroFreeze>();
    if (freeze.freezingCoroutine.isRunning()) {
        // The old routine must not reach its end, or it would remove the ice and free the hero too
        // soon. With a freezeDuration of 2, hits at 0 and 1.5 seconds free the hero at 3.5. The
        // ice already shown is kept for the new routine to destroy.
        freeze.freezingCoroutine.stop();
        if (freeze.durationElement) freeze.durationElement->refreshStartTimestamp();
    } else {
        showFreeze(other, FreezeEffect, freezeDuration);
    }
    // The level hosts it, so that it outlives this projectile.
    freeze.freezingCoroutine = level->start(holdHero(other, freezeDuration));
    remove();
}

}  // namespace corvane
