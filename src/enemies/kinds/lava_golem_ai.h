#pragma once

#include <string>

#include "enemies/ai_handler.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

struct WeaponSpecs;

/// Hurls lava at a target at middle distance, and shakes the ground with each swing of its fists.
class LavaGolemAI : public AIHandler {
public:
    static void describe(Type<LavaGolemAI>& type);

    void reset() override;

private:
    void onStart() override;
    void onUpdate() override;

    void considerLavaShot();
    bool isWithinLavaRange(const SceneObject& target) const;
    Routine shootLava(Ref<SceneObject> target);
    void launchLava(const SceneObject& target);
    void watchMeleeSwing();
    Routine showMeleeEffect();

    /// A child, placed as far ahead as the fists land.
    Ref<SceneObject> meleeAttackFx;
    float meleeAttackFxDelay = 0.75f;
    WeaponIds lavaAttackWeaponId = WeaponIds::WEAPON_NPC_LAVA_GOLEM_RANGED;
    std::string lavaAttackAnimation;
    Ref<SceneObject> lavaAttackSpawn;
    float lavaAttackMinDistance = 4.5f;
    float lavaAttackMaxDistance = 12;
    /// The least time between two shots.
    float lavaAttackDelay = 3;
    /// How long it stands still for a shot.
    float lavaAttackAimationDuration = 1;
    SoundIds RangeAttackSoundId = SoundIds::SOUND_NONE;
    float RangeAttackSoundDelay = 0;
    float RangeAttackSoundProbability = 1;

    float _lavaAttackCheckTimestamp = 0;
    float _lavaAttackTimestamp = 0;
    bool _meleeAttackFxSpawned = false;
    float _meleeAttackFxDistance = 0;
    WeaponSpecs* _weaponSpecs = nullptr;
};

}  // namespace corvane
