/*
 * Works out how much gear hurts and whom it may hurt. The damage is the skill's upgrade value
 * times a remote factor, which applies in versus events. The two target functions share the rule
 * that a target is hostile and not the owner, one testing a single unit and the other scanning an
 * area.
 */
#include "skills/gear/gear_damage.h"

#include "combat/health/health_handler.h"
#include "level/session/level_info.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"

namespace corvane {

float versusDamageFactor(std::string_view gearRemoteId) {
    const Ref<GameData> hub = GameData::Instance();
    // The factor stays 1 without a remote id, without game data or outside a versus event, so the
    // damage is then the skill's own.
    if (gearRemoteId.empty() || !hub || !hub->isLiveEventVersus()) return 1;
    // A negative factor would heal what the gear hits.
    return RemoteConfigManager::GetNonNegativeResourceAttribute(gearRemoteId, "DeathmatchDamageMultiplier", 1.0f);
}

float gearDamage(const Skill& skill, std::string_view gearRemoteId) {
    return skill.GetSkillValue(skillCatalogue().DamageIncreaseUpgrade) * versusDamageFactor(gearRemoteId);
}

Ref<HealthHandler> hostileHealthOf(const SceneObject& unit, Ref<SceneObject> owner) {
    const Ref<HealthHandler> health = unit.find<HealthHandler>();
    return health && health->type == HealthType::TYPE_HOSTILE && &unit != owner.get() ? health : nullptr;
}

Ref<SceneObject> nearestHostile(Vec3 position, float maxDistance, Ref<SceneObject> owner) {
    Ref<SceneObject> nearest;
    float nearestDistance = kInfinity;
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(position, maxDistance)) {
        if (!unit.isOfType(HealthType::TYPE_HOSTILE) || unit.healthHandler->isDead() || unit.obj == owner) continue;
        const float gap = distance(position, unit.obj->position());
        if (gap >= nearestDistance) continue;
        nearest = unit.obj;
        nearestDistance = gap;
    }
    return nearest;
}

}  // namespace corvane
