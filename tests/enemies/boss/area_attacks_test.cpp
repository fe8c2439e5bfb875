/*
 * Starts single boss attacks against a hero 20 units along z and checks whom they hurt, where they
 * land and when they end. Most cases call perform, which starts a fresh clone and zeroes the end
 * counter, stand in for the boss's clip by calling AnimationEvent where the attack waits for it,
 * and let time run. timeToEnd waits for that counter to leave zero, so a case that starts the same
 * action again must zero it first. The four suite names are aliases of one fixture.
 */
#include "attack_test.h"
#include "combat/explosives/self_exploder.h"
#include "combat/pooled_effects.h"
#include "enemies/boss/area/area_attack_indicator.h"
#include "enemies/boss/area/mortar_area_attack.h"
#include "enemies/boss/close_range/shock_wave.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "shell/audio/sound_config.h"

namespace corvane {
namespace {

using Lasers = AttackTest;
using Mortars = AttackTest;
using Throws = AttackTest;
using CloseRange = AttackTest;

constexpr const char* kStrike =
    "{from: Config/BossActions/Attacks/LaserStrike, ExpandingDuration: 2, EndRadius: 4, Damage: 20}";
constexpr const char* kBreath =
    "{from: Config/BossActions/Attacks/Breath, Duration: 3, DamagePerSecond: 10, ConeLength: 5}";

TEST_F(Lasers, AStrikeHitsTheFriendsInItsCircleWhenItIsFullyGrown) {
    // His centre is 0.3 outside the end radius of 4, yet he has to be hit: 80 is 100 less the
    // strike's 20.
    const Ref<SceneObject> friendInside = ally({4.3f, 0, 20});
    const Ref<SceneObject> foeInside = enemy({-2, 0, 20});
    perform(kStrike);
    // The circle stays where the hero stood at the start. He is now 5 units from its centre and so
    // keeps his 100.
    hero->setPosition({0, 0, 25});
    runSeconds(1);
    const auto marks = SceneObject::findAllByName("LaserMark(Clone)");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0]->find<LineRenderer>()->startWidth, 0.05f, 0.002f);
    EXPECT_NEAR(distance(marks[1]->find<LineRenderer>()->position(31), {0, 0.1f, 20}), 2, 0.1f);

    EXPECT_NEAR(timeToEnd(), 1, 0.1f);
    EXPECT_EQ(healthOf(friendInside), 80);
    EXPECT_EQ(healthOf(foeInside), 100);
    EXPECT_EQ(healthOf(hero), 100);
}

TEST_F(Lasers, AStrikeBlastsWithoutAnExplosionSoundOfItsOwn) {
    perform(kStrike);
    EXPECT_NEAR(timeToEnd(), 2, 0.1f);
    EXPECT_FALSE(std::ranges::any_of(SoundConfig::getSpecs(SoundIds::SOUND_EXPLOSION)->sources,
                                     [](const Ref<SoundSource>& source) { return source->isPlaying(); }));
}

TEST_F(Lasers, AStoppedStrikeNeverLands) {
    perform(kStrike);
    runSeconds(1);
    action->StopAction();
    // The 1 s before the stop and these 2 s go past the moment, at 2 s, when the strike would have
    // landed. A stop does not raise ActionEnded either, so ends stays at 0.
    runSeconds(2);
    EXPECT_EQ(healthOf(hero), 100);
    EXPECT_EQ(ends, 0);
}

TEST_F(Lasers, TheBeamShedsBulletsSidewaysWhileTheHeroIsAhead) {
    perform("{type: LaserShotAction}");
    EXPECT_FALSE(SceneObject::findByName("LaserEffect(Clone)"));
    action->AnimationEvent("HotLaserShot");
    const Ref<SceneObject> beam = SceneObject::findByName("LaserEnd_L/LaserEffect(Clone)");
    runSeconds(2);
    EXPECT_EQ(headings().front(), -90);
    EXPECT_EQ(headings().back(), 90);
    EXPECT_NEAR(timeToEnd(), 7.7f, 0.2f);
    EXPECT_FALSE(beam->isActive());

    ends = 0;
    // atan(24 / 20) is about 50 degrees. With the hero that far to the side the action is over in
    // 0.7 s, against 2 + 7.7 s for the full sweep above.
    hero->setPosition({24, 0, 20});
    action->StartAction(boss, hero);
    EXPECT_NEAR(timeToEnd(), 0.7f, 0.1f) << "50 degrees off";
}

TEST_F(Lasers, ABossWithoutALaserArmStillSweepsWithTheBeamAtTheSceneRoot) {
    boss = enemy({0, 0, 0});
    perform("{type: LaserShotAction}");
    action->AnimationEvent("HotLaserShot");
    const Ref<SceneObject> beam = SceneObject::findByName("LaserEffect(Clone)");
    ASSERT_TRUE(beam);
    EXPECT_TRUE(beam->isActive());
    EXPECT_FALSE(beam->parent());
    runSeconds(2);
    EXPECT_FALSE(bullets().empty());
    EXPECT_NEAR(timeToEnd(), 7.7f, 0.2f);
}

TEST_F(Mortars, TheFirstShellLeadsTheHeroAndTheOthersRingIt) {
    // He claims 5 units a second along x but stays at x = 0, so a first mark around (5, 0, 20) is
    // aimed one second ahead of him.
    letHeroRun({5, 0, 0});
    perform("{type: MortarAreaAttack}");
    for (int i = 0; i < 5; ++i) action->AnimationEvent("MortarShot");
    const auto marks = findEvery<AreaAttackIndicator>();
    ASSERT_EQ(marks.size(), 5u);
    const Vec3 first = marks[0]->object().position();
    EXPECT_NEAR(distance(first, {5, 0, 20}), 1.5f, 0.5f);
    const Vec3 sectors[] = {Vec3::forward(), Vec3::right(), Vec3::back(), Vec3::left()};
    // The other four lie 8 to 11 units from the first mark, not from the hero, one in each quarter
    // turn. Pairing them with the sectors relies on the marks being found in the order they were
    // fired.
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const Vec3 offset = marks[i]->object().position() - first;
        EXPECT_NEAR(offset.length(), 9.5f, 1.5f);
        EXPECT_LE(angle(offset, sectors[i - 1]), 45);
    }
    EXPECT_NEAR(timeToEnd(), 0.5f, 0.1f);
}

TEST_F(Mortars, AStrayShellIsAimedLikeTheFirstOnlyInASalvoOfOne) {
    for (const auto& [shots, nearHero] : {std::pair{1, true}, {0, false}}) {
        // Marks of the round before have to go first, or at(1) below could pick one of them
        // instead of this round's second shell.
        for (const Ref<AreaAttackIndicator>& mark : findEvery<AreaAttackIndicator>()) destroyNow(mark->object());
        perform("{type: MortarAreaAttack, NumberOfShots: " + std::to_string(shots) + "}");
        for (int i = 0; i < 2; ++i) action->AnimationEvent("MortarShot");
        const float miss = distance(findEvery<AreaAttackIndicator>().at(1)->object().position(), hero->position());
        EXPECT_EQ(miss <= 2, nearHero) << shots << " shots, " << miss << " off";
    }
}

TEST_F(Mortars, ABossWithoutAMortarArmStillMarksWhereItsShellsFall) {
    boss = enemy({}, "Animator: {controller: Animations/Derizi}");
    perform("{type: MortarAreaAttack}");
    action->AnimationEvent("MortarShot");
    EXPECT_EQ(findEvery<AreaAttackIndicator>().size(), 1u);
    EXPECT_EQ(ends, 0);
}

TEST_F(Mortars, AShellLandsWhenItsTimerIsFullAndReachesFiveUnits) {
    const Ref<SceneObject> near = ally({4.9f, 0, 0});
    const Ref<SceneObject> far = ally({-5.6f, 0, 0});
    const Ref<SceneObject> mark =
        spawn("{from: Prefabs/Weapons/AreaAttackIndicator, AreaAttackIndicator: {ExplosionTime: 4, Damage: 50}}");
    runSeconds(2.5f);
    // The fill is 0.5 and not 2.5 / 4, so the 4 s count from about half a second after the spawn.
    // The shell therefore lands near 4.5 s, between the health checks at 4.4 s and 4.7 s.
    EXPECT_NEAR(mark->findChild("Ground/Timer")->find<Image>()->fillAmount(), 0.5f, 0.03f);
    runSeconds(1.9f);
    EXPECT_EQ(healthOf(near), 100);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(healthOf(near), 100 - 50 * difficulty);
    EXPECT_EQ(healthOf(far), 100);
    EXPECT_EQ(healthOf(boss), 100);
    runSeconds(1);
    EXPECT_FALSE(mark);
}

TEST_F(Throws, ABombComesDownShortOfItsPointAndGrowsBackEvenAfterAStop) {
    hero->setPosition({0, 0, 12});
    const Ref<SceneObject> held = boss->findChild("Bomb");
    held->setPosition({0, 7, 0});
    perform("{type: BombThrowAction}");
    action->AnimationEvent("Anything");
    const Ref<MovementHandler> bomb = findAny<SelfExploder>()->find<MovementHandler>();
    // It is launched along the slope from the hand down to its point, so it covers d * d / sqrt(d * d + 7 * 7).
    const Vec3 toPoint = (*bomb->movementVector - held->position()).flat();
    const float reach = toPoint.length();
    // If the reach is 12, this gives 144 / 13.9, about 10.4, which is 1.6 short of the point. The
    // limits of 0.4 and 1.2 below tell the two places apart.
    const Vec3 landing = held->position().flat() + toPoint * (reach / std::hypot(reach, 7.0f));
    // The bomb has already left the hand, so this stop does not call the throw off: the end still
    // comes 2.5 s later, and the held bomb grows from zero to full size again.
    action->StopAction();
    EXPECT_EQ(held->localScale(), Vec3::zero());
    EXPECT_NEAR(timeToEnd(), 2.5f, 0.1f);
    runSeconds(0.6f);
    EXPECT_LT(healthOf(hero), 100);
    EXPECT_LT(distance(bomb->object().position().flat(), landing), 0.4f);
    EXPECT_GT(distance(bomb->object().position().flat(), bomb->movementVector->flat()), 1.2f);
    EXPECT_EQ(held->localScale(), Vec3::one());
}

TEST_F(Throws, AThrowStoppedWhileHeTurnsIsTakenUpOnceHeIsReady) {
    // Turning leads only back to Ready, so the throw waits for the shuffle to end.
    const Ref<Animator> animator = boss->find<Animator>();
    animator->setFloat("WalkLeftRight", 1);
    runSeconds(0.5f);
    ASSERT_TRUE(animator->isInState("Turning"));
    perform("{type: BombThrowAction}");
    // Two frames let the action ask for the throw before it is stopped. The stop must leave that
    // request, ThrowOn, standing.
    runFrames(2);
    action->StopAction();
    runSeconds(0.5f);
    EXPECT_TRUE(animator->getBool("ThrowOn"));
    EXPECT_TRUE(animator->isInState("Turning"));

    animator->setFloat("WalkLeftRight", 0);
    EXPECT_TRUE(runUntil([&] { return animator->isInState("Throw"); }, 1));
    EXPECT_FALSE(animator->getBool("ThrowOn"));
}

TEST_F(Throws, GrenadesTurnSolidAfterHalfASecond) {
    perform("{type: GrenadeThrowAction}");
    const Ref<Collider> first = findAny<SelfExploder>()->find<Collider>();
    runSeconds(0.4f);
    EXPECT_FALSE(first->isEnabled());
    runSeconds(0.8f);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(findEvery<SelfExploder>().size(), 2u);
    EXPECT_NEAR(timeToEnd(), 1.8f, 0.15f);
}

TEST_F(CloseRange, BreathBurnsFriendsForAsLongAsTheyAreInTheCone) {
    const Ref<SceneObject> stays = ally({1, 0, 5});
    const Ref<SceneObject> foe = enemy({-1, 0, 5});
    hero->setPosition({0, 0, 3});
    perform(kBreath);
    runSeconds(1);
    // He has burned for 1 s at 10 a second, which leaves 90. Here he is 4.2 units away, within the
    // length of 5, but 45 degrees to the side. The ally who stays burns for all 3 s and ends at
    // 70.
    hero->setPosition({3, 0, 3});
    EXPECT_NEAR(timeToEnd(), 2, 0.1f);
    EXPECT_NEAR(healthOf(stays), 70, 0.5f);
    EXPECT_NEAR(healthOf(hero), 90, 0.5f);
    EXPECT_EQ(healthOf(foe), 100);
}

TEST_F(CloseRange, ADyingFlameDoesNotTakeTheNextBreathWithIt) {
    perform(kBreath);
    timeToEnd();
    ends = 0;
    // The same action starts again at once. If the end of the last flame also ended this breath,
    // it would fall short of its full 3 s.
    action->StartAction(boss, hero);
    EXPECT_NEAR(timeToEnd(), 3, 0.1f);
}

TEST_F(CloseRange, AShockWaveHitsEachFriendOnceAsItArrives) {
    const Ref<SceneObject> near = ally({3, 0, 0});
    const Ref<SceneObject> far = ally({-9, 0, 0});
    const Ref<SceneObject> foe = enemy({0, 0, 3});
    perform("{type: ShockWaveAction}");
    ensurePool(PoolIds::POOLED_SHOCK_WAVE);
    action->AnimationEvent("Anything");
    const Ref<ShockWave> wave = findAny<ShockWave>();
    runSeconds(1);
    EXPECT_NEAR(wave->object().localScale().x, 5.5f, 0.2f);
    EXPECT_EQ(healthOf(near), 88);
    EXPECT_EQ(healthOf(far), 100);

    EXPECT_NEAR(timeToEnd(), 1, 0.1f);
    runFrames(2);
    EXPECT_FALSE(wave);
    // Still 88, as after the first second: the wave takes its 12 from a friend once, although it
    // goes on growing past him to reach the far one.
    EXPECT_EQ(healthOf(near), 88);
    EXPECT_EQ(healthOf(far), 88);
    EXPECT_EQ(healthOf(foe), 100);
    EXPECT_EQ(healthOf(hero), 100);
}

}  // namespace
}  // namespace corvane
