/*
 * Checks melee attacks blow by blow, and the arithmetic of leading a moving target. The fixture
 * defines one weapon row, with 10 damage at range 2 every 4 s, and fighter() places a unit whose
 * extra fields scale that row or change how it strikes. The tests then move, hurt or stun units
 * between waits and read the health that is left. The interception test is plain calculation and
 * uses no scene.
 */
#include "combat/attack/attack_handler.h"
#include "combat/attack/shoot_interception.h"
#include "combat/status/status_effect_handler.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

class Melee : public FightTest {
protected:
    Melee() {
        defineWeapon(WeaponIds::WEAPON_NPC_FOX_MELEE, "{isMeleeAttack: true, damage: 10, range: 2, firerate: 4}");
    }

    /// At the origin, facing z. Its blows land half a second into the attack.
    Ref<AttackHandler> fighter(std::string_view fields = "") {
        const std::string description = fmt::format(
            "children: [{{name: Breath}}], "
            "MeleeHandler: {{weaponId: WEAPON_NPC_FOX_MELEE, attackAnimation: attack, attackContactDelay: 0.5, {}}}",
            fields);
        return ally({}, description)->find<AttackHandler>();
    }
};

TEST_F(Melee, StrikesAtTheContactPointOncePerInterval) {
    const auto attack = fighter("damageBase: 1.5, attackIntervalModifier: 0.5");
    const auto target = enemy({0, 0, 2.9f});
    // Damage is 10 x 1.5 = 15 and the interval 4 x 0.5 = 2 s. With contact half a second in, blows
    // land at 0.5 s and 2.5 s; the checks at 0.45, 0.65, 2.35 and 2.65 s stand close on either
    // side.
    attack->setTarget(target);
    runSeconds(0.45f);
    EXPECT_EQ(healthOf(target), 100);
    runSeconds(0.2f);
    EXPECT_EQ(healthOf(target), 85);
    runSeconds(1.7f);
    EXPECT_EQ(healthOf(target), 85);
    runSeconds(0.3f);
    EXPECT_EQ(healthOf(target), 70);
}

TEST_F(Melee, ABlowThatHasBegunReachesHalfAsFarAgain) {
    // A target at 3.1 is too far to start on, while 2.9 was near enough above, so range 2 reaches
    // to about 3. For a blow already begun the range grows to 3 and the limit to about 4: 3.9 is
    // hit, 4.1 is not. The callback counts the missed blow as well.
    for (const auto& [fledTo, left] : {std::pair{3.9f, 90}, {4.1f, 100}}) {
        const auto attack = fighter();
        int blows = 0;
        attack->attackCallback = {attack, [&] { ++blows; }};
        const auto target = enemy({0, 0, 3.1f});
        attack->setTarget(target);
        runFrames(2);
        EXPECT_FALSE(attack->isFiring());

        target->setPosition({0, 0, 2});
        runFrames(2);
        target->setPosition({0, 0, fledTo});
        runSeconds(1);
        EXPECT_EQ(healthOf(target), left);
        EXPECT_EQ(blows, 1);
    }
}

TEST_F(Melee, AnEffectSpreadsTheBlowOverItsDurationAndEndsWithAStun) {
    const auto attack = fighter("damageBase: 1.5, dpsEffect: ./Breath, dpsEffectDuration: 2");
    const auto target = enemy({0, 0, 2});
    attack->setTarget(target);
    // The first effect deals its 15 between 0.5 s and 2.5 s. The next attack starts at 4 s, so the
    // stun at 5 s falls inside the second effect, which must not resume although the stun lasts
    // only 0.1 s.
    runSeconds(3.5f);
    EXPECT_NEAR(healthOf(target), 85, 0.3f);

    runSeconds(1.5f);
    attack->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_STUNNED, 0.1f, 0, {});
    const float whenStunned = healthOf(target);
    runSeconds(2);
    EXPECT_EQ(healthOf(target), whenStunned);
}

TEST_F(Melee, PicksAHostileUnitInSightBeforeANeutralOneAndDropsTheDead) {
    const auto attack = fighter("allowAttack: false");
    const auto crate = enemy({1.2f, 0, 0}, "HealthHandler: {type: TYPE_NEUTRAL}");
    const auto foe = enemy({0, 0, 2});
    // The crate is nearer, 1.2 against 2, but a neutral unit is taken only when no hostile one is
    // left.
    attack->setClosestTarget();
    EXPECT_EQ(attack->getTarget(), foe);

    hit(foe, 100);
    runFrames();
    EXPECT_FALSE(attack->getTarget());
    EXPECT_EQ(attack->getClosestTarget(), crate);
}

TEST_F(Melee, AForcedAttackNeedsNeitherLeaveNorATargetToTurnTo) {
    const auto attack = fighter("allowAttack: false, rotatedTransform: ./Head");
    attack->forceFire();
    runFrames();
    EXPECT_TRUE(attack->isFiring());
    EXPECT_EQ(attack->getCurrentAngle(), 0);
    runSeconds(5);
    EXPECT_FALSE(attack->isFiring());
}

TEST_F(Melee, ARangedRowIsReportedAndStillUsed) {
    defineWeapon(WeaponIds::WEAPON_NPC_FOX_MELEE, "{damage: 10, range: 2, firerate: 4}");
    const auto target = enemy({0, 0, 2});
    fighter()->setTarget(target);
    runSeconds(1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Assigned a ranged attack for a melee")));
    EXPECT_EQ(healthOf(target), 90);
}

TEST(Interception, FindsTheFirstMeetingOrNone) {
    const struct {
        Vec3 position, velocity;
        float seconds;
    } cases[] = {
        {{0, 0, 8}, {3, 0, 0}, 2},     // crossing
        {{0, 0, 10}, {0, 0, -5}, 1},   // approaching as fast as the shot
        {{0, 0, 30}, {0, 0, -10}, 2},  // faster than the shot, which could also catch it from behind
        {{0, 0, 10}, {0, 0, 9}, 0},    // outrunning the shot
        {{0, 0, 10}, {5, 0, 0}, 0},    // crossing as fast as the shot
        {{0, 0, 10}, {}, 0},
    };
    // The shot flies at 5. In the first case the target is at (6, 0, 8) after 2 s, 10 units away,
    // just as far as the shot has flown. In the third, 30 - 10t = 5t gives 2, and the later
    // meeting at 6 s is passed over. A result of 0 means no lead: there is no meeting, or the
    // target stands still.
    for (const auto& [position, velocity, seconds] : cases) {
        EXPECT_FLOAT_EQ(ShootInterception::FirstOrderInterceptTime(5, position, velocity), seconds);
    }
    // Relative to the shooter this is the first case again, so the meeting is 2 s ahead, at x = 1
    // + 3 x 2 = 7.
    EXPECT_EQ(ShootInterception::FirstOrderIntercept({1, 0, 0}, {}, 5, {1, 0, 8}, {3, 0, 0}), Vec3(7, 0, 8));
}

}  // namespace
}  // namespace corvane
