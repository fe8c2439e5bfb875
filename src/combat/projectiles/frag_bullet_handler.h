#pragma once

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

/// Bursts into a ring of smaller shots where its projectile meets the map. It must come before the `BulletHandler`,
/// which switches the object off at the same contact.
class FragBulletHandler : public Component {
public:
    static void describe(Type<FragBulletHandler>& type);

    void spawnBullets();

    int NumberOfFrags = 0;
    int FragsSpeed = 0;
    PoolIds FragId = PoolIds::POOLED_UNNASSIGNED;
    /// Before the difficulty.
    float FragDamage = 0;
    /// Keep it below 1: each fragment heads for the point one unit from the centre.
    float SpawnDistance = 0;

private:
    void onTriggerEnter(Collider& other) override;
    void spawnFragment(Vec3 direction, float scaledFragDamage) const;
};

}  // namespace corvane
