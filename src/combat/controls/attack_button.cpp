/*
 * While pressed, makes the hero's gun pick the closest target on each update, or fire without one
 * when there is none.
 */
#include "combat/controls/attack_button.h"

#include "combat/attack/attack_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "state/game_data.h"

namespace corvane {

void AttackButton::describe(Type<AttackButton>& type) { DESCRIBE_STATE(type, _attackPressed, _clickCount); }

void AttackButton::onCreate() { _button = find<Button>(); }

bool AttackButton::isPressed() const { return _attackPressed && _button->isInteractable(); }

void AttackButton::onPointerDown(const PointerEvent&) {
    GameData::Instance()->countAttackButtonUse();
    _attackPressed = true;
}

void AttackButton::onUpdate() {
    if (!isPressed()) return;
    // Counts updates with the button pressed, not separate presses.
    ++_clickCount;

    if (!_attackHandler) {
        if (const Ref<SceneObject> hero = levelHero()) _attackHandler = hero->find<AttackHandler>();
    }
    if (!_attackHandler) return;

    AttackHandler& gun = *_attackHandler;
    // A gun that already has a target or is firing is left alone, so holding the button does not
    // switch targets.
    if (!gun.isTargetingAllowed() || gun.getTarget() || gun.isFiring()) return;
    gun.setClosestTarget();
    if (!gun.getTarget()) gun.forceFire();
}

}  // namespace corvane
