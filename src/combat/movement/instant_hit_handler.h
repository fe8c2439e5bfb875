#pragma once

#include <vector>

#include "combat/movement/aimed_movement_handler.h"
#include "combat/projectiles/hit_effect.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

/// A shot that does not travel: in its first frame it hits along a fan of rays, as far as its weapon reaches.
class InstantHitHandler : public AimedMovementHandler {
public:
    static void describe(Type<InstantHitHandler>& type);

private:
    void onCreate() override;
    void onEnable() override { fired = false; }
    void onUpdate() override;
    void onDestroy() override;

    Vec3 rayDirection(int index) const;
    /// Gives the point where the ray ends.
    Vec3 shootRay(Vec3 along, float range, float damage) const;

    WeaponIds weaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    int numberOfHits = 3;
    /// Degrees between the outermost rays.
    float hitSpreadAngle = 15;

    std::vector<HitEffect> hitFx;
    bool fired = false;
};

}  // namespace corvane
