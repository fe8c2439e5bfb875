/*
 * Lists both priorities of an attack target as fields of its described type.
 */
#include "combat/attack/attack_target.h"

#include "engine/scene/describe.h"

namespace corvane {

void AttackTarget::describe(Type<AttackTarget>& type) { DESCRIBE_FIELDS(type, defaultPriority, attackerPriority); }

}  // namespace corvane
