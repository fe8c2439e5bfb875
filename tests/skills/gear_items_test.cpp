#include <functional>

#include "campaign/text/ingame_text_handler.h"
#include "combat/attack/shooting_handler.h"
#include "combat/bars/health_bar_assigner.h"
#include "combat/bars/health_bar_element.h"
#include "combat/camera/camera_main.h"
#include "combat/controls/tap_to_move.h"
#include "combat/explosives/proximity_exploder.h"
#include "combat/pooled_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "leaderboards/session_player_ghost_data.h"
#include "live_events/live_event.h"
#include "skills/catalogue/skill.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/activatable.h"
#include "skills/gear/melee/charge_skill.h"
#include "skills/gear/melee/melee_waves.h"
#include "skills/gear/orbital/orbital_striker.h"
#include "skills/gear/orbital/vfx_laser_beam_size.h"
#include "skills/gear/player_spawned.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "skills/gear/spawn_items.h"
#include "skills/robot/robot_friend_controller.h"
#include "state/console_command_manager.h"
#include "state/session_data.h"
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

    /// A bot player beside the hero, with its class skill, a gun and these skills at these levels.
    Ref<SceneObject> bot(std::vector<GhostSkill> skills) {
        skills.insert(skills.end(), {{"PLAYER_CLASS_SKILL_STANDARD", 0}, {"ASSAULT_RIFLE", 0}});
        hub().addSessionGhost(std::make_shared<SessionPlayerGhostData>(
            SessionPlayerGhostData{.name = "Bot", .ghostSkills = std::move(skills)}));
        PlayerSkillsData::playerID() = hub().getSessionGhostCount() - 1;
        const Ref<SceneObject> made =
            instantiate(loadTemplate("Prefabs/Characters/Player"), hero().position() + kBotOffset);
        PlayerSkillsData::playerID() = PlayerSkillsData::kLocalHero;
        runFrames();
        return made;
    }

    /// The bot's own slot for that gear, as bot players have them.
    static SkillSlot& slotOf(SceneObject& owner, SkillIds gear) {
        const SkillSpecs& row = *SkillConfig::getSpecs(gear);
        if (!SkillConfig::PoolExists(row)) SkillConfig::AddNewElementsToPool(row);
        const Ref<SkillSlot> slot = owner.add<SkillSlot>();
        slot->init(SkillConfig::getSpecs(gear), &owner);
        return *slot;
    }

    static constexpr Vec3 kBotOffset{12, 0, 0};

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

TEST_F(GearItems, ABotsSwingStrikesForTheBotWhateverStateTheHeroIsIn) {
    playWith(PLAYER_SKILL_SPACE_HAMMER);
    const Ref<SceneObject> swinger = bot({{"SPACE_HAMMER", 0}});
    const Ref<HealthHandler> foe = post(swinger->position() + swinger->forward() * 2);
    heroHealth().hurt(100000, {});
    ASSERT_TRUE(heroHealth().isDead());

    slotOf(*swinger, PLAYER_SKILL_SPACE_HAMMER).activated();
    EXPECT_TRUE(SkillSlot::isAnyItemActive()) << "Bots and the hero share the lock";
    runSeconds(0.6f);
    EXPECT_EQ(foe->getTotalDamageFromGear(), 220);
    EXPECT_EQ(foe->getLastAttacker(), swinger);
    runSeconds(0.4f);
    EXPECT_FALSE(SkillSlot::isAnyItemActive() || swinger->find<HealthHandler>()->isGodModeActive());
}

TEST_F(GearItems, ABotsOrbitalStrikeFallsAsOftenAndAsHardAsItsLevelSays) {
    playWith(PLAYER_SKILL_AIR_STRIKE);
    const Ref<SceneObject> caller = bot({{"ORBITAL_STRIKE", 1}});
    // The hero's marker goes back to the pool, which hands the same one to the bot.
    useGear();
    const Ref<OrbitalStriker> marker = findAny<OrbitalStriker>();
    ASSERT_TRUE(marker);
    ASSERT_TRUE(runUntil([&] { return !marker->object().isActive(); }, 8));

    const Ref<HealthHandler> foe = post(caller->position() + Vec3{3, 0, 0});
    slotOf(*caller, PLAYER_SKILL_AIR_STRIKE).activated();
    runFrames(2);
    ASSERT_EQ(findAny<OrbitalStriker>(), marker);
    ASSERT_TRUE(runUntil([&] { return !marker->object().isActive(); }, 8));
    // Five of 140, where the hero's level would give four of 120.
    EXPECT_EQ(foe->getTotalDamageFromGear(), 700);
    EXPECT_EQ(foe->getLastAttacker(), caller);
}

TEST_F(GearItems, AMarkerUsedAgainLeavesAloneTheBeamThePoolHasGivenAway) {
    playWith(PLAYER_SKILL_AIR_STRIKE);
    post(hero().position() + Vec3{5, 0, 0});
    useGear();
    const Ref<OrbitalStriker> marker = findAny<OrbitalStriker>();
    ASSERT_TRUE(runUntil([&] { return !marker->object().isActive(); }, 8));
    runSeconds(3);
    // The pool hands its beams, the marker's last one among them, to other markers far from this one's target.
    const Vec3 far = hero().position() + Vec3{-8, 0, 0};
    std::vector<Ref<SceneObject>> beams;
    for (int i = 0; i < 6; ++i) beams.push_back(placeFromPool(PoolIds::POOLED_ORBITAL_EFFECT, far));
    marker->reset();
    marker->object().setPosition(hero().position());
    marker->object().setActive(true);
    runSeconds(0.8f);
    for (const Ref<SceneObject>& beam : beams) EXPECT_EQ(beam->position(), far);
}

TEST_F(GearItems, ItemsThatRideOnABotWorkOnTheBotAtItsLevels) {
    playWith(PLAYER_SKILL_STIMPACK);
    const Ref<SceneObject> rider = bot({{"STIMPACK", 9}, {"HEALTH_PACK", 11}, {"CHARGE", 11}});
    HealthHandler& riderHealth = *rider->find<HealthHandler>();
    TapToMove& riderSteering = *rider->find<TapToMove>();

    slotOf(*rider, PLAYER_SKILL_STIMPACK).activated();
    runFrames(2);
    EXPECT_FLOAT_EQ(riderSteering.getMovementSpeedModifier(), 1.5f);
    EXPECT_TRUE(riderHealth.isGodModeActive());
    EXPECT_EQ(hero().find<TapToMove>()->getMovementSpeedModifier(), 1);
    EXPECT_FALSE(heroHealth().isGodModeActive());
    runSeconds(9.1f);
    EXPECT_FLOAT_EQ(riderSteering.getMovementSpeedModifier(), 1);
    EXPECT_FALSE(riderHealth.isGodModeActive());

    // 60% over 2.5 seconds.
    riderHealth.setHealth(20);
    heroHealth().setHealth(20);
    slotOf(*rider, PLAYER_SKILL_HEALTH_PACK).activated();
    runSeconds(3);
    EXPECT_FLOAT_EQ(riderHealth.getHealth(), 20 + 0.6f * static_cast<float>(riderHealth.getMaxHealth()));
    EXPECT_EQ(heroHealth().getHealth(), 20);

    const Ref<HealthHandler> foe = post(rider->position() + rider->forward() * 3);
    slotOf(*rider, PLAYER_SKILL_CHARGE).activated();
    runSeconds(0.8f);
    EXPECT_EQ(foe->getTotalDamageFromGear(), 180);
    EXPECT_EQ(foe->getLastAttacker(), rider);
    EXPECT_FALSE(riderHealth.isGodModeActive() || SkillSlot::isAnyItemActive());
}

TEST_F(GearItems, ADashCutShortLetsPlayersCollideAgain) {
    const std::pair<const char*, std::function<void()>> cuts[]{
        {"switched off", [] { findAny<ChargeSkill>()->object().setActive(false); }},
        {"mission left", [] { ASSERT_TRUE(Scenes::load("EmptyTransitionScene")); }},
    };
    for (const auto& [cut, cutShort] : cuts) {
        SCOPED_TRACE(cut);
        playWith(PLAYER_SKILL_CHARGE);
        useGear();
        ASSERT_FALSE(playersMeetEnemies());
        cutShort();
        runFrames();
        EXPECT_TRUE(playersMeetEnemies());
        EXPECT_TRUE(Physics::layersCollide(Layers::indexOf("Player"), Physics::kIgnoreCastsLayer));
        EXPECT_FALSE(SkillSlot::isAnyItemActive());
    }
}

TEST_F(GearItems, ADashWhoseOwnerIsGoneEndsAndLetsPlayersCollideAgain) {
    playWith(PLAYER_SKILL_CHARGE);
    const Ref<SceneObject> rider = bot({{"CHARGE", 0}});
    slotOf(*rider, PLAYER_SKILL_CHARGE).activated();
    runFrames(2);
    ASSERT_FALSE(playersMeetEnemies());
    destroyNow(rider);
    runFrames(2);
    EXPECT_TRUE(playersMeetEnemies());
    EXPECT_FALSE(SkillSlot::isAnyItemActive());
}

TEST_F(GearItems, AChargePunchesEveryUnitOfItsListedSidesItsOwnOwnerIncluded) {
    playWith(PLAYER_SKILL_CHARGE);
    const Vec3 ahead = hero().position() + hero().forward() * 2;
    const Ref<HealthHandler> foe = post(ahead);
    const Ref<HealthHandler> bystander = post(ahead + Vec3{0.4f, 0, 0}, "TYPE_NEUTRAL");
    const Ref<ChargeSkill> charge =
        spawn("{from: Prefabs/Gear/Charge, ChargeSkill: {punchTargetTypes: [TYPE_HOSTILE, TYPE_FRIENDLY]}}")
            ->find<ChargeSkill>();
    charge->setOwner(level().player);
    charge->activate(Time::now() + 5);
    runFrames();
    // The hero stands on a listed side, so his own dash punches him as it sets off; he is invulnerable meanwhile.
    EXPECT_EQ(heroHealth().getLastAttacker(), level().player);
    EXPECT_FALSE(heroHealth().hasTakenDamage());
    runSeconds(0.6f);
    EXPECT_EQ(foe->getTotalDamageFromGear(), 50);
    EXPECT_FALSE(bystander->hasTakenDamage());
}

TEST_F(GearItems, ANegativeRemoteFactorLeavesAVersusChargeAtItsOwnDamage) {
    relaunch(R"({"Gear_Charge": {"DeathmatchDamageMultiplier": "-2"}})");
    hub().completeTutorialWithoutUltraBossAnimation();
    playWith(PLAYER_SKILL_CHARGE);
    hub().sessionData().liveEvent = std::make_shared<LiveEvent>();
    hub().sessionData().liveEvent->eventType = "VERSUS";
    const Ref<HealthHandler> foe = post(hero().position() + hero().forward() * 2);
    useGear();
    // Taken as it stands, the factor would heal the enemy rather than hurt him.
    ASSERT_TRUE(runUntil([&] { return foe->hasTakenDamage(); }, 3));
    EXPECT_EQ(foe->getTotalDamageFromGear(), 50);
    EXPECT_EQ(foe->getHealth(), 950);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("out of range: Gear_Charge")));
}

TEST_F(GearItems, OnlyAVersusMatchGivesEachItemItsOwnRemoteFactor) {
    const auto remote = [](const std::string& gear, const std::string& value) {
        return "\"Gear_" + gear + "\": {\"DeathmatchDamageMultiplier\": \"" + value + "\"}";
    };
    relaunch("{" + remote("HomingMissiles", "0.5") + "," + remote("HomingNeedle", "2") + "," +
             remote("SpaceSword", "3") + "," + remote("SpaceHammer", "0.25") + "," + remote("OrbitalStrike", "1.5") +
             "," + remote("AssistantDrone", "4") + "," + remote("Charge", "0.75") + "}");
    hub().completeTutorialWithoutUltraBossAnimation();
    playWith(PLAYER_SKILL_CHARGE);
    hub().sessionData().liveEvent = std::make_shared<LiveEvent>();

    // Each makes its item, or uses it, against an enemy at that spot, and gives back what lingers.
    const auto made = [](const char* path, Vec3 at) { return instantiate(loadTemplate(path), at); };
    const auto wave = [&](const char* path, Vec3 at) {
        const Ref<SceneObject> blow = made(path, at);
        blow->find<MeleeWave>()->Owner = level().player;
        blow->setActive(true);
        return blow;
    };
    // Where the enemy stands: out of the hero's way, or right in front of him.
    const bool apart = true;
    const bool ahead = false;
    const std::vector<std::tuple<const char*, bool, float, float, std::function<Ref<SceneObject>(Vec3)>>> cases{
        {"missile", apart, 110, 0.5f,
         [&](Vec3 foe) { return made("Prefabs/Gear/Parts/Missile", foe + Vec3{3, 0, 0}); }},
        {"needle", apart, 70, 2, [&](Vec3 foe) { return made("Prefabs/Gear/HomingNeedle", foe + Vec3{3, 0, 0}); }},
        // Beyond the reach of the side bolts.
        {"drone", apart, 20, 4, [&](Vec3 foe) { return made("Prefabs/Gear/AssistantDrone", foe + Vec3{8, 0, 0}); }},
        {"orbital strike", apart, 120, 1.5f, [&](Vec3 foe) { return made("Prefabs/Gear/OrbitalStrike", foe); }},
        {"hammer", apart, 220, 0.25f, [&](Vec3 foe) { return wave("Prefabs/Gear/Parts/HammerWave", foe); }},
        {"sword", ahead, 110, 3, [&](Vec3) { return wave("Prefabs/Gear/Parts/SwordWave", hero().position()); }},
        {"charge", ahead, 50, 0.75f,
         [&](Vec3) {
             useGear();
             return Ref<SceneObject>();
         }},
    };
    for (const std::string eventType : {"HORDE", "VERSUS"}) {
        hub().sessionData().liveEvent->eventType = eventType;
        level().getSlot(0)->resetCooldown();
        for (const auto& [item, isApart, damage, factor, use] : cases) {
            SCOPED_TRACE(eventType + " " + item);
            const Vec3 spot = hero().position() + (isApart ? Vec3{0, 0, -20} : hero().forward() * 2);
            const Ref<HealthHandler> foe = post(spot);
            const Ref<SceneObject> lingering = use(spot);
            ASSERT_TRUE(runUntil([&] { return foe->hasTakenDamage(); }, 3));
            EXPECT_FLOAT_EQ(foe->getTotalDamageFromGear(), damage * (eventType == "VERSUS" ? factor : 1));
            destroyNow(&foe->object());
            if (lingering) destroyNow(lingering);
        }
    }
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

TEST_F(GearItems, ABurstAtDeathWhenItsTimeIsAlsoUpThrowsTwoRings) {
    playWith(PLAYER_SKILL_FRAG_MINEFIELD);
    const Ref<SceneObject> item = spawn(R"({HealthHandler: {healthBase: 10, type: TYPE_HOSTILE},
        SpawnItems: {spawnIds: [POOLED_FRAG_MINE], count: 3, onDeath: true, onTimer: 0}})");
    item->setPosition(hero().position() + Vec3{6, 0, 0});
    runFrames();
    item->find<SpawnItems>()->activate(&hero());
    item->find<HealthHandler>()->setHealth(0);
    runFrames();
    EXPECT_FALSE(item->isActive());
    EXPECT_EQ(std::ssize(findEvery<ProximityExploder>()), 6);
}

TEST_F(GearItems, AMinefieldReusedByABotLaysAsManyMinesAsTheBotsLevelSays) {
    playWith(PLAYER_SKILL_FRAG_MINEFIELD);
    const Ref<SceneObject> layer = bot({{"MINEFIELD", 9}});
    const Ref<SceneObject> item = spawn(
        "{SpawnItems: {spawnIds: [POOLED_FRAG_MINE], countIncreaseSkill: Config/Skills/Gear/Minefield, onTimer: 0}}");
    item->setPosition(hero().position() + Vec3{6, 0, 0});
    runFrames();
    std::vector<std::ptrdiff_t> mines;
    for (const Ref<SceneObject>& owner : {level().player, layer}) {
        item->setActive(true);
        item->find<SpawnItems>()->activate(owner);
        runFrames(2);
        mines.push_back(std::ssize(findEvery<ProximityExploder>()));
    }
    // Four at the hero's first level, then eight more at the bot's last.
    EXPECT_THAT(mines, testing::ElementsAre(4, 12));
}

TEST_F(GearItems, AnItemLetsGoOfItsArrivalOnceThePoolHasTakenItBack) {
    play();
    const auto item = [&](Vec3 at) {
        const Ref<SceneObject> made = spawn("{PlayerSpawned: {activationEffect: POOLED_WARP_IN}}");
        made->setPosition(at);
        made->find<PlayerSpawned>()->setOwner(level().player);
        return made;
    };
    const Vec3 there = hero().position() + Vec3{6, 0, 0};
    const Ref<SceneObject> second = item(there);
    const Ref<SceneObject> first = item(hero().position() + Vec3{-6, 0, 0});
    runFrames();
    first->find<PlayerSpawned>()->activate(-1);
    runSeconds(2);
    second->find<PlayerSpawned>()->activate(-1);
    runFrames();
    first->setPosition(hero().position() + Vec3{0, 0, 6});
    runFrames(2);
    const Ref<SceneObject> arrival = SceneObject::findByName("Arrival(Clone)");
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->position(), there) << "The first item would drag the second one's arrival along";
}

TEST_F(GearItems, ANeedleKeepsChasingATargetThatIsOnlySwitchedOff) {
    play();
    const Vec3 spot = hero().position() + Vec3{0, 0, -8};
    const Ref<HealthHandler> foe = post(spot);
    const Ref<SceneObject> needle =
        instantiate(loadTemplate("Prefabs/Gear/HomingNeedle"), hero().position() + Vec3{0, 0.5f, -4});
    needle->find<PlayerSpawned>()->setOwner(level().player);
    runFrames(2);
    foe->object().setActive(false);
    runSeconds(4);
    EXPECT_LT(distance(needle->position().flat(), spot.flat()), 3) << "It would be circling in front of the hero";
}

TEST_F(GearItems, AMissileWithNothingToChaseHoversOverThePointBeforeItsOwner) {
    play();
    const Vec3 point = hero().position() + Vec3::forward() * 1.5f;
    const Ref<SceneObject> missile =
        instantiate(loadTemplate("Prefabs/Gear/Parts/Missile"), hero().position() + Vec3{4, 0.5f, 0});
    missile->find<PlayerSpawned>()->setOwner(level().player);
    runSeconds(6);
    const Vec3 before = missile->position();
    runSeconds(0.5f);
    EXPECT_LT(distance(missile->position().flat(), point.flat()), 1.5f);
    EXPECT_LT(distance(missile->position().flat(), before.flat()), 1) << "It would circle at its patrol speed";
}

TEST_F(GearItems, ABeamStrikesAgainOnlyAfterAnImpactThatWasHeard) {
    play();
    const Ref<SceneObject> beam = instantiate(loadTemplate("Effects/Gear/OrbitalBeam"), hero().position());
    const Ref<VFX_laserBeamSize> narrowing = beam->find<VFX_laserBeamSize>();
    const auto strikeWithin = [&](float seconds) {
        narrowing->reset();
        narrowing->setRadiusOfEffect(0.1f, seconds);
        runSeconds(seconds + 0.05f);
        return beam->findChild("Wave")->isActiveSelf();
    };
    EXPECT_TRUE(strikeWithin(0.3f));
    EXPECT_TRUE(strikeWithin(0.05f)) << "The first impact was heard";
    // Too soon after the last for its sound, so this beam is spent, even once it has been switched off and on.
    beam->setActive(false);
    beam->setActive(true);
    EXPECT_FALSE(strikeWithin(0.05f));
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

TEST_F(Robot, CoinsOnTheGroundAroundTheHeroKeepItsArrivalBack) {
    play();
    // A sheet of coins over every point of the ring: the probes stop on it, short of the ground.
    const Ref<SceneObject> coins = spawn("{layer: Pickup, BoxCollider: {size: [16, 0.2, 16]}}");
    coins->setPosition(hero().position() + Vec3{0, 1, 0});
    EXPECT_FALSE(awaitRobot(3));
    destroy(coins);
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

TEST_F(GearItems, EachClassHasARobotOfItsOwn) {
    struct Build {
        const char* model;
        WeaponIds gun;
        SoundIds sound;
        std::size_t barrels;
        float scale;
    };
    using enum WeaponIds;
    const Build builds[]{{"RobotRoot_Level1", WEAPON_ROBOT_TIER_1_BASIC, SoundIds::SOUND_TURRET_WEAPON, 2, 1},
                         {"RobotRoot_Level2", WEAPON_ROBOT_TIER_2_BASIC, SoundIds::SOUND_ROBOT_LASER_GUN, 4, 0.95f},
                         {"RobotRoot_Level3", WEAPON_ROBOT_TIER_2_BASIC, SoundIds::SOUND_ROBOT_LASER_GUN, 4, 1.15f}};
    play();
    for (int heroClass = 0; heroClass < 3; ++heroClass) {
        const Build& build = builds[heroClass];
        SCOPED_TRACE(build.model);
        hub().SetCorvaneClassEquipped(heroClass);
        const Ref<SceneObject> robot = instantiate(loadTemplate("Prefabs/Skills/Friend/RobotFriend"));
        const ShootingHandler& gun = *robot->find<ShootingHandler>();
        EXPECT_TRUE(robot->findChild(std::string(build.model) + "(Clone)"));
        EXPECT_EQ(gun.weaponId, build.gun);
        EXPECT_EQ(gun.attackSound, build.sound);
        EXPECT_EQ(gun.bulletSpawns.size(), build.barrels);
        EXPECT_TRUE(std::ranges::all_of(gun.bulletSpawns,
                                        [](const Ref<SceneObject>& barrel) { return static_cast<bool>(barrel); }));
        EXPECT_EQ(robot->localScale(), Vec3::one() * build.scale);
    }
}

TEST_F(Robot, ItWearsTheSeasonsDecorationOnItsHeadAndDropsItWhenTheHeroDies) {
    play();
    ASSERT_TRUE(awaitRobot(3));
    ConsoleCommandManager::CallConsoleCommand("deco 1");
    runFrames();
    const Ref<SceneObject> hat = robot().findChild("**/WitchHat(Clone)");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->parent()->name(), "Head");
    EXPECT_TRUE(robot().findChild("Wisps(Clone)"));
    // The robot came last, so the command is its own: the hero keeps his looks until he starts again.
    EXPECT_FALSE(hero().findChild("**/WitchHat(Clone)"));

    // Only the hero's death counts, whoever wears the hat.
    heroHealth().setHealth(0);
    runFrames(2);
    EXPECT_FALSE(hat->parent());
}

TEST_F(Robot, ItMakesRemarks) {
    play();
    ASSERT_TRUE(awaitRobot(3));
    robot().find<RobotFriendController>()->commentDeltaTime = 1;
    EXPECT_TRUE(runUntil([] { return !robot().findChild("Speech/Text")->find<Text>()->text().empty(); }, 20));
}

TEST_F(Robot, ItsRemarksStandClearOfItsOwnHealthBarWhereverItIsOnTheScreen) {
    play();
    ASSERT_TRUE(awaitRobot(3));
    const Camera& camera = *CameraMain::main();
    const auto onScreen = [&](const SceneObject& part, bool inHud) {
        Vec2 low{1e9f, 1e9f};
        Vec2 high = -low;
        for (const Vec3& corner : part.find<UiRect>()->worldCorners()) {
            const Vec2 pixel =
                inHud ? *Canvas::rootOf(part)->worldToScreen(corner) : camera.worldToScreenPoint(corner).xy();
            low = componentMin(low, pixel);
            high = componentMax(high, pixel);
        }
        return Rect::fromMinMax(low, high);
    };
    const SceneObject& bar = robot().find<HealthBarAssigner>()->element()->object();
    const SceneObject& box = *robot().findChild("Speech/Box/Plate");
    robot().find<IngameTextHandler>()->showText("Checking the airlock twice...", 0);
    // Beside the hero, whom it makes way for, far off, and at the top edge, which would push the box down onto the bar.
    for (const Vec3 offset : {Vec3{2, 0, 0}, Vec3{-1.5f, 0, 0}, Vec3{-8, 0, -2}, Vec3{0, 0, 10}, Vec3{12, 0, 0}}) {
        SCOPED_TRACE(offset.x + offset.z);
        robot().setPosition(hero().position() + offset);
        runFrames(3);
        ASSERT_TRUE(bar.isActive() && box.isActive());
        EXPECT_FALSE(onScreen(box, false).overlaps(onScreen(*bar.findChild("Health"), true)));
    }
}

TEST_F(Robot, ARemarkThatWasOnItsWayWhenItDiedDoesNotSilenceItAfterItsReturn) {
    play();
    ASSERT_TRUE(awaitRobot(3));
    const auto saysSomething = [] { return !robot().findChild("Speech/Text")->find<Text>()->text().empty(); };
    RobotFriendController& brain = *robot().find<RobotFriendController>();
    brain.commentDeltaTime = 0.01f;
    brain.maxCommentRandomDelay = 1000;
    runSeconds(4);
    ASSERT_FALSE(saysSomething());

    robot().find<HealthHandler>()->hurt(1000, {});
    brain.maxCommentRandomDelay = 0;
    runFrames(2);
    ASSERT_FALSE(robot().isActive());
    ASSERT_TRUE(awaitRobot(12));
    ASSERT_EQ(robot().find<RobotFriendController>().get(), &brain);
    EXPECT_TRUE(runUntil(saysSomething, 5));
}

}  // namespace
}  // namespace corvane
