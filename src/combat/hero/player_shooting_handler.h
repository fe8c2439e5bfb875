#pragma once

#include "combat/attack/shooting_handler.h"
#include "engine/core/event.h"

namespace corvane {

class Animator;
class AttackButton;
class HealthHandler;
class PlayerSkillsData;
class Skill;

/// The gun of the hero and of bot players: upgrades, the control scheme's leave to fire, sounds, aim and cooling.
class PlayerShootingHandler : public ShootingHandler {
public:
    static void describe(Type<PlayerShootingHandler>& type);

    /// The table's row, without upgrades. Null until the character has started, unless one was set.
    WeaponSpecs* getActiveWeapon() const { return _activeWeapon; }
    void setActiveWeapon(WeaponSpecs* row);

    /// Whether it fires without the button.
    void setAutoAttack(bool on) { _autoAttack = on; }
    void setAllowAttack(bool on) { _allowAttack = on; }
    void setWeaponAnimator(Ref<Animator> animator) { weaponAnimator = animator; }

    /// Raised once per overheat.
    Event<> PlayerWeaponOverheatOccured;
};

}  // namespace corvane
