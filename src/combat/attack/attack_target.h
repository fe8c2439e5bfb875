#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// How much attackers want this unit. One point of priority outweighs one unit of distance.
class AttackTarget : public Component {
public:
    static void describe(Type<AttackTarget>& type);

    /// With 0, an attacker keeps moving while it attacks this unit.
    int defaultPriority = 0;
    /// What this unit is worth to the allies of an enemy that it has hit.
    int attackerPriority = 0;
};

}  // namespace corvane
