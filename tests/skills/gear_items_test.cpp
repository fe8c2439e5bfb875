#include "combat/attack/shooting_handler.h"
#include "combat/controls/tap_to_move.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/activatable.h"
#include "skills/gear/melee/melee_waves.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "skills/robot/robot_friend_controller.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

using enum SkillIds;

class GearItems : public MissionTest {
protected:
    GearItems() { hub().completeTutorialWithoutUltraBossAnimation(); }

    void play() {
        loadMission(0, R"({PlanetType: PLANET_DESERT, mapSize: [24, 24],
                           Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]})");
        land();
    }

    void playWith(SkillIds gear) {
        hub().AddBoughtSkillId(SkillConfig::getSpecs(gear)->skill->Id);
        hub().setActiveSkill(0, gear);
        play();
    }

    void useGear() {
        level().getSlot(0)->activated();
        runFrames(4);
    }

    /// A unit of that side with 1000 health.
    Ref<HealthHandler> post(Vec3 position, const std::string& side = "TYPE_HOSTILE") {
        const Ref<SceneObject> made = spawn(
            "{layer: Enemy, BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]}, "
            "ShootingHandler: {enabled: false}, HealthHandler: {healthBase: 1000, type: " +
            side + "}}");
        made->setPosition(position);
        runFrames();
        return made->find<HealthHandler>();
    }

    static bool playersMeetEnemies() {
        return Physics::layersCollide(Layers::indexOf("Player"), Layers::indexOf("Enemy"));
    }
};

TEST_F(GearItems, TheSwordCutsInFrontOfWhoeverSwingsItAndCreditsThem) {
    play();
    const Ref<SceneObject> bot = SceneObject::create("Bot");
    bot->setPosition(hero().position() + Vec3{20, 0, 0});
    const Ref<HealthHandler> inFront = post(bot->position() + Vec3{0, 0, 2});
    const Ref<HealthHandler> behind = post(bot->position() + Vec3{0, 0, -2});
    const Ref<HealthHandler> beforeHero = post(hero().position() + hero().forward() * 2);

    const Ref<SceneObject> wave = instantiate(loadTemplate("Prefabs/Gear/Parts/SwordWave"));
    wave->find<SwordHit>()->Owner = bot;
    wave->setActive(true);
    EXPECT_EQ(inFront->getTotalDamageFromGear(), 110);
    EXPECT_EQ(inFront->getLastAttacker(), bot);
    EXPECT_FALSE(behind->hasTakenDamage() || beforeHero->hasTakenDamage());
}

TEST_F(GearItems, LeavingInMidChargeLetsPlayersCollideAgain) {
    playWith(PLAYER_SKILL_CHARGE);
    useGear();
    ASSERT_FALSE(playersMeetEnemies());
    ASSERT_TRUE(Scenes::load("EmptyTransitionScene"));
    runFrames();
    EXPECT_TRUE(playersMeetEnemies());
    EXPECT_TRUE(Physics::layersCollide(Layers::indexOf("Player"), Physics::kIgnoreCastsLayer));
    EXPECT_FALSE(SkillSlot::isAnyItemActive());
}

TEST_F(GearItems, AnItemThatGoesWithItsOwnerLeavesNoHoldOnHim) {
    for (const SkillIds gear : {PLAYER_SKILL_SPACE_HAMMER, PLAYER_SKILL_STIMPACK}) {
        SCOPED_TRACE(enumName(gear));
        playWith(gear);
        useGear();
        ASSERT_TRUE(heroHealth().isGodModeActive());
        hero().setActive(false);
        runFrames();
        hero().setActive(true);
        runFrames(2);
        EXPECT_FALSE(heroHealth().isGodModeActive() || SkillSlot::isAnyItemActive());
        EXPECT_EQ(hero().find<TapToMove>()->getMovementSpeedModifier(), 1);
        EXPECT_TRUE(SceneObject::findByName("weapon"));
    }
}

TEST_F(GearItems, ADecoyDistractsTheEnemiesWithinFifteenUnits) {
    play();
    const Ref<AttackHandler> near = post(hero().position() + Vec3{14, 0, 0})->find<AttackHandler>();
    const Ref<AttackHandler> far = post(hero().position() + Vec3{16, 0, 0})->find<AttackHandler>();
    near->setTarget(level().player);
    far->setTarget(level().player);
    instantiate(loadTemplate("Prefabs/Gear/RobotDecoy"), hero().position());
    EXPECT_FALSE(near->getTarget());
    EXPECT_TRUE(far->getTarget());
}

TEST_F(GearItems, AMissileTakesTheNearerEnemyAndSplashesItsNeighbour) {
    play();
    const Vec3 start = hero().position() + Vec3{20, 0, 0};
    const Ref<HealthHandler> neighbour = post(start + Vec3{1.3f, 0, 8.5f});
    const Ref<HealthHandler> nearer = post(start + Vec3{0, 0, 8});
    const Ref<HealthHandler> behind = post(start + Vec3{0, 0, -4});
    const Ref<SceneObject> missile = instantiate(loadTemplate("Prefabs/Gear/Parts/Missile"), start);
    ASSERT_TRUE(runUntil([&] { return !missile->isActive(); }, 3));
    EXPECT_EQ(nearer->getTotalDamageFromGear(), 110);
    EXPECT_FLOAT_EQ(neighbour->getTotalDamageFromGear(), 44);
    EXPECT_FALSE(behind->hasTakenDamage());
}

TEST_F(GearItems, NoItemLeavesAnythingBehindWhenTheMissionIsLeftWhileItRuns) {
    for (const SkillSpecs& row : SkillConfig::getSpecsList()) {
        if (!row.skill) continue;
        SCOPED_TRACE(row.name);
        playWith(row.id);
        useGear();
        if (!SkillSlot::isAnyItemActive()) runSeconds(1.7f);
        ASSERT_TRUE(Scenes::load("EmptyTransitionScene"));
        runFrames(2);
        EXPECT_FALSE(findAny<Activatable>() || findAny<ParticleSystem>() || SkillSlot::isAnyItemActive());
    }
}

TEST_F(GearItems, LifeLeechHealsTheHeroForEachKill) {
    hub().AddBoughtSkillId("LIFE_LEECH");
    play();
    heroHealth().setHealth(100);
    post(hero().position() + Vec3{5, 0, 0})->hurt(1000, level().player);
    EXPECT_FLOAT_EQ(heroHealth().getHealth(), 102);
}

class Robot : public GearItems {
protected:
    Robot() { bringsRobot = true; }

    bool awaitRobot(float limit) {
        const bool hasCome = runUntil([] { return level().PlayerRobot && level().PlayerRobot->isActive(); }, limit);
        runFrames(2);
        return hasCome;
    }
    static SceneObject& robot() { return *level().PlayerRobot; }
};

TEST_F(Robot, ItKeepsTheBaseBonusesAndReturnsElevenSecondsAfterItsDeath) {
    play();
    hub().robotDamageBoost = 0.5f;
    hub().robotHPBoost = 0.5f;
    ASSERT_TRUE(awaitRobot(3));
    EXPECT_EQ(robot().find<HealthHandler>()->getMaxHealth(), 225);
    EXPECT_EQ(robot().find<AttackHandler>()->dmgModifier, 5.5f);

    robot().find<HealthHandler>()->hurt(1000, {});
    runSeconds(10.8f);
    EXPECT_FALSE(robot().isActive());
    EXPECT_TRUE(SceneObject::findByName("RobotTimer"));
    ASSERT_TRUE(awaitRobot(0.6f));
    EXPECT_FALSE(SceneObject::findByName("RobotTimer"));

    const Ref<HealthHandler> enemy =
        post(robot().position() + (robot().position() - hero().position()).normalized() * 3);
    ASSERT_TRUE(runUntil([&] { return enemy->hasTakenDamage(); }, 4));
    EXPECT_EQ(enemy->getTotalDamage(), 5.5f);
}

TEST_F(Robot, ItsFirstArrivalWaitsForGroundToStandOn) {
    play();
    const Vec3 landingSite = hero().position();
    hero().setPosition({5000, 0, 5000});
    EXPECT_FALSE(awaitRobot(3));
    hero().setPosition(landingSite);
    EXPECT_TRUE(awaitRobot(1.5f));
}

TEST_F(Robot, EachRobotGetsItsOwnModelOfTheHerosClass) {
    hub().AddBoughtSkillId(hub().PlayerClassesAndSkills[1].PlayerClassSkill->Id);
    hub().SetCorvaneClassEquipped(1);
    play();
    ASSERT_TRUE(awaitRobot(3));
    const Ref<SceneObject> second = instantiate(loadTemplate("Prefabs/Skills/Friend/RobotFriend"));
    for (const Ref<SceneObject>& each : {level().PlayerRobot, second}) {
        const ShootingHandler& gun = *each->find<ShootingHandler>();
        EXPECT_TRUE(each->findChild("RobotRoot_Level2(Clone)"));
        EXPECT_EQ(gun.weaponId, WeaponIds::WEAPON_ROBOT_TIER_2_BASIC);
        EXPECT_EQ(gun.bulletSpawns.at(3)->findInParents<ShootingHandler>().get(), &gun);
    }
}

TEST_F(Robot, ItMakesRemarks) {
    play();
    ASSERT_TRUE(awaitRobot(3));
    robot().find<RobotFriendController>()->commentDeltaTime = 1;
    EXPECT_TRUE(runUntil([] { return !robot().findChild("Speech/Text")->find<Text>()->text().empty(); }, 20));
}

}  // namespace
}  // namespace corvane
