/*
 * Plays a desert mission with a hero and lets bots join him, then checks their records, looks,
 * gear, fighting, following, death and return after a scene load. Gear is equipped through the hub
 * before play() loads the mission; joined() then adds a bot and waits for it to start. The hub
 * holds the session's bot records, which outlast the scene, while the spawner lists the bots
 * present in the current one. Many checks look at hero and bot together, since both carry the same
 * kinds of components and must not disturb each other's state.
 */
#include "leaderboards/ghost_controller.h"
#include "combat/attack/overheat_handler.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/hero/third_person_character.h"
#include "engine/audio/sound_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "leaderboards/ghost_ai.h"
#include "leaderboards/ghost_beacon.h"
#include "leaderboards/ghost_handler.h"
#include "leaderboards/ghost_movement_handler.h"
#include "leaderboards/session_player_ghost_data.h"
#include "shell/audio/sound_config.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "state/console_command_manager.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

using enum SkillIds;

class Ghosts : public MissionTest {
protected:
    Ghosts() { hub().completeTutorialWithoutUltraBossAnimation(); }

    void play() {
        loadMission(0, R"({PlanetType: PLANET_DESERT, mapSize: [24, 24],
                           Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]})");
        land();
    }

    // Valid only after play(), because there is no instance to dereference before a mission is
    // loaded.
    static GhostController& spawner() { return *GhostController::Instance(); }

    /// One bot, spawned and started.
    SceneObject& joined() {
        // A new bot stays inactive for about a tenth of a second, so 0.2 seconds is enough to find
        // it started. The result is the first bot in the list, which suits tests that need just
        // one.
        spawner().spawnGhost();
        runSeconds(0.2f);
        return *spawner().getSpawnedGhosts().at(0);
    }

    Ref<HealthHandler> enemyAt(Vec3 position) {
        const Ref<SceneObject> made =
            spawn(R"({layer: Enemy, tag: Enemy, BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]},
            HealthHandler: {type: TYPE_HOSTILE, healthBase: 100000}, AttackTarget: {defaultPriority: 1}})");
        made->setPosition(position);
        runFrames();
        return made->find<HealthHandler>();
    }
};

TEST_F(Ghosts, ABotIsMadeAtTheHeroFromARecordOfItsOwnAndStartsATenthOfASecondLater) {
    play();
    std::vector<Ref<SceneObject>> announced;
    // Listening begins before the spawn, so an announcement that came too early would be caught:
    // the list must be empty after 0.05 seconds and hold the bot after 0.15.
    spawner().GhostSpawnedCallback.add(&hero(), [&](Ref<SceneObject> ghost) { announced.push_back(ghost); });

    spawner().spawnGhost();
    ASSERT_EQ(hub().getSessionGhostCount(), 1);
    const SessionPlayerGhostData& record = *hub().getSessionsGhostData()[0];
    EXPECT_EQ(record.index_, 0);
    EXPECT_FALSE(record.name.empty());
    EXPECT_EQ(record.playerClass, static_cast<EPlayerClassType>(hub().GetCorvaneClassEquipped()));
    // This id is static, not kept per object, so making a bot must leave it at the hero's value
    // although the bot itself carries id 0.
    EXPECT_EQ(PlayerSkillsData::playerID(), PlayerSkillsData::kLocalHero);

    const Ref<SceneObject> ghost = spawner().getSpawnedGhosts().at(0);
    EXPECT_NEAR(distance(ghost->position(), hero().position()), 0, 0.01f);
    runSeconds(0.05f);
    EXPECT_FALSE(ghost->isActive());
    EXPECT_TRUE(announced.empty());
    runSeconds(0.1f);
    EXPECT_TRUE(ghost->isActive());
    EXPECT_EQ(announced, std::vector{ghost});

    EXPECT_EQ(ghost->find<PlayerSkillsData>()->ghostPlayerID, 0);
    EXPECT_TRUE(ghost->find<GhostMovementHandler>());
    EXPECT_EQ(ghost->find<PlayerController>()->playerNameText->text(), record.name);
    EXPECT_EQ(std::ssize(level().getPlayers()), 2);
    // The hero keeps what is his.
    EXPECT_FALSE(hero().find<PlayerSkillsData>()->isBot());
    EXPECT_FALSE(hero().find<GhostHandler>());
}

TEST_F(Ghosts, EachBotWearsATeamColourOfItsOwnAndNotTheHeros) {
    play();
    spawner().spawnGhost();
    spawner().spawnGhost();
    runSeconds(0.2f);
    // A player's trim is told by the vertical texture offset of the material on the mesh.
    const auto trimOf = [](const SceneObject& player) {
        return player.find<PlayerLevelupHandler>()->getMesh()->material()->textureOffset.y;
    };
    std::vector<int> teams{hero().find<PlayerController>()->teamID};
    std::vector<float> trims{trimOf(hero())};
    for (const Ref<SceneObject>& ghost : spawner().getSpawnedGhosts()) {
        teams.push_back(ghost->find<PlayerController>()->teamID);
        trims.push_back(trimOf(*ghost));
    }
    // The hero has team 0, and the bots take 1 and 2 in the order of the spawner's list.
    EXPECT_EQ(teams, (std::vector{0, 1, 2}));
    EXPECT_NE(trims[1], trims[0]);
    EXPECT_NE(trims[2], trims[1]);
}

TEST_F(Ghosts, ABotThatJoinsStartsTheSharedGearLockAfresh) {
    hub().setActiveSkill(0, PLAYER_SKILL_GRENADE);
    play();
    // As while the hero runs an item that takes him over.
    SkillSlot::isAnyItemActive() = true;
    // The flag is a single static value for hero and bots alike. The joining bot clears it for the
    // hero too, whose grenade can then be used and goes into cooldown.
    joined();
    EXPECT_FALSE(SkillSlot::isAnyItemActive());
    level().getSlot(0)->activated();
    EXPECT_TRUE(level().getSlot(0)->isInCooldown());
}

TEST_F(Ghosts, ALevelWithoutASpawnerHasNone) {
    // The fixture's constructor loads no mission, so the instance appears only with play().
    EXPECT_FALSE(GhostController::Instance());
    play();
    EXPECT_TRUE(GhostController::Instance());
    EXPECT_TRUE(spawner().getSpawnedGhosts().empty());
}

TEST_F(Ghosts, ABotHasASlotOfItsOwnForEachGearItemOfTheHero) {
    hub().setActiveSkill(0, PLAYER_SKILL_GRENADE);
    hub().setActiveSkill(1, PLAYER_SKILL_NONE);
    hub().setActiveSkill(2, PLAYER_SKILL_TURRET_BASIC);
    play();
    SceneObject& ghost = joined();

    const std::vector<Ref<SkillSlot>>& slots = ghost.find<GhostHandler>()->getActivableSkillSlots();
    // The empty second slot is skipped rather than copied: three settings give two slots, and the
    // turret moves from the hero's index 2 to the bot's index 1.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->id, PLAYER_SKILL_GRENADE);
    EXPECT_EQ(slots[1]->id, PLAYER_SKILL_TURRET_BASIC);
    for (const Ref<SkillSlot>& slot : slots) {
        EXPECT_EQ(&slot->object(), &ghost);
        // The hero's slots are numbered from 0, so -1 marks a slot that has no place among them.
        EXPECT_EQ(slot->skillIndex, -1);
    }
    // Its uses are not the hero's.
    EXPECT_FALSE(level().getSlot(0)->isInCooldown());
}

TEST_F(Ghosts, TheBrainUsesGearOnlyWithAnEnemyInReach) {
    hub().setActiveSkill(0, PLAYER_SKILL_GRENADE);
    play();
    SceneObject& ghost = joined();
    SkillSlot& grenade = *ghost.find<GhostHandler>()->getActivableSkillSlots().at(0);
    GhostAI& brain = *ghost.find<GhostAI>();

    // The brain is called directly, so its choice shows at once, without running a frame.
    brain.evaluateActivableSkills();
    EXPECT_FALSE(grenade.isInCooldown());

    // Out of the line of fire.
    hero().setPosition(ghost.position() - Vec3{2, 0, 0});
    const Ref<HealthHandler> enemy = enemyAt(ghost.position() + Vec3{3, 0, 0});
    brain.evaluateActivableSkills();
    EXPECT_TRUE(grenade.isInCooldown());
    // A bot's use of gear must not count as an item used in the player's profile.
    EXPECT_EQ(profile().usedItems, 0);
    // The cooldown starts with the use, but the damage needs time to arrive.
    runSeconds(3);
    EXPECT_TRUE(enemy->hasTakenDamage());
}

TEST_F(Ghosts, ABotWithoutGearShootsAnEnemyInReachWithItsOwnGun) {
    for (int slot = 0; slot < 3; ++slot) hub().setActiveSkill(slot, PLAYER_SKILL_NONE);
    play();
    SceneObject& ghost = joined();
    ASSERT_TRUE(ghost.find<GhostHandler>()->getActivableSkillSlots().empty());
    // The hero stands two units aside on x and the enemy five ahead on z, so he is not between the
    // bot and its target.
    hero().setPosition(ghost.position() - Vec3{2, 0, 0});
    const Ref<HealthHandler> enemy = enemyAt(ghost.position() + Vec3{0, 0, 5});

    ASSERT_TRUE(runUntil([&] { return enemy->hasTakenDamage(); }, 3));
    // The attacker shows that the hit was the bot's and not the hero's. The two temperatures then
    // show that each has an overheat handler of its own, as only the bot's gun has warmed.
    EXPECT_EQ(enemy->getLastAttackerNotCleared(), Ref<SceneObject>(&ghost));
    EXPECT_GT(ghost.find<OverheatHandler>()->WeaponTemperature(), 0);
    EXPECT_EQ(hero().find<OverheatHandler>()->WeaponTemperature(), 0);
}

TEST_F(Ghosts, ABotFollowsTheHero) {
    play();
    SceneObject& ghost = joined();
    hero().setPosition(hero().position() + Vec3{8, 0, 0});
    // From 8 units away the bot must come within 2.5, and then stay nearly still for a second
    // instead of circling or pushing on.
    ASSERT_TRUE(runUntil([&] { return distance(ghost.position(), hero().position()) < 2.5f; }, 5));
    const Vec3 stopped = ghost.position();
    runSeconds(1);
    EXPECT_LT(distance(ghost.position(), stopped), 0.5f);
}

TEST_F(Ghosts, ABotThatDiesLeavesTheMissionRunning) {
    play();
    SceneObject& ghost = joined();
    PlayerHealthHandler& health = *ghost.find<PlayerHealthHandler>();
    health.getHit({0, 0, 1}, health.fatalDamage, DamageType::TYPE_DEFAULT, {}, false, "");
    ASSERT_TRUE(health.isDead());
    // The bot has the hero's kind of health handler, so its death could be taken for his. Five
    // seconds give a wrongly ended mission time to show.
    runSeconds(5);
    EXPECT_TRUE(level().gameRunning);
    EXPECT_TRUE(hero().isActive());
}

TEST_F(Ghosts, TheBotsOfTheSessionFallInPodsOneAfterAnotherAndStepOutWhereTheyLand) {
    play();
    spawner().spawnGhost();
    spawner().spawnGhost();
    // As a replay does: the session's bots come again, by pod.
    ASSERT_TRUE(Scenes::load("Game"));
    runFrames();
    const std::vector<Ref<GhostBeacon>> pods = findEvery<GhostBeacon>();
    ASSERT_EQ(pods.size(), 2u);
    const Vec3 first = pods[0]->object().position();
    const Vec3 second = pods[1]->object().position();
    // The second pod starts 8 units above the first, which is why the bots land one after another.
    EXPECT_NEAR(second.y - first.y, 8, 0.5f);
    EXPECT_GT(first.y, 20);

    ASSERT_TRUE(runUntil([] { return spawner().getSpawnedGhosts().size() == 1; }, 4));
    const Ref<SceneObject> bot = spawner().getSpawnedGhosts()[0];
    runSeconds(0.2f);
    EXPECT_TRUE(bot->isActive());
    EXPECT_EQ(bot->find<PlayerSkillsData>()->ghostPlayerID, 0);
    // Height is left out, since the pod was still high up when its position was taken.
    EXPECT_LT(distance(bot->position().xz(), first.xz()), 1);
    ASSERT_TRUE(runUntil([] { return spawner().getSpawnedGhosts().size() == 2; }, 2));
    ASSERT_TRUE(runUntil([] { return findEvery<GhostBeacon>().empty(); }, 4));
    // Coming back by pod reuses the two records; it must not add new ones.
    EXPECT_EQ(hub().getSessionGhostCount(), 2);
    // The last pod's warp sound goes on after the pod itself has gone.
    EXPECT_TRUE(std::ranges::any_of(SoundConfig::getSpecs(SoundIds::SOUND_WARP_OUT)->sources,
                                    [](const Ref<SoundSource>& source) { return source->isPlaying(); }));
}

TEST_F(Ghosts, SlowBotsAllButStopsThem) {
    play();
    SceneObject& ghost = joined();
    EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand("slowbots"));
    // The hero moves as far as in the following test, but here the bot may cover less than 0.1
    // units in a second. The command is given after the bot has joined, so it must act on bots
    // already present.
    hero().setPosition(hero().position() + Vec3{8, 0, 0});
    const Vec3 start = ghost.position();
    runSeconds(1);
    EXPECT_LT(distance(ghost.position(), start), 0.1f);
}

}  // namespace
}  // namespace corvane
