#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/health/health_type.h"
#include "combat/projectiles/bullet_hit_reaction.h"
#include "engine/data/asset.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class HealthHandler;
class LineRenderer;
class MovementHandler;
class PlayerSkillsData;
class Skill;
struct ObjectInfo;

/// The charge of a grenade, rocket, bomb or exploding unit. It blows when its time is up, when its unit dies, on a
/// collision, or when its projectile hits, and then switches its object off.
///
/// The first line renderer on or below it shows how far the blast will reach.
class SelfExploder : public BulletHitReaction, public IResetable {
public:
    static void describe(Type<SelfExploder>& type);

    void react(SceneObject& /*target*/) override { explode(); }
    /// Arms it again.
    void reset() override;
    /// Only once until the next reset.
    void explode();

    /// The blast spares its owner, and takes its strength from the owner's skills when it has any.
    void assignOwner(Ref<SceneObject> unit);
    float getDamage();
    float getDamageRadius();
    float getEffectDurration();
    void RecalculateDmg();
    /// Works out the values that hold without skills. Only the first call counts.
    void init();

    /// Seconds from being armed to the blast; negative for never.
    float lifeTime = -1;
    float damageBase = 0;
    float dmgRadius = 0;
    bool isDamageFromGear = false;
    /// When empty, it becomes the weapon of the first owner that has one.
    std::string sourceId;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    void triggerByCollision();
    /// The share of `lifeTime` that has passed.
    float lifeShare() const { return lifeTime > 0 ? (Time::now() - lifeStart) / lifeTime : 0; }
    /// Widens a ring to `fullRadius` over half a second.
    void growRing(LineRenderer& ring, float& radius, float fullRadius) const;
    static void hideRing(Ref<LineRenderer> ring);
    /// Hides a ring at start, with the points of a whole circle.
    static void setUpRing(Ref<LineRenderer> ring);

    Ref<SceneObject> owner;
    /// Its timer runs.
    bool isActive = false;

private:
    bool isDue() const;
    void showRing(LineRenderer& ring, float radius) const;
    void tick();
    void showBlast() const;
    void blast(const ObjectInfo& unit) const;

    bool explodeOnDeath = false;
    /// A hero never sets these two off.
    bool explodeOnCollision = false;
    /// The timer waits for the first collision.
    bool triggerOnCollision = false;

    std::vector<HealthType> targetTypes;
    bool damageScalesWithDifficulty = false;
    /// The blast reaches this many times as far as its rings show.
    float dmgRadiusScalerForLookingForTargets = 1;
    /// The share of the damage that the hero's side is spared.
    float friendlyFireReduction = 0;
    StatusEffectIds effect = StatusEffectIds::STATUS_NONE;
    /// Replaces `effect` in versus matches.
    StatusEffectIds multiEffectOverride = StatusEffectIds::STATUS_NONE;
    float effectDuration = 0;
    float dpsBase = 0;
    bool dpsScalesWithDifficulty = false;
    AssetRef<Skill> damageSkill;
    AssetRef<Skill> radiusSkill;
    AssetRef<Skill> effectDurationSkill;
    /// The remote resource that holds its damage factor for versus matches.
    std::string gearRemoteId;

    float cameraShakeStrength = 0;
    PoolIds explodeEffect = PoolIds::POOLED_UNNASSIGNED;
    /// For an effect that is one unit across.
    bool scaleExplodeEffect = false;
    /// The rings lie around the point that its mover is heading for.
    bool drawAtTarget = false;
    /// A ring that reaches the edge of the blast as the time runs out.
    Ref<LineRenderer> lifeLineRenderer;

    SoundIds soundEffect = SoundIds::SOUND_NONE;
    SoundIds OnCollisionSoundId = SoundIds::SOUND_NONE;
    bool CollisionSoundPlayerOnFirstCollisionOnly = true;
    /// From the first collision on, each gap is the last one divided, down to the minimum.
    SoundIds PreBlowUpTickingSound = SoundIds::SOUND_NONE;
    float PreBlowUpTickingSoundStartGapTime = 0.5f;
    float PreBlowUpTickingSoundMinimumGapTime = 0.1f;
    float PreBlowUpTickingSoundGapDivider = 2;

    Ref<PlayerSkillsData> skillsData;
    Ref<HealthHandler> healthHandler;
    Ref<MovementHandler> movementHandler;
    Ref<LineRenderer> lineRenderer;

    bool initDone = false;
    float baseDmg = 0;
    float baseDmgRadius = 0;
    float baseEffectDuration = 0;
    float dmg = 0;
    float effectDps = 0;

    bool hasExploded = false;
    float lifeStart = 0;
    float lineRadius = 0;
    /// None until the first collision.
    std::optional<float> NextTick;
    float NextTickGap = 0;
};

}  // namespace corvane
