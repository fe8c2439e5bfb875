/*
 * Applies timed status effects to a unit and checks what they do to its health, its speed and its
 * freedom to move and attack. The fixture builds one melee enemy with 100 health and a speed of 8,
 * and the tests act on it through the shared `victim` and `status`. They apply an effect, let game
 * time run and read the result. Where damage is expected as rate times duration, the run outlasts
 * the effect, which also shows that the damage stopped.
 */
#include "combat/attack/attack_handler.h"
#include "combat/hero/third_person_character.h"
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/animation/clip_player.h"
#include "state/resetable.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using enum StatusEffectIds;

class StatusEffects : public FightTest {
protected:
    StatusEffects() {
        defineWeapon(WeaponIds::WEAPON_NPC_FOX_MELEE, "{isMeleeAttack: true, damage: 10, range: 2, firerate: 5}");
        victim = enemy({}, R"(LinearMovementHandler: {},
            MeleeHandler: {weaponId: WEAPON_NPC_FOX_MELEE, attackAnimation: attack, attackContactDelay: 0.5})");
        status = victim->find<StatusEffectHandler>();
        speed() = 8;
    }

    void apply(StatusEffectIds id, float duration, float dps = 0) {
        status->applyStatusEffect(id, duration, dps, hero);
    }
    // Returns a reference into the handler, so the constructor can set the speed with it and the
    // tests can read the live value.
    float& speed() { return victim->find<MovementHandler>()->speed; }
    // Expects movement and attack to be switched together, so a hold that stops just one of them
    // fails here whatever the caller expects.
    bool isFree() {
        const bool canAttack = victim->find<AttackHandler>()->isEnabled();
        EXPECT_EQ(victim->find<MovementHandler>()->isEnabled(), canAttack);
        return canAttack;
    }

    Ref<SceneObject> victim;
    Ref<StatusEffectHandler> status;
};

// A resistance of 0.25 leaves three quarters of both values: 4 s become 3 s and 10 a second
// becomes 7.5, so 22.5 health is lost instead of 40.
TEST_F(StatusEffects, ResistanceCutsBothTheDurationAndTheRate) {
    status->getEffect(STATUS_BURNING)->resistance = 0.25f;
    apply(STATUS_BURNING, 4, 10);
    EXPECT_TRUE(victim->findChild("Burning(Clone)")->isActive());
    runSeconds(4);
    EXPECT_NEAR(healthOf(victim), 100 - 3 * 7.5f, 0.3f);
    EXPECT_FALSE(victim->findChild("Burning(Clone)")->isActive());
}

TEST_F(StatusEffects, AnEffectOnlyGrowsAndItsRateFallsBackOnlyAtAReset) {
    // The longest duration and the highest rate win separately: 3 s from the first call and 10 a
    // second from the second make 30 damage. The weaker third call changes neither.
    apply(STATUS_POISONED, 3, 5);
    apply(STATUS_POISONED, 1, 10);
    apply(STATUS_POISONED, 1, 2);
    runSeconds(4);
    EXPECT_NEAR(healthOf(victim), 70, 0.4f);

    // The poison has run out, but its rate of 10 is still stored.
    health(victim).setHealth(100);
    // Asked for 5 a second, but the stored 10 still wins: 2 s cost 20 health. After the reset
    // further down, the same call costs 10.
    apply(STATUS_POISONED, 2, 5);
    runSeconds(3);
    EXPECT_NEAR(healthOf(victim), 80, 0.4f);

    health(victim).setHealth(100);
    status->reset();
    apply(STATUS_POISONED, 2, 5);
    runSeconds(3);
    EXPECT_NEAR(healthOf(victim), 90, 0.2f);
}

TEST_F(StatusEffects, ABurnThatKillsIsCreditedToTheHerosGunAndEndsWithTheUnit) {
    // At 200 a second the 100 health is gone after 0.5 s, so 0.6 s is enough although the burn was
    // to last 10 s.
    apply(STATUS_BURNING, 10, 200);
    runSeconds(0.6f);
    EXPECT_EQ(health(victim).getLastAttackSource(), "WEAPON_PLAYER_DEFAULT");
    EXPECT_FALSE(status->hasActiveEffect());
}

TEST_F(StatusEffects, EachHoldEndsOnItsOwnEvenWhileALongerOneRuns) {
    apply(STATUS_STUNNED, 1);
    apply(STATUS_STAGGERED, 0.2f);
    // The checks fall at 0.1 s, inside the stagger, and at 0.3 s, after it. The unit is free at
    // 0.3 s even though the stun of 1 s is still active.
    runSeconds(0.1f);
    EXPECT_FALSE(isFree());
    runSeconds(0.2f);
    EXPECT_TRUE(isFree());
    EXPECT_TRUE(status->isEffectActive(STATUS_STUNNED));
    runSeconds(1);
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(status->hasActiveEffect());
}

TEST_F(StatusEffects, AStunCancelsTheBlowThatWasComing) {
    const auto target = ally({1.5f, 0, 0});
    victim->find<AttackHandler>()->setTarget(target);
    runSeconds(0.2f);
    // The stun comes at 0.2 s, before the contact delay of 0.5 s is over, and ends at about 0.3 s.
    // The target's full health 2 s later shows that the blow was dropped, not just delayed.
    apply(STATUS_STUNNED, 0.1f);
    runSeconds(2);
    EXPECT_EQ(healthOf(target), 100);
}

TEST_F(StatusEffects, RepeatedSlowdownsAndResetsAlwaysLeaveTheNormalSpeed) {
    status->reset();
    EXPECT_EQ(speed(), 8);

    apply(STATUS_SLOWDOWN, 1);
    // A second slowdown must not divide again: the speed is 8 / 4 = 2, not 0.5, and the attack
    // clip slows by the same factor.
    apply(STATUS_SLOWDOWN, 1);
    EXPECT_EQ(speed(), 2);
    EXPECT_EQ(victim->find<ClipPlayer>()->speed("attack"), 0.25f);
    runSeconds(1.1f);
    EXPECT_EQ(speed(), 8);

    status->getEffect(STATUS_SLOWDOWN)->slowdownFactor = 2;
    apply(STATUS_SLOWDOWN, 1);
    EXPECT_EQ(speed(), 4);
    // Takes all 100 health while the slowdown still runs, so the reset has to restore the speed
    // after a death instead of after a normal end.
    hit(victim, 100);
    runFrames();
    status->reset();
    EXPECT_EQ(speed(), 8);
    EXPECT_EQ(victim->find<ClipPlayer>()->speed("attack"), 1);
}

TEST_F(StatusEffects, ACharacterIsSlowedThroughItsMotorAndKeepsItsOtherMultipliers) {
    victim->add<ThirdPersonCharacter>()->setEnabled(false);
    // Held by reference so that the checks see the motor's live list. The slowdown adds one entry
    // of 0.25, leaves 1.5 alone and removes just its own entry at the end; the handler's speed
    // stays 8 throughout.
    std::vector<float>& multipliers = victim->find<ThirdPersonCharacter>()->effectsMultiplier;
    multipliers = {1.5f};
    apply(STATUS_SLOWDOWN, 1);
    apply(STATUS_SLOWDOWN, 1);
    EXPECT_THAT(multipliers, testing::ElementsAre(1.5f, 0.25f));
    EXPECT_EQ(speed(), 8);
    runSeconds(1.1f);
    EXPECT_THAT(multipliers, testing::ElementsAre(1.5f));
}

TEST_F(StatusEffects, ABossIsSlowedByOneFreezeAndStoppedByASecond) {
    victim->add<BossEnemyHandler>();
    const float normal = speed();
    // For a boss the first freeze halves the speed and leaves it free; the second, while the first
    // runs, holds it.
    apply(STATUS_FROZEN, 1);
    EXPECT_EQ(speed(), normal / 2);
    EXPECT_TRUE(isFree());

    apply(STATUS_FROZEN, 1);
    EXPECT_FALSE(isFree());
    runSeconds(1.1f);
    EXPECT_TRUE(isFree());
    EXPECT_EQ(speed(), normal);
}

TEST_F(StatusEffects, ABossFrozenAtItsDeathOrResetRunsAtFullSpeedAfterIt) {
    victim->add<BossEnemyHandler>();
    runFrames();
    const float normal = speed();
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"reset", [&] { status->reset(); }},
        {"death",
         [&] {
             hit(victim, 1e6f);
             // An ASSERT leaves just this lambda, so the loop's own checks still run after a
             // failure here.
             ASSERT_FALSE(victim->isActive());
             // As its pool does when it hands the unit out again.
             victim->forEach<IResetable>([](IResetable& part) { part.reset(); });
             victim->setActive(true);
             runFrames();
         }},
    };
    for (const auto& [end, run] : ends) {
        apply(STATUS_FROZEN, 5);
        EXPECT_EQ(speed(), normal / 2) << end;
        run();
        EXPECT_EQ(speed(), normal) << end;
        EXPECT_EQ(victim->find<ClipPlayer>()->speed("attack"), 1) << end;
    }
}

// The brain joins a unit whose effect handler already exists, so a hold must also reach components
// added later.
TEST_F(StatusEffects, ABrainGivenAfterTheStartIsHeldToo) {
    const auto brain = victim->add<AIHandler>();
    runFrames();
    apply(STATUS_STUNNED, 1);
    EXPECT_FALSE(brain->isEnabled());
    runSeconds(1.1f);
    EXPECT_TRUE(brain->isEnabled());
}

TEST_F(StatusEffects, AUnitIsImmuneToWhatItDoesNotList) {
    // This unit lists a stun and nothing else. If the burn took hold, 1 s at 50 a second would
    // cost it half its health.
    const auto rock = enemy({}, "StatusEffectHandler: {effects: [{id: STATUS_STUNNED}]}");
    rock->find<StatusEffectHandler>()->applyStatusEffect(STATUS_BURNING, 1, 50, hero);
    runSeconds(1);
    EXPECT_EQ(healthOf(rock), 100);
}

}  // namespace
}  // namespace corvane
