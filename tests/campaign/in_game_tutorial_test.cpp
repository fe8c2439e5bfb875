/*
 * Plays the lessons of the first missions in the loaded level and checks when each one starts,
 * what it holds back and when it lets go. The tutorial is a state machine read through
 * getTutorialState(): in the first mission 2 waits for the hero to walk, 4 for the ambush, 5
 * brings the enemies, 7 stops the clock until the awaited button is pressed, and 8 follows the
 * press. The health pack's lesson has its own states, with 102 as its stop. Tests move the hero,
 * the nest or the health directly, then run frames so that the tutorial can notice.
 */
#include "campaign/tutorials/in_game_tutorial.h"
#include "combat/camera/camera_follow.h"
#include "combat/controls/attack_button.h"
#include "combat/hero/player_health_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "objectives/objective_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/skill_slot.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class FirstMissionTutorial : public MissionTest {
protected:
    // Has to be set before loadMission(), since the lessons begin only after the robot has come.
    FirstMissionTutorial() { bringsRobot = true; }

    static InGameTutorial& tutorial() { return *findAny<InGameTutorial>(); }
    static int state() { return tutorial().getTutorialState(); }
    static SceneObject& nest() { return *SceneObject::findByName("OBJECTIVE_DESTROY_NEST"); }
    static Button& button(std::string_view name) { return *SceneObject::findByName(name)->find<Button>(); }

    /// Lands on the first planet and waits for the robot, after which the stick's lesson runs.
    void landForTheLessons() {
        loadMission(0);
        land();
        ASSERT_TRUE(runUntil([] { return state() == 2; }, 5));
    }

    /// Walks on, and brings the nest into the ambush's reach, on the open ground of the landing.
    void springFirstAmbush() {
        // A walk of 1.5 units is just enough to end the stick's lesson; 1.4 is not.
        hero().setPosition(hero().position() + Vec3{1.5f, 0, 0});
        ASSERT_TRUE(runUntil([] { return state() == 4; }, 1));
        // The offset of 10 by 10 puts the nest about 14.1 units away, inside the ambush's reach of
        // 15. State 4 has to be reached first, as that is the state from which the ambush starts.
        nest().setPosition(hero().position() + Vec3{-10, 0, 10});
        runFrames();
    }

    static std::vector<Ref<AIHandler>> infantry() {
        std::vector<Ref<AIHandler>> found = findEvery<AIHandler>();
        // Drops other kinds of enemy as well as inactive objects, so the size of the result is the
        // number of infantry really on the field.
        std::erase_if(found, [](const Ref<AIHandler>& enemy) {
            return enemy->enemyId != EnemyIds::ENEMY_DESERT_INFANTRY || !enemy->object().isActive();
        });
        return found;
    }
};

TEST_F(FirstMissionTutorial, PlanetOneHasTheRoomAndTheEnemiesThatTheLessonsNeed) {
    loadMission(0);
    const auto& mission = *hub().GetCurrentMission();
    EXPECT_EQ(mission.PlanetType, PlanetIds::PLANET_DESERT);
    EXPECT_THAT(EnemyConfig::getEnemyIdsOnPlanet(mission.PlanetType, 0),
                testing::Contains(EnemyIds::ENEMY_DESERT_INFANTRY));
    ASSERT_EQ(objective(0).Handler->GetName(), "OBJECTIVE_DESTROY_NEST");
    ASSERT_EQ(objective(1).Handler->GetName(), "OBJECTIVE_KILL_ELITE");
    // The nest's spawner may still be switched off before the landing, so the search includes
    // inactive objects.
    EXPECT_GT(objective(0).ObjectiveObject->findInChildren<EnemySpawner>(Search::InactiveToo)->numberOfWaves, 0);
    EXPECT_TRUE(mission.spawnRoboBuddy);

    land();
    const Vec3 nestPlace = objective(0).ObjectiveObject->position();
    // The first ambush comes within 15 units of the nest, and must not come at the landing.
    EXPECT_GT(distance(hero().position(), nestPlace), 20);
    // The second comes within 28 of the elite, and must wait until the nest is left behind.
    EXPECT_GT(distance(nestPlace, objective(1).ObjectiveObject->position()), 28 + 6.5f);
}

TEST_F(FirstMissionTutorial, GearAndTrackerWaitUntilTheHeroHasWalkedMoreThanAStep) {
    landForTheLessons();
    const UiRect& tracker = *MissionController::Instance()->ObjectivesTracker->find<UiRect>();
    EXPECT_FALSE(level().getSlot(0)->object().isActive());
    EXPECT_FALSE(level().getSlot(1)->object().isActive());
    // Further left than its own width, the tracker is out of sight; 32 is its place once it has
    // slid in.
    EXPECT_LT(tracker.anchoredPosition().x, -tracker.width());
    EXPECT_TRUE(SceneObject::findByName("StickArrow"));

    hero().setPosition(hero().position() + Vec3{1.4f, 0, 0});
    runFrames(2);
    EXPECT_EQ(state(), 2);
    // Only 0.1 more, yet it completes the walk: the distance counts from where the lesson began,
    // 1.4 + 0.1 = 1.5, and not from the last move.
    hero().setPosition(hero().position() + Vec3{0.1f, 0, 0});
    runSeconds(1.2f);
    EXPECT_EQ(state(), 4);
    EXPECT_FLOAT_EQ(tracker.anchoredPosition().x, 32);
    EXPECT_FALSE(SceneObject::findByName("StickArrow"));
    EXPECT_FALSE(level().getSlot(0)->object().isActive());
}

TEST_F(FirstMissionTutorial, AnAmbushStopsTheClockUntilTheButtonThatTheHandShowsIsPressed) {
    landForTheLessons();
    springFirstAmbush();
    EXPECT_EQ(state(), 5);
    EXPECT_FALSE(button("PauseButton").isInteractable());
    // Half a second brings the three enemies, but the clock still runs. The stop comes between 0.5
    // and 1.1 seconds after the ambush begins, which is why the checks are split in two.
    runSeconds(0.5f);
    EXPECT_EQ(infantry().size(), 3);
    for (const Ref<AIHandler>& enemy : infantry()) {
        // Measured on the ground plane, so a difference in height cannot make an enemy seem
        // further off than it is.
        EXPECT_GE(distance(enemy->object().position().flat(), hero().position().flat()), 1.9f);
    }

    runSeconds(0.6f);
    EXPECT_EQ(state(), 7);
    EXPECT_EQ(Time::scale(), 0);
    const CameraFollow& camera = *CameraFollow::ofLevel();
    EXPECT_FLOAT_EQ(camera.xOffset, -8.5f);
    EXPECT_FLOAT_EQ(camera.yOffset, 12.5f);
    EXPECT_EQ(tutorial().getAwaitedButton(), SceneObject::findByName("AttackButton"));
    EXPECT_TRUE(button("AttackButton").isInteractable());
    EXPECT_FALSE(button("PauseButton").isInteractable());

    // The stop has no time limit: two more seconds change nothing, and only the press leads on to
    // state 8.
    runSeconds(2);
    EXPECT_EQ(state(), 7);
    findAny<AttackButton>()->onPointerDown({});
    runFrames(2);
    EXPECT_EQ(state(), 8);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(button("PauseButton").isInteractable());
    EXPECT_FALSE(tutorial().getAwaitedButton());
    // The line that asked for the press stands a second longer, and then fades.
    const auto lineAlpha = [] {
        const Ref<SceneObject> line = SceneObject::findByName("TalkingPortraits/Bottom");
        // Gives 0 once the line has gone, so the last check, above 0, also proves that the line is
        // still there and fading.
        return line ? line->find<CanvasGroup>()->alpha() : 0.0f;
    };
    runSeconds(0.9f);
    EXPECT_EQ(lineAlpha(), 1);
    // It leans back out to half a unit wider than the game's own framing.
    EXPECT_FLOAT_EQ(camera.xOffset, -12.5f);
    EXPECT_FLOAT_EQ(camera.yOffset, 17.5f);
    runSeconds(0.3f);
    EXPECT_LT(lineAlpha(), 1);
    EXPECT_GT(lineAlpha(), 0);
}

TEST_F(FirstMissionTutorial, AnAmbushWithNoOpenGroundAroundTheHeroLeavesItsEnemiesOut) {
    landForTheLessons();
    const int terrain = Layers::indexOf("TerrainPlane");
    for (const Ref<Collider>& collider : findEvery<Collider>()) {
        // Without a collider on the terrain layer, the ambush finds no ground to place anyone on.
        // It then leaves the enemies out but still reaches state 7, so the lesson does not hang.
        if (collider->object().layer() == terrain) collider->object().setLayer(0);
    }
    springFirstAmbush();
    runSeconds(0.5f);
    EXPECT_EQ(state(), 5);
    EXPECT_TRUE(infantry().empty());
    runSeconds(0.6f);
    EXPECT_EQ(state(), 7);
}

TEST_F(FirstMissionTutorial, LeavingDuringAStopLetsTheClockRunAgain) {
    landForTheLessons();
    springFirstAmbush();
    runSeconds(1.1f);
    ASSERT_EQ(Time::scale(), 0);
    // The clock's scale is global and outlives the scene. If the tutorial did not restore it on
    // leaving, the next scene would stand still at 0.
    ASSERT_TRUE(Scenes::load("EmptyTransitionScene"));
    runFrames();
    EXPECT_EQ(Time::scale(), 1);
}

class TutorialMissions : public MissionTest {
protected:
    /// Also when it has switched itself off.
    static InGameTutorial& tutorial() {
        // A tutorial that has switched itself off is still among the scene's top-level objects.
        // Only these objects themselves are searched, not their children.
        for (const Ref<SceneObject>& top : Scenes::topLevelObjects()) {
            if (const auto found = top->find<InGameTutorial>()) return *found;
        }
        throw std::logic_error("the scene has no tutorial");
    }

    void playWithHealthPack() {
        hub().setCompletedLevels(1);
        hub().tutorialFirstGameplayCompleted() = true;
        hub().AddBoughtSkillId(skillCatalogue().HealthPack->Id);
        // Index 2 is the slot that healthPackSlot() returns. The profile must be complete before
        // loadMission(), as the mission is set up from it.
        hub().setActiveSkill(2, SkillIds::PLAYER_SKILL_HEALTH_PACK);
        loadMission(1);
        land();
        runFrames();
    }
    static SkillSlot& healthPackSlot() { return *level().getSlot(2); }
};

TEST_F(TutorialMissions, WhoIsTaughtAndWhoIsKeptAboveAQuarterOfHisHealth) {
    struct Row {
        const char* name;
        int completedLevels;
        bool tutorialCompleted;
        int missionIndex;
        int expectedState;
        bool expectedActive;
        bool expectedFloor;
    };
    const Row rows[] = {
        {"a new player", 0, false, 0, InGameTutorial::kFirstMission, true, true},
        {"the first mission again", 1, false, 0, InGameTutorial::kIdle, true, true},
        {"the third mission", 2, false, 2, InGameTutorial::kIdle, true, true},
        {"beyond the tutorial's missions", 3, false, 3, InGameTutorial::kIdle, true, false},
        {"a trained player", 1, true, 1, InGameTutorial::kIdle, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        relaunch();
        hub().setCompletedLevels(row.completedLevels);
        hub().tutorialFirstGameplayCompleted() = row.completedLevels > 0;
        // Nothing in this loop takes the completion back, so a trained player's row belongs at the
        // end of the table.
        if (row.tutorialCompleted) hub().completeTutorialWithoutUltraBossAnimation();
        loadMission(row.missionIndex);
        land();
        runFrames();
        EXPECT_EQ(tutorial().getTutorialState(), row.expectedState);
        EXPECT_EQ(tutorial().object().isActive(), row.expectedActive);

        // Far more than the hero's health, so what remains is the floor alone: a quarter of the
        // maximum in the first three missions of an untrained player, otherwise nothing. Health
        // may drop below zero, hence the max() in the comparison.
        heroHealth().hurt(100000, {});
        runFrames();
        const float floor = row.expectedFloor ? 0.25f * static_cast<float>(heroHealth().getMaxHealth()) : 0;
        EXPECT_FLOAT_EQ(std::max(heroHealth().getHealth(), 0.0f), floor);
    }
}

TEST_F(TutorialMissions, TheHealthPackIsAskedForOnceTheHeroIsBelowFourFifths) {
    playWithHealthPack();
    const float full = static_cast<float>(heroHealth().getMaxHealth());
    ASSERT_EQ(tutorial().getTutorialState(), InGameTutorial::kHealthPack);
    // Exactly four fifths does not count as below: with a maximum of 100, 80 leaves the lesson
    // waiting and 79 starts it.
    heroHealth().setHealth(0.8f * full);
    runFrames(2);
    EXPECT_EQ(tutorial().getTutorialState(), InGameTutorial::kHealthPack);

    heroHealth().setHealth(0.79f * full);
    runSeconds(1.1f);
    EXPECT_EQ(tutorial().getTutorialState(), 102);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(tutorial().getAwaitedButton(), Ref<SceneObject>(healthPackSlot().object()));

    healthPackSlot().activated();
    runFrames(2);
    EXPECT_EQ(tutorial().getTutorialState(), InGameTutorial::kHealthPackOver);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(hub().tutorialMedkitGameplayCompleted());
}

TEST_F(TutorialMissions, AHealthPackUsedBeforeTheLessonMarksItDoneAndItNeverComes) {
    playWithHealthPack();
    // At nine tenths the lesson has not started, so this use is the player's own and must still
    // mark the lesson as learnt.
    heroHealth().setHealth(0.9f * static_cast<float>(heroHealth().getMaxHealth()));
    healthPackSlot().activated();
    runFrames(2);
    EXPECT_TRUE(hub().tutorialMedkitGameplayCompleted());

    // Well below four fifths, and above the quarter at which health is held. The state stays at
    // kHealthPack instead of moving to kHealthPackOver, and the clock never stops.
    heroHealth().setHealth(0.3f * static_cast<float>(heroHealth().getMaxHealth()));
    runSeconds(1.5f);
    EXPECT_EQ(tutorial().getTutorialState(), InGameTutorial::kHealthPack);
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace corvane
