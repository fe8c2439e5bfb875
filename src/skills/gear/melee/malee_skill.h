#pragma once

#include <string>

#include "skills/gear/activatable.h"
#include "skills/gear/melee/owner_takeover.h"

namespace corvane {

class Animator;

CORVANE_ENUM(MaleeHand, Left, Right, Both, None);

/// The sword and the hammer. The owner swings the item in place of the gun, and a `MeleeWave` is set off at the moment
/// of impact. The item ends once both the swing and the impact are over.
class MaleeSkill : public Activatable {
public:
    static void describe(Type<MaleeSkill>& type);

    std::vector<Vec3> getSpawnPosition() override { return {Vec3::zero()}; }
    void activate(float end) override;
    void deactivate() override {}
    bool isBlockingOtherActivations() const override { return true; }

private:
    void onCreate() override;
    void onDisable() override;

    void takeInHand(SceneObject& owner);
    void showSwing(bool isSwinging);
    Routine showBeginEffect();
    void place(SceneObject& effect, bool asChild, Vec3 position, float frontOffset);
    void EndPrefabSpawn();
    void EndAnimation();
    void giveOwnerBack();
    void ChangeTimeScale(float value);

    std::string CorvaneLeftHandPivotName = "Biped_Shadow:LMiddle1";
    std::string CorvaneRightHandPivotName = "Biped_Shadow:RMiddle1";
    /// With `Both` or `None` the item stays where it is.
    MaleeHand AttackFrom = MaleeHand::Right;
    std::string AttackAnimationTriggerName = "PutNameFromAnimatorHere";
    /// These three count from the activation.
    float AnimationLengthSeconds = 2;
    float SpawnEndPrefabAfterSeconds = 1;
    float BeginPrefabSpawnDelay = 0;
    /// Its pose in the hand.
    Vec3 WeaponRotation;
    float WeaponScale = 1;
    Vec3 WeaponOffset;

    /// Templates, both optional: an effect, and the wave.
    Ref<SceneObject> PrefabSpawnedOnBegin;
    float PrefabSpawnedOnBeginFrontOffset = 1;
    bool ShouldParentBeginPrefab = false;
    Ref<SceneObject> PrefabSpawnedOnEnd;
    float PrefabSpawnedOnEndFrontOffset = 1;
    bool ShouldParentEndPrefab = false;

    OwnerTakeover takeover{"MaleeSkill"};
    Ref<Animator> playerAnimator;
    Ref<SceneObject> weapon;
    Ref<SceneObject> beginEffectObject;
    Ref<SceneObject> endEffectObject;
    bool playingAnim = false;
    bool isBlockingGear = false;
};

}  // namespace corvane
