/*
 * Takes control from an owner by flipping a switch on three of its parts, and keeps references to
 * them so that the same parts are switched back later.
 */
#include "skills/gear/melee/owner_takeover.h"

#include "combat/attack/attack_handler.h"
#include "combat/controls/tap_to_move.h"
#include "combat/health/health_handler.h"

namespace corvane {

void OwnerTakeover::seize(const SceneObject& owner) {
    attackHandler = owner.find<AttackHandler>();
    tapToMoveHandler = owner.find<TapToMove>();
    healthHandler = owner.find<HealthHandler>();
    attackHandler->preventAttacks = true;
    tapToMoveHandler->setEnabled(false);
    healthHandler->SetGodMode(true, godModeSource);
}

// Each reference is emptied as it is read, so a second call finds nothing and changes nothing.
void OwnerTakeover::release() {
    if (const auto attack = std::exchange(attackHandler, {})) attack->preventAttacks = false;
    if (const auto steering = std::exchange(tapToMoveHandler, {})) steering->setEnabled(true);
    if (const auto health = std::exchange(healthHandler, {})) health->SetGodMode(false, godModeSource);
}

}  // namespace corvane
