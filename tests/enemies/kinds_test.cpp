/*
 * Tests what sets single kinds of enemy apart: turrets, scouts, gorillas, plants, golems, mechs,
 * spiders and the goblin with its spawner. Enemies are often rooted or slowed to a standstill, so
 * that distance and facing stay as the test set them while time runs. Results are read from child
 * objects, sounds, health and the hub. Several tests run a second round to show that a reused
 * enemy starts afresh, and they clear away shots or lingering damage in between.
 */
#include <cmath>

#include "combat/attack/attack_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/attack/shooting_handler.h"
#include "combat/health/hazards.h"
#include "combat/movement/target_chase_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "enemies/kinds/goblin_ai.h"
#include "enemies/kinds/goblin_spawner.h"
#include "enemies/kinds/plain_kinds.h"
#include "enemies/kinds/portal_script.h"
#include "enemies/turret_ai.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "level/pickups/collectible_handler.h"
#include "shell/audio/sound_config.h"
#include "support/enemy_test.h"

namespace corvane {
namespace {

using enum EnemyIds;

// Helpers that root an enemy in place and read the outward signs of the kinds under test.
class Kinds : public EnemyTest {
protected:
    // With a priority on the hero, enemies stop where they are when they attack him.
    Kinds() { hero->findOrAdd<AttackTarget>()->defaultPriority = 1; }

    /// It cannot walk or turn, and faces the hero's usual place.
    static Ref<SceneObject> rooted(EnemyIds id, float z) {
        const Ref<SceneObject> enemy = take({0, 0, z}, id);
        // Without rotation it looks along z. The hero usually stands at z = 20, so an enemy placed
        // below that faces him and one placed beyond looks away.
        enemy->setRotation({});
        enemy->find<TargetChaseHandler>()->speed = 0;
        // Zero speed alone would still let it turn towards its target.
        enemy->find<TargetChaseHandler>()->maxAngleDelta = 0;
        return enemy;
    }
    // A scout shows its alarm by switching on its dial.
    static bool isAlerted(Ref<SceneObject> scout) { return scout->findChild("Dial")->isActive(); }
    // Reads the renderer's own switch, which says nothing about whether the Mark object itself is
    // active.
    static bool isMarking(Ref<SceneObject> mech) { return mech->findChild("Mark")->find<LineRenderer>()->isEnabled(); }
    static bool isPilotOut() { return static_cast<bool>(SceneObject::findByName("MechPilot(Clone)")); }
    // A sound can have several sources, and one that plays is enough.
    static bool isPlaying(SoundIds sound) {
        return std::ranges::any_of(SoundConfig::getSpecs(sound)->sources,
                                   [](const Ref<SoundSource>& source) { return source->isPlaying(); });
    }

    // With zero delays the spawner's first attempt is over after the four frames, so callers can
    // look for the goblin right away.
    Ref<GoblinSpawner> goblinSpawner(std::string_view settings = "") {
        const Ref<SceneObject> spawner = spawn(fmt::format(
            "GoblinSpawner: {{goblinTemplate: Prefabs/Enemies/Goblin, minSpawnDelay: 0, maxSpawnDelay: 0, {}}}",
            settings));
        runFrames(4);
        return spawner->find<GoblinSpawner>();
    }
};

TEST_F(Kinds, AHomingBarrelWhoseStepsPassItsMarkGoesRoundAgain) {
    // A quarter turn a frame can never land within a degree or two of a mark that lies half a step away.
    for (const bool coarse : {true, false}) {
        // Converts a step per frame into the setting's degrees per second. Steps of one degree
        // bring the barrel home in about 45 frames; steps of 90 carry it from 45 degrees on one
        // side to 45 on the other.
        const float speed = (coarse ? 90.0f : 1.0f) * static_cast<float>(Time::frameCap());
        const Ref<SceneObject> turret = spawn(fmt::format(
            "{{from: Prefabs/Combat/Turret, at: [300, 0, 300], AIHandler: {{as: TurretAI, targetType: TYPE_HOSTILE, "
            "lockRotation: true, idleRotationSpeed: {}}}}}",
            speed));
        runFrames(2);
        SceneObject& barrel = *turret->find<ShootingHandler>()->rotatedTransform;
        // The resting direction has to be read before the barrel is turned away from it.
        const Vec3 home = barrel.forward();
        barrel.turnBy({0, -45, 0});
        runSeconds(3);
        const Vec3 settled = barrel.forward();
        runFrames();
        // One check serves both rounds: the fine barrel must be back home, the coarse one must
        // not.
        EXPECT_EQ(distanceSquared(settled, home) <= 0.001f, !coarse) << coarse;
        // The coarse barrel still moves a frame later, while the fine one has come to rest.
        EXPECT_EQ(barrel.forward() != settled, coarse) << coarse;
        destroy(turret);
    }
}

TEST_F(Kinds, APauseSilencesAFiringTurretsLoop) {
    // Its large health keeps the target alive, so the turret fires for the whole test.
    const Ref<SceneObject> target =
        spawn(R"({at: [0, 0, 6], layer: Enemy, tag: Enemy, BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]},
                  HealthHandler: {type: TYPE_HOSTILE, healthBase: 1000000}, AttackTarget: {defaultPriority: 1}})");
    spawn(
        "{from: Prefabs/Combat/Turret, AIHandler: {as: TurretAI, targetType: TYPE_HOSTILE, "
        "attackSoundLoop: SOUND_CRYSTALS_PICKUP}}");
    // Counts looping sources alone, so that a single shot with the same sound would not be
    // mistaken for the loop.
    const auto loopsPlaying = [] {
        return std::ranges::count_if(
            SoundConfig::getSpecs(SoundIds::SOUND_CRYSTALS_PICKUP)->sources,
            [](const Ref<SoundSource>& source) { return source->loop && source->isPlaying(); });
    };
    ASSERT_TRUE(runUntil([&] { return loopsPlaying() == 1; }, 3));
    // Frames go on at time scale 0, which gives the turret the chance to notice the pause and stop
    // its loop.
    Time::setScale(0);
    runFrames(2);
    EXPECT_EQ(loopsPlaying(), 0);

    Time::setScale(1);
    EXPECT_TRUE(runUntil([&] { return loopsPlaying() == 1; }, 3));
    destroy(target);
}

// The wall at z = 15 stands between the hero and the scout at 10. The scout at 26 has a clear line
// to him but faces the other way, so it stays calm throughout.
TEST_F(Kinds, AScoutSeesOnlyAheadAndNotThroughWalls) {
    const Ref<SceneObject> wall = spawn("{at: [0, 1, 15], BoxCollider: {size: [4, 4, 1]}}");
    const Ref<SceneObject> behindWall = rooted(ENEMY_ICE_SCOUT, 10);
    const Ref<SceneObject> lookingAway = rooted(ENEMY_ICE_SCOUT, 26);
    runSeconds(2);
    EXPECT_FALSE(isAlerted(behindWall));
    destroy(wall);
    runSeconds(0.5f);
    EXPECT_TRUE(isAlerted(behindWall));
    EXPECT_FALSE(isAlerted(lookingAway));
}

TEST_F(Kinds, AScoutThatIsHitRaisesTheAlarmInEveryLife) {
    for (int life = 0; life < 2; ++life) {
        const Ref<SceneObject> scout = take({0, 0, -20}, ENEMY_JUNGLE_SCOUT);
        // The alarm doubles the scout's health, so the normal value is taken from the initial
        // health, and the next life must start with it again.
        const int normalHealth = health(scout).getInitialHealth();
        runSeconds(1.5f);
        EXPECT_EQ(health(scout).type, HealthType::TYPE_NEUTRAL);
        EXPECT_EQ(health(scout).getMaxHealth(), normalHealth);
        EXPECT_FLOAT_EQ(scout->find<MovementHandler>()->speed, 1.6f);

        hit(scout, 1, hero);
        // The alarm lasts three seconds. At 2.9 the scout still signals; at 3.1 it has turned
        // hostile, with doubled health and no movement of its own.
        runSeconds(2.9f);
        EXPECT_TRUE(isAlerted(scout));
        runSeconds(0.2f);
        EXPECT_EQ(health(scout).type, HealthType::TYPE_HOSTILE);
        EXPECT_EQ(health(scout).getHealth(), 2.0f * static_cast<float>(normalHealth));
        EXPECT_FALSE(scout->find<MovementHandler>()->movementVector);
        slay(scout);
        runFrames(2);
    }
}

TEST_F(Kinds, AGorillaIsSlowOnlyUntilAMissionIsWon) {
    const Ref<SceneObject> first = take({}, ENEMY_JUNGLE_TANK);
    // The frame lets the first gorilla settle its speed before the mission counts as won; the
    // later change must not reach it.
    runFrames(1);
    hub().setCompletedLevels(1);
    const Ref<SceneObject> later = take({9, 0, 0}, ENEMY_JUNGLE_TANK);
    runFrames(1);
    EXPECT_EQ(first->find<MovementHandler>()->speed, 3);
    EXPECT_EQ(later->find<MovementHandler>()->speed, 3.4f);
    // Its legs keep the pace that they were given at its start.
    EXPECT_EQ(first->find<AIHandler>()->runAnimationSpeed, 1);
    EXPECT_EQ(first->findInChildren<ClipPlayer>()->speed("run"), 1.2f);
    EXPECT_EQ(later->findInChildren<ClipPlayer>()->speed("run"), 1.2f);
}

TEST_F(Kinds, APlantKeepsNoTargetOutOfRangeAndAScientistNoneAtAll) {
    // The plant stands 40 units from the hero, beyond its range, and cannot come closer.
    const Ref<SceneObject> plant = rooted(ENEMY_JUNGLE_ELITE, -20);
    const Ref<SceneObject> scientist =
        spawn("{from: Prefabs/Enemies/Jungle/Spider, at: [9, 0, 0], AIHandler: {as: ScientistAI}}");
    runSeconds(3);
    EXPECT_FALSE(plant->find<AttackHandler>()->getTarget());
    slay(scientist);
    runFrames(2);
    // Unlike the other kinds, a slain scientist stays in the scene.
    EXPECT_TRUE(scientist->isActive());
    EXPECT_FALSE(scientist->find<MovementHandler>()->hasTarget());
}

TEST_F(Kinds, APortalThatIsClosedBeforeItHasOpenedStaysShutAndSilent) {
    const Ref<SceneObject> portal = spawn("{from: Prefabs/Particles/PortalPlanet}");
    runSeconds(1);
    // One second in, the opening is still pending. Closing has to call it off, or the whirl and
    // its loop would appear during the following three seconds.
    portal->find<PortalScript>()->TurnOffPortal();
    runSeconds(3);
    EXPECT_FALSE(portal->findChild("Whirl")->isActive());
    for (const auto& source : SoundConfig::getSpecs(SoundIds::SOUND_ULTRA_BOSS_PORTAL_LOOP)->sources) {
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(Kinds, AGolemHurlsLavaOnlyAtMiddleDistance) {
    // The golem stands at z = 20 - gap. A gap of 5 is already enough for a throw and 11.9 still
    // is, whereas 4 is too close and 12.5 too far.
    for (const auto& [gap, hurls] : {std::pair{4.0f, false}, {5.0f, true}, {11.9f, true}, {12.5f, false}}) {
        const Ref<SceneObject> golem = rooted(ENEMY_LAVA_TANK, 20 - gap);
        EXPECT_EQ(runUntil([] { return static_cast<bool>(findAny<BulletHandler>()); }, 5), hurls) << gap;
        golem->setActive(false);
        // Lava left in flight would be found in the next round and taken for a new throw.
        for (const Ref<BulletHandler>& lava : findEvery<BulletHandler>()) lava->object().setActive(false);
    }
}

TEST_F(Kinds, AGolemsShotIsHeardWhenTheDrawIsAtMostItsChance) {
    // Nothing else draws during the wind-up, so the generator that takes over at its start gives the golem's draw.
    const RandomGenerator luck(11);
    // Drawing from a copy leaves luck itself untouched, so the golem later gets this very number.
    const float draw = RandomGenerator(luck).value();
    // The second chance is the next smaller float, which pins the comparison down to equality. It
    // survives the trip through text because fmt prints a float with enough digits to read back
    // the same value.
    for (const auto& [chance, heard] : {std::pair{draw, true}, {std::nextafter(draw, 0.0f), false}}) {
        const Ref<SceneObject> golem = spawn(fmt::format(
            "{{from: Prefabs/Enemies/Lava/LavaGolem, at: [0, 0, 12], AIHandler: {{RangeAttackSoundProbability: {}}}, "
            "TargetChaseHandler: {{speed: 0, maxAngleDelta: 0}}}}",
            chance));
        const Ref<ClipPlayer> clips = golem->findInChildren<ClipPlayer>();
        ASSERT_TRUE(runUntil([&] { return clips->isPlaying("hurl"); }, 5));
        // Set at the moment the wind-up begins, so that earlier draws cannot shift the sequence.
        Random::generator() = luck;
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(findAny<BulletHandler>()); }, 1));
        EXPECT_EQ(isPlaying(SoundIds::SOUND_LAVAGOLEM_RANGEDATTACK), heard) << chance;
        destroy(golem);
        for (const Ref<BulletHandler>& lava : findEvery<BulletHandler>()) lava->object().setActive(false);
        // Lets the sound of the first round fade before the second expects silence.
        runSeconds(3);
    }
}

TEST_F(Kinds, ABigMechBlowsUpTheSpotThatItMarked) {
    // A cooldown just longer than the marking, which a new mark would otherwise cut short.
    const Ref<SceneObject> mech = spawn(
        "{from: Prefabs/Enemies/Desert/SiegeMech, AIHandler: {laserAttackCooldown: 2}, TargetChaseHandler: {speed: "
        "0}}");
    // The renderer may be enabled on an object that is switched off, so both have to be true for a
    // visible mark.
    ASSERT_TRUE(runUntil([&] { return mech->findChild("Mark")->isActive() && isMarking(mech); }));
    // The hero leaves after the mark is set, and the bystander steps next to the marked spot.
    // Damage to the bystander alone shows that the blast does not follow its target.
    hero->setPosition({8, 0, 20});
    const Ref<SceneObject> bystander = spawn("{from: Prefabs/Fight/Ally, at: [1, 0, 20]}");
    runSeconds(2);
    EXPECT_TRUE(health(bystander).hasTakenDamage());
    EXPECT_FALSE(health(hero).hasTakenDamage());

    ASSERT_TRUE(runUntil([&] { return isMarking(mech); }));
    slay(mech);
    runFrames(2);
    // A mech that dies while marking must take its mark along.
    EXPECT_FALSE(isMarking(mech));
    EXPECT_TRUE(isPilotOut());
    EXPECT_EQ(hub().GetSessionEnemySpawnCount(), 1);
}

// The laser stops the animation, and the end of the laser does not start it again.
TEST_F(Kinds, ABigMechsAnimatorStaysFrozenAfterItsLaser) {
    const Ref<SceneObject> mech = spawn(R"(
        from: Prefabs/Enemies/Desert/SiegeMech
        AIHandler: {isAnimationControllerActive: true}
        TargetChaseHandler: {speed: 0}
        Animator: {controller: {clips: {}, parameters: {IsWalking: false, IsStopped: false}, states: {Rest: {}}}})");
    const Animator& animator = *mech->find<Animator>();
    ASSERT_TRUE(runUntil([&] { return isMarking(mech); }));
    EXPECT_FALSE(animator.isEnabled());
    ASSERT_TRUE(runUntil([&] { return !isMarking(mech); }, 3));
    runSeconds(1);
    EXPECT_FALSE(animator.isEnabled());
    EXPECT_TRUE(animator.getBool("IsStopped"));
}

TEST_F(Kinds, NoPilotBailsOutInTheSpaceBase) {
    // The planet has to be set before the mech is taken, as the pilot stays inside solely in the
    // space base.
    enterPlanet("PLANET_BASE", 0);
    const Ref<SceneObject> mech = take({}, ENEMY_DESERT_TANK);
    runFrames(2);
    slay(mech);
    runFrames(2);
    EXPECT_FALSE(mech->isActive() || isPilotOut());
}

// The comrade stands 1.5 units to the side of the spider's path and near the hero, so it is close
// to the burst and must still be unhurt.
TEST_F(Kinds, ASpiderBurstsOnArrivalInEveryLifeAndSparesItsOwnSide) {
    const Ref<SceneObject> comrade = rooted(ENEMY_JUNGLE_INFANTRY, 17);
    comrade->setPosition({1.5f, 0, 17});
    for (int life = 0; life < 2; ++life) {
        health(hero).setMaxHealth(100);
        const Ref<SceneObject> spider = take({0, 0, 12}, ENEMY_LAVA_SCOUT);
        ASSERT_TRUE(runUntil([&] { return !spider->isActive(); }));
        // The burst costs the hero about 11 of his 100 health. He is refilled at the start of the
        // round, so the second life gives the same result.
        EXPECT_NEAR(health(hero).getHealth(), 89, 1);
        EXPECT_FALSE(health(comrade).hasTakenDamage());
        EXPECT_TRUE(findAny<AreaDamage>());
        // The damage area outlives the spider. It has to be gone before the next round, or it
        // would hurt the refilled hero.
        EXPECT_TRUE(runUntil([] { return !findAny<AreaDamage>(); }, 8));
    }
}

TEST_F(Kinds, TheGoblinComesOnceAfterTheTutorialAndPaysWhenKilled) {
    const Ref<GoblinSpawner> spawner = goblinSpawner("exp: 70");
    // The spawner has had its first try by now, but the tutorial was not complete, so nothing
    // came.
    EXPECT_FALSE(findAny<GoblinAI>());
    hub().completeTutorialWithoutUltraBossAnimation();
    spawner->TryToSpawnGoblin(0);
    runFrames(3);
    const Ref<GoblinAI> goblin = findAny<GoblinAI>();
    ASSERT_TRUE(goblin);
    EXPECT_NEAR(distance(goblin->object().position(), hero->position()), 5, 0.1f);
    EXPECT_TRUE(runUntil([&] { return distance(goblin->object().position(), hero->position()) > 12; }, 8));

    slay(goblin->object());
    // The goblin has had its one visit, so this call must bring nothing.
    spawner->TryToSpawnGoblin(0);
    runFrames(3);
    // The old reference turns false once the goblin is destroyed.
    EXPECT_FALSE(goblin || findAny<GoblinAI>());
    EXPECT_EQ(hub().getSessionGoblinStatus(), "killed");
    EXPECT_EQ(hub().getSessionEnemyXp(), 70);
}

TEST_F(Kinds, TheGoblinDropsElevenPickupsAndEscapesAfterAMinute) {
    hub().completeTutorialWithoutUltraBossAnimation();
    goblinSpawner();
    // Moves the hero far away, so that he neither collects the pickups nor meets the goblin.
    hero->setPosition({500, 0, 500});
    // Standing still, the goblin drops its pickups in one place and cannot run off before its
    // minute is over.
    findAny<GoblinAI>()->find<MovementHandler>()->speed = 0;
    runSeconds(59);
    EXPECT_EQ(CollectibleHandler::getCollectibles().size(), 11u);
    EXPECT_TRUE(findAny<GoblinAI>());
    // The two waits look at it at 59 and 61 seconds, just before and just after its escape.
    runSeconds(2);
    EXPECT_FALSE(findAny<GoblinAI>());
    EXPECT_EQ(hub().getSessionGoblinStatus(), "notKilled");
}

TEST_F(Kinds, ASecondCallDuringTheWaitBringsTheGoblinInAgain) {
    hub().completeTutorialWithoutUltraBossAnimation();
    // A chance of 0 makes the spawner's own first try fail, so the two calls below are the ones
    // that count.
    const Ref<GoblinSpawner> spawner = goblinSpawner("spawnPercent: 0, healthMultiplier: 2");
    spawner->spawnPercent = 1;
    // Both calls are waiting at the same time, one for a second and one for two.
    spawner->TryToSpawnGoblin(1);
    spawner->TryToSpawnGoblin(2);
    runSeconds(1.5f);
    const Ref<GoblinAI> goblin = findAny<GoblinAI>();
    ASSERT_TRUE(goblin);
    const HealthHandler& health = *goblin->find<HealthHandler>();
    EXPECT_EQ(health.getMaxHealth(), 2 * health.getInitialHealth());
    runSeconds(1);
    // The second arrival uses the same goblin and applies the multiplier of 2 once more: 2 × 2 = 4
    // times its initial health.
    EXPECT_EQ(health.getMaxHealth(), 4 * health.getInitialHealth());
}

TEST_F(Kinds, TheGoblinsDelayAndDistanceAreDrawnAlikeWhicheverWayRoundTheirBoundsAreGiven) {
    hub().completeTutorialWithoutUltraBossAnimation();
    std::vector<std::pair<float, float>> arrivals;
    for (const bool swapped : {false, true}) {
        // The same seed before both rounds gives the same draws, so a difference could come only
        // from the order of the bounds.
        Random::seed(3);
        const float start = Time::now();
        const Ref<SceneObject> spawner = spawn(fmt::format(
            "GoblinSpawner: {{goblinTemplate: Prefabs/Enemies/Goblin, minSpawnDelay: {}, maxSpawnDelay: {}, "
            "minSpawnDistance: {}, maxSpawnDistance: {}}}",
            swapped ? 6 : 1, swapped ? 1 : 6, swapped ? 12 : 4, swapped ? 4 : 12));
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(findAny<GoblinAI>()); }, 7));
        const Ref<GoblinAI> goblin = findAny<GoblinAI>();
        arrivals.emplace_back(Time::now() - start, distance(goblin->object().position(), hero->position()));
        // A goblin left over from the first round would end the next wait at once and spoil its
        // times.
        destroy(goblin->object());
        destroy(spawner);
        runFrames(2);
    }
    const auto [delay, gap] = arrivals[0];
    // Arrival is noticed at the end of a frame, hence the small margin above 6 seconds.
    EXPECT_TRUE(delay >= 1 && delay <= 6.1f) << delay;
    EXPECT_TRUE(gap >= 3.9f && gap <= 12.1f) << gap;
    EXPECT_NEAR(arrivals[1].first, delay, 0.02f);
    EXPECT_NEAR(arrivals[1].second, gap, 0.02f);
}

TEST_F(Kinds, NoGoblinComesWhereThereIsNoFloor) {
    hub().completeTutorialWithoutUltraBossAnimation();
    // Equal bounds fix the distance at 400 units, where there is no ground to stand on.
    goblinSpawner("minSpawnDistance: 400, maxSpawnDistance: 400");
    EXPECT_FALSE(findAny<GoblinAI>());
    // The status shows that no goblin came at all, which differs from one that came and escaped.
    EXPECT_EQ(hub().getSessionGoblinStatus(), "empty");
}

TEST_F(Kinds, CoinsOverTheGroundKeepTheGoblinOffIt) {
    hub().completeTutorialWithoutUltraBossAnimation();
    // The box is centred on the hero and reaches 30 units to each side, so the places near him
    // where the goblin would appear lie under it.
    spawn("{at: [0, 0.5, 20], layer: Pickup, BoxCollider: {size: [60, 1, 60]}}");
    goblinSpawner();
    EXPECT_FALSE(findAny<GoblinAI>());
    EXPECT_EQ(hub().getSessionGoblinStatus(), "empty");
}

}  // namespace

}  // namespace corvane
