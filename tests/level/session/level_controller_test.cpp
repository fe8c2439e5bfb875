/*
 * Plays missions in the loaded game scene and checks how a run starts, how it sounds and pauses,
 * and how it ends. The tests of the end share one path: play loads a mission and lands the hero,
 * an objective or a debug call decides the run, and awaitResults waits until the hero is switched
 * off. Then endGameEvents books the outcome, so progress, tutorial flags and the mission_end
 * report are read after that call. A revive in between puts the run back in play and can turn the
 * outcome round.
 */
#include "backend/client/default_connection_service.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "combat/attack/melee_handler.h"
#include "combat/hero/player_controller.h"
#include "enemies/enemy_spawner.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "leaderboards/ghost_beacon.h"
#include "level/map/level_generator.h"
#include "level/session/scripted_mission.h"
#include "shell/social/social_manager.h"
#include "skills/gear/skill_slot.h"
#include "state/console_command_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

using MissionStart = ScriptedMissionTest;

TEST_F(MissionStart, BringsWavesExceptToNewcomersAndBossFights) {
    struct Case {
        int completed, index;
        bool hasWaves;
    };
    for (const auto [completed, index, hasWaves] : {Case{0, 0, false}, {1, 0, true}, {2, kBossIndex, false}}) {
        // The first case leaves the hub untouched, so it stands for a player who has won nothing.
        // The second replays mission 0 after one win, which is enough to bring the waves.
        if (completed > 0) hub().setCompletedLevels(completed);
        loadMission(index, missionOf({"A"}));
        EXPECT_EQ(level().find<EnemySpawner>()->isActive(), hasWaves) << completed;
    }
}

TEST_F(MissionStart, SpreadsASquadOnACircleAndHandsOutEachPointOnce) {
    const AssetRef<Mission> mission = missionOf({"A"});
    loadMission(0, mission);
    const Vec3 marker = hero().position();
    // Loading the mission has already used up the hero's point, so a further request gets the zero
    // vector.
    EXPECT_EQ(level().getPlayerSpawnPosition(), Vec3());

    for (int i = 0; i < 3; ++i) hub().addSessionGhost("Bot", 1, EPlayerClassType::PLAYER_CLASS_STANDARD);
    ASSERT_TRUE(Scenes::load("Game"));
    runFrames();
    Vec3 sum = hero().position() - marker;
    EXPECT_NEAR(sum.length(), 3, 1e-3);
    // The bots' pods take the other points.
    const std::vector<Ref<GhostBeacon>> pods = findEvery<GhostBeacon>();
    ASSERT_EQ(pods.size(), 3u);
    for (const Ref<GhostBeacon>& pod : pods) sum += pod->object().position().withY(0) - marker;
    // Four points spread evenly on a circle cancel out around the marker, such as (3,0), (0,3),
    // (-3,0) and (0,-3). Had one been handed out twice, say (3,0) in place of (-3,0), the sum
    // would be 6 long.
    EXPECT_NEAR(sum.length(), 0, 1e-3);
}

TEST_F(MissionStart, ShowsOnlyTheGearSlotsThatAreFilled) {
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_NONE);
    // The first mission's lessons bring the gear out one item at a time.
    hub().tutorialFirstGameplayCompleted() = true;
    loadMission(0, missionOf({"A"}));
    EXPECT_TRUE(level().getSlot(0)->object().isActive());
    EXPECT_FALSE(level().getSlot(1)->object().isActive());

    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_GRENADE);
    // The skill changed in mid-mission, so the slots are filled again by hand rather than by a
    // reload.
    level().populatePlayerSkills();
    EXPECT_TRUE(level().getSlot(1)->object().isActive());
}

TEST_F(MissionStart, NeverGrowsASharedMeshsBoundsToInfinity) {
    const Ref<SceneObject> rock = spawn("{MeshRenderer: {mesh: {shape: cube, size: [2, 2, 2]}}}");
    const Mesh& mesh = *rock->find<MeshRenderer>()->sharedMesh();
    LevelController::increaseMeshBounds(*rock, 1);
    EXPECT_EQ(mesh.bounds().size(), Vec3(4, 4, 4));
    // The shared mesh keeps its bounds from one call to the next, so growth must not compound.
    // Even doubling 200 times would give about 1e60, far beyond the largest float of about 3.4e38.
    for (int mission = 0; mission < 200; ++mission) LevelController::increaseMeshBounds(*rock, 2.5f);
    EXPECT_LT(mesh.bounds().size().x, 1e5f);
}

using RunningMission = ScriptedMissionTest;

TEST_F(RunningMission, FadesItsMusicOutDuringAPause) {
    loadMission(kBossIndex, missionOf({"A"}));
    const auto tracks = level().object().findAll<SoundSource>();
    ASSERT_EQ(tracks.size(), 2u);
    // The calm track comes before the combat track on the level object. The next test relies on
    // the same order when it takes the track at index 1.
    const SoundSource &calm = *tracks[0], &combat = *tracks[1];
    EXPECT_LT(calm.volume, 0.1f);
    EXPECT_EQ(combat.volume, 1);
    runSeconds(0.6f);
    EXPECT_EQ(calm.volume, 1);

    level().pauseGame();
    runSeconds(0.6f);
    EXPECT_EQ(calm.volume + combat.volume, 0);
    level().resumeGame();
    // The combat track climbs from 0 at one unit of volume a second, so half a second brings it to
    // 0.5.
    runSeconds(0.5f);
    EXPECT_NEAR(combat.volume, 0.5f, 0.05f);
}

TEST_F(RunningMission, BringsItsCombatMusicInWithinASecondAndOutWithinFive) {
    loadMission(0, missionOf({"A"}));
    land();
    const SoundSource& combat = *level().object().findAll<SoundSource>().at(1);
    EXPECT_EQ(combat.volume, 0);

    const Ref<SceneObject> foe = SceneObject::create("Foe");
    foe->setPosition(hero().position() + Vec3::forward() * 5);
    foe->add<SphereCollider>();
    foe->add<HealthHandler>()->type = HealthType::TYPE_HOSTILE;
    // The melee component is off before the foe gets its target, so the music has to answer to a
    // foe that is after the player, not to blows.
    foe->add<MeleeHandler>()->setEnabled(false);
    foe->find<AttackHandler>()->setTarget(level().player);
    runSeconds(0.5f);
    EXPECT_NEAR(combat.volume, 0.5f, 0.1f);
    runSeconds(1);
    EXPECT_EQ(combat.volume, 1);

    destroy(foe);
    // The way out takes five seconds: after 2.5 of them 1 - 2.5 / 5 = 0.5 is left.
    runSeconds(2.5f);
    EXPECT_NEAR(combat.volume, 0.5f, 0.05f);
}

TEST_F(RunningMission, StopsForALoginOnAnotherDeviceUntilItReconnects) {
    SocialManager::Instance()->Init();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(KVELManager::Instance()->ConnectionService()); }));
    loadMission(0, missionOf({"A"}));
    ASSERT_TRUE(runUntil([] { return SocialSDK::Instance()->ConnectionState() == EConnectionState::CheckedIn; }));
    SocialSDK::Instance()->CheckOut();
    KVELManager::Instance()->ConnectionService()->LoginFromAnotherDevice();
    runFrames(5);
    // The notice holds the game by setting the time scale to 0. The click on its button has to
    // lead to a scene where the scale is 1 again.
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(SceneObject::findByName("OTHER_ACCOUNT_LOGGEDIN")->find<PopupHandler>()->OkButtonText->text(),
              "RECONNECT");

    // The menu sends a player who has won nothing yet on to the intro, which would stand still.
    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    SceneObject::findByName("OTHER_ACCOUNT_LOGGEDIN")->find<PopupHandler>()->OnOkClick();
    ASSERT_TRUE(runUntil([] { return Scenes::active() == "Intro"; }, 20));
    runFrames(3);
    EXPECT_EQ(Time::scale(), 1);
}

class MissionEnd : public ScriptedMissionTest {
protected:
    void play(int index, const std::vector<std::string>& names) {
        loadMission(index, missionOf(names));
        land();
    }
    // An inactive hero is the sign that the results are up. The hero must therefore be out of the
    // pod before this is called, or the wait ends at once.
    void awaitResults() {
        ASSERT_TRUE(runUntil([] { return !hero().isActive(); }));
    }
    // The hero comes back first and the level resumes second. Resuming also takes up a win or loss
    // that came about while he was down.
    void revive() {
        hero().find<PlayerController>()->respawnPlayer(hero().position());
        level().resumeAfterRevive();
    }
};

TEST_F(MissionEnd, RecordsAVictory) {
    hub().setCompletedLevels(9);
    play(9, {"A", "Skipped?", "Done?"});
    // The optional objective has to finish first, because the only mandatory one ends the run as
    // it finishes.
    scripted(2).finish();
    scripted(0).finish();
    EXPECT_FALSE(level().gameRunning);
    awaitResults();
    level().endGameEvents();

    EXPECT_EQ(hub().getHighestCompletedLevel(), 9);
    EXPECT_FALSE(hub().isOptionalObjectiveOnMissionCompleted(9, 0));
    // Optional objectives are counted among themselves: objective 2 of the mission is optional
    // number 1.
    EXPECT_TRUE(hub().isOptionalObjectiveOnMissionCompleted(9, 1));
    EXPECT_EQ(eventsSent("attribution", "planet_10").size(), 1u);
    EXPECT_EQ(eventsSent("attribution", "gameplay_career").size(), 1u);
    const auto reports = analytics("mission_end");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("result").asText(), "success");
    EXPECT_EQ(reports[0].at("planet").asInt(), 10);
    EXPECT_EQ(reports[0].at("fps").asInt(), 30);
    EXPECT_EQ(reports[0].at("starNr3Type").asText(), "n/a");
    EXPECT_FALSE(reports[0].find("failReason"));
}

TEST_F(MissionEnd, ByAFailedObjectiveStillCountsThePlanetAndTheWeapon) {
    play(0, {"A", "Extra?"});
    missionController().ObjectiveFailed(scripted(1));
    // A lost objective leaves a pause before the results. After 1.8 seconds the hero must still be
    // there.
    runSeconds(1.8f);
    EXPECT_TRUE(hero().isActive());
    awaitResults();
    level().endGameEvents();

    EXPECT_EQ(hub().getHighestCompletedLevel(), -1);
    EXPECT_EQ(analytics("mission_end").at(0).at("failReason").asText(), "objectiveFailed");
    // Even a lost first mission marks the planet as finished and unlocks the weapon, while the
    // highest level stays at -1 and the tutorial does not move on.
    EXPECT_TRUE(hub().DesertPlanetFinished());
    EXPECT_TRUE(hub().WEAPON_PLAYER_DEFAULT_Unlocked());
    EXPECT_FALSE(hub().tutorialFirstGameplayCompleted());
}

TEST_F(MissionEnd, DoesNotComeAgainForAnObjectiveThatEndsBehindTheResults) {
    play(0, {"A", "Late?"});
    ConsoleCommandManager::CallConsoleCommand("debugendgame True");
    awaitResults();
    missionController().ObjectiveFailed(scripted(1));
    // Three seconds leave a second end time to show itself. Neither the late objective nor the
    // repeated endGameEvents may add a death or a report.
    runSeconds(3);
    level().endGameEvents();
    level().endGameEvents();
    EXPECT_EQ(hub().getTotalDeaths(), 1);
    ASSERT_EQ(analytics("mission_end").size(), 1u);
    EXPECT_EQ(analytics("mission_end")[0].at("failReason").asText(), "death");
}

TEST_F(MissionEnd, CanComeAgainAfterARevive) {
    play(0, {"A"});
    level().debugEndGame(false);
    awaitResults();
    revive();
    // The wait shows that nothing left over from the first end takes the revived hero away again.
    runSeconds(3);
    ASSERT_TRUE(hero().isActive() && level().gameRunning);
    level().debugEndGame(false);
    awaitResults();
    EXPECT_EQ(hub().getTotalDeaths(), 2);
}

TEST_F(MissionEnd, IsAVictoryForAHeroRevivedAfterTheLastObjective) {
    play(0, {"A"});
    level().debugEndGame(false);
    // Five frames are too few for the results to appear, so the last objective finishes while the
    // end by death is already under way. That death still stands until the revive.
    runFrames(5);
    scripted(0).finish();
    awaitResults();
    EXPECT_EQ(hub().getTotalDeaths(), 1);

    revive();
    // Nothing new happens after the revive. The level has to notice by itself that the objectives
    // are done, and this end must not count as another death.
    ASSERT_TRUE(runUntil([] { return !level().gameRunning; }));
    awaitResults();
    level().endGameEvents();
    EXPECT_EQ(hub().getHighestCompletedLevel(), 0);
    EXPECT_EQ(hub().getTotalDeaths(), 1);
}

TEST_F(MissionEnd, ComesAfterAReviveIfTheMissionWasLostMeanwhile) {
    play(0, {"A"});
    level().debugEndGame(false);
    awaitResults();
    // Behind the results this loss ends nothing, but it must be remembered, since the revived run
    // cannot be won any more.
    missionController().ObjectiveFailed(scripted(0));
    revive();
    EXPECT_TRUE(runUntil([] { return !level().gameRunning; }));
}

TEST_F(MissionEnd, MovesTheTutorialOnOnlyWithTheCompletion) {
    hub().setCompletedLevels(1);
    play(1, {"A"});
    scripted(0).finish();
    // Winning alone does not move the tutorial on. The flags change when endGameEvents books the
    // result, and the gear upgrade stays open even then.
    EXPECT_FALSE(hub().tutorialSecondGameplayCompleted());
    awaitResults();
    level().endGameEvents();
    EXPECT_TRUE(hub().tutorialSecondGameplayCompleted());
    EXPECT_TRUE(hub().tutorialAbilityUpgradeCompleted());
    EXPECT_FALSE(hub().tutorialGearUpgradeCompleted());
}

}  // namespace
}  // namespace corvane
