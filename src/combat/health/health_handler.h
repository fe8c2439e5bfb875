#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/health/damage_type.h"
#include "combat/health/god_mode_sources.h"
#include "combat/health/health_type.h"
#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class Image;
class PlayerSkillsData;
class Renderer;
class Skill;
class StatusEffectHandler;

/// Is given the attacker, which may be none.
using AttackedCallback = Callback<Ref<SceneObject>>;

/// The side, health and death of a fighting unit, and how it flinches when it is hit.
class HealthHandler : public Component, public IResetable {
public:
    static void describe(Type<HealthHandler>& description);

    /// The one way to hurt or heal a unit. Negative damage heals, even through invulnerability, and a hit of 0 only
    /// makes the unit notice its attacker. `sourceId` names the weapon or gear for the kill statistics.
    virtual void getHit(Vec3 force, float damage, DamageType damageType, Ref<SceneObject> attacker,
                        bool isDamageFromGear, std::string_view sourceId);
    /// A plain hit, which counts for no weapon or gear.
    void hurt(float damage, Ref<SceneObject> attacker, Vec3 force = {}) {
        getHit(force, damage, DamageType::TYPE_DEFAULT, attacker, false, "");
    }
    void heal(float amount, Ref<SceneObject> healer = {}) {
        getHit({}, -amount, DamageType::TYPE_HEAL, healer, false, "");
    }
    /// The chance that a hit with a force staggers the unit.
    virtual float getStaggerChance() const { return 0; }
    /// Never before the unit has started.
    virtual bool isDead() const { return _health <= 0 && _hasStarted; }
    /// Back to full health. Invulnerability and the health floor stay.
    void reset() override;
    /// Dies on the spot, whatever its health: the callbacks, the sounds and the death effect, then back to its pool.
    void kill();
    /// The pooled death effect at the unit's ground spot, at the unit's size for it.
    void showDeathEffect();

    /// Each registration fires once, so a pooled unit's listeners register again for every life. Adding the same
    /// callback twice adds it once.
    void addOnDeathCallback(Callback<> callback);
    void removeOnDeathCallback(const Callback<>& callback);

    float getHealth() const { return _health; }
    /// No clamping, and no death.
    void setHealth(float health) { _health = health; }
    int getMaxHealth() const { return maxHealth; }
    /// Both refill the health.
    void setMaxHealth(int health);
    void increaseMaxHealth(float factor);
    /// From 0 to 1.
    float getHealthPercentage() const { return maxHealth < 1 ? 0 : _health / static_cast<float>(maxHealth); }
    bool hasTakenDamage() const { return _health < static_cast<float>(maxHealth); }
    /// Hits cannot take the health below this.
    void setMinHealth(float health) { _minHealth = health; }

    /// The maximum that the base health, the difficulty, the owner's skills and the custom factor come to.
    int getInitialHealth() const;
    /// The unit keeps its share of health.
    void SetCustomHealthMultiplier(float factor);
    float GetCustomHealthMultiplier() const { return customHealthMultiplier; }
    /// Takes the maximum health from that character's skills, and resets.
    void SetOwner(Ref<SceneObject> owner);

    /// Adds, renews or removes one named source of invulnerability; 0 seconds is for ever. It takes effect at the
    /// unit's next update.
    void SetGodMode(bool enable, std::string_view id, float seconds = 0);
    /// Whether there is a source right now.
    bool isGodModeActive() const { return !_godModeSources.isEmpty(); }
    /// Whether hits are being blocked.
    bool getGodMode() const { return _godMode; }
    /// The factor on every hit and heal, until the next reset.
    float& StunModeHitDamageMultiplier() { return InStunModeHitDamageMultiplier; }

    /// These three count from the last reset.
    float getTotalDamage() const { return _totalDamage; }
    float getTotalDamageFromGear() const { return _totalDamageFromGear; }
    Ref<SceneObject> getLastAttacker() const { return _lastAttacker; }
    Ref<SceneObject> getLastAttackerNotCleared() const { return _lastAttackerNotCleared; }
    /// The source of the hit that killed the unit.
    const std::string& getLastAttackSource() const { return _lastAttackSource; }

    /// False when the unit has no such sound, so that the projectile plays its own.
    bool playBulletHitSound();

    HealthType type = HealthType::TYPE_NONE;
    float healthBase = 0;
    bool healthScalesWithDifficulty = false;
    bool healthScalesInMultiplayer = true;
    /// Its armour value, at the owner's level, replaces `healthBase`.
    AssetRef<Skill> healthIncreaseSkill;

    Ref<SceneObject> healthBarRoot;
    Ref<Image> healthbar;
    bool hideBarAtFullHealth = false;
    bool hideHealthBarOnDeath = true;

    /// Multiplies the model for a moment after a hit.
    Color hitColor;
    /// A lethal hit ends in `kill`. Otherwise the body stays, for its brain or controller to deal with.
    bool useGenericDeath = false;
    PoolIds deathEffect = PoolIds::POOLED_UNNASSIGNED;
    float deathEffectScale = 1;
    float DeathCameraShakeStrength = 0;

    AttackedCallback attackedCallback;
    /// The last hit came from the hero, and not from gear.
    bool isLastDamageFromPlayer = false;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    Ref<PlayerSkillsData> _skillsData;
    /// What flashes on a hit.
    Ref<Renderer> _renderer;

private:
    void noteAttacker(Ref<SceneObject> attacker, bool isDamageFromGear);
    void takeDamage(float damage, bool isDamageFromGear);
    void applyHitEffects(Vec3 force, DamageType damageType);
    void dieFromHit(Ref<SceneObject> attacker, bool isDamageFromGear, std::string_view sourceId);
    void onDeath();

    // What the player sees and hears, in health_feedback.cpp.
    void resetLook();
    void flinch();
    void fadeFlash();
    void showFlashColor();
    void turnHitBone();
    void updateBar();
    void warnOfDeath();
    void playDeathSounds();
    void shakeCamera();

    float _health = 0;
    int maxHealth = 0;
    bool _hasStarted = false;
    bool _godMode = false;
    float _minHealth = 0;
    float customHealthMultiplier = 1;
    float InStunModeHitDamageMultiplier = 1;
    GodModeSources _godModeSources;
    Ref<StatusEffectHandler> _effectHandler;
    std::vector<Callback<>> _onDeathCallbacks;
    std::size_t _deathCallbacksRun = 0;

    float _totalDamage = 0;
    float _totalDamageFromGear = 0;
    Ref<SceneObject> _lastAttacker;
    Ref<SceneObject> _lastAttackerNotCleared;
    std::string _lastAttackSource;

    SoundIds bulletHitSound = SoundIds::SOUND_NONE;
    /// A boss dies with the first, any other unit with the second.
    SoundIds DeathSound = SoundIds::SOUND_NONE;
    SoundIds SmallDeathSound = SoundIds::SOUND_NONE;
    std::vector<SoundIds> AdditionalDeathSounds;
    bool AdditionalDeathSoundAreAttenuated = true;
    SoundIds NearDeathSound = SoundIds::SOUND_NONE;
    /// The share of health at which that sound starts, once in the object's lifetime; 0 for never.
    float NearDeathPercentSoundTrigger = 0;
    bool NearDeathPercentSoundLooped = false;
    bool NearDeathPercentSoundTriggerPlayed = false;

    Ref<SceneObject> hitAnimationBone;
    Vec3 hitRotationAxis;
    float hitRotationAmount = 0;
    float _hitRotation = 0;
    /// The hit bone's rotation before and after it was last turned.
    Quat _boneUnturned;
    Quat _boneTurned;
    float _hitEffectTimestamp = 0;
    Color _color;
    float _healthFillAmount = 0;
};

}  // namespace corvane
