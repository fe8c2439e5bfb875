#pragma once

#include <vector>

#include "combat/health/health_type.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class LineRenderer;
class Skill;
class SkillUpgradeType;

/// A marker that slides after the best target near it and calls down a series of strikes, each announced by a shrinking
/// circle and a beam. The `PlayerSpawned` beside it knows its owner.
class OrbitalStriker : public Component, public IResetable {
public:
    static void describe(Type<OrbitalStriker>& type);

    void reset() override;
    float getExplosionDamage() const;
    int getNumberOfStrikes() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    Ref<SceneObject> owner() const;
    float ownersValue(const Skill& skill, const AssetRef<SkillUpgradeType>& upgradeType) const;
    void growArea();
    void warn();
    void followTarget();
    void strike();

    /// These two hold where the skills below are not set.
    int count = 0;
    float explosionDmg = 0;
    AssetRef<Skill> strikesIncreaseSkill;
    AssetRef<Skill> damageIncreaseSkill;
    float explosionRadius = 0;
    /// Seconds: while the area circle grows; from then to each next strike; and of warning before a strike.
    float startCooldown = 0;
    float interval = 0;
    float strikeDelay = 0;
    float movementSpeed = 0;
    PoolIds explosionEffect = PoolIds::POOLED_UNNASSIGNED;
    Ref<LineRenderer> dmgAreaLine;
    Ref<LineRenderer> strikeLine;
    /// The side that it follows, and those that it hurts.
    HealthType targetType = HealthType::TYPE_HOSTILE;
    std::vector<HealthType> damagesTypes;
    SoundIds IncomingStrikeSound = SoundIds::SOUND_NONE;

    int _strikeCount = 0;
    float _start = 0;
    float _lastStrike = 0;
    bool _hasStarted = false;
    bool _isEffectSpawned = false;
    Ref<SceneObject> _target;
    /// The beam of the coming or the last strike.
    Ref<SceneObject> explosion;
};

}  // namespace corvane
