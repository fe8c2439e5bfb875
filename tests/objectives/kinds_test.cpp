/*
 * Covers the common kinds of objective, the circle they share and the rules for names, experience
 * and order within a mission. The tests mostly play a mission and drive it through standAt, hits
 * or recorded kills, then compare the progress with the sum of the seconds or blows. Some finish
 * an earlier objective with DebugFinish so that the next one becomes due. Others spawn a lone
 * handler or meter from YAML and read it without a mission built around it.
 */
#include "enemies/enemy_config.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "leaderboards/ghost_controller.h"
#include "level/map/level_generator.h"
#include "objectives/kinds/objective_capture_area.h"
#include "objectives/kinds/objective_kill_count.h"
#include "objectives/objective_circle.h"
#include "objectives/objective_test.h"
#include "objectives/progress_meters.h"
#include "skills/catalogue/corvane_skills.h"

namespace corvane {
namespace {

// The capture circle has a radius of 5, so 3 is well inside and 7 well outside.
constexpr Vec3 kInside{3, 0, 0};
constexpr Vec3 kOutside{7, 0, 0};

class Objectives : public ObjectiveTest {
protected:
    static ObjectiveCircle& circle() { return *objectOf(0).findInChildren<ObjectiveCircle>(); }
    static std::string prompt() { return objectOf(0).findChild("Sign/Text")->find<Text>()->text(); }
    // Reports kills straight to the hub in the hero's name, without spawning or hitting a unit.
    static void recordKills(int count) {
        for (int i = 0; i < count; ++i) hub().recordKill(EnemyIds::ENEMY_DESERT_INFANTRY, hero());
    }
};

TEST_F(Objectives, ACaptureFillsInsideItsCircleAndDrainsOutside) {
    play({"CaptureArea"});
    const Ref<EnemySpawner> spawner = objectOf(0).find<EnemySpawner>();
    EXPECT_EQ(circle().find<LineRenderer>()->positionCount(), 71);
    EXPECT_EQ(handler(0).GetCaptureRange(), 5);
    EXPECT_FALSE(spawner->isActive());

    standAt(0, kInside, 5);
    EXPECT_NEAR(handler(0).GetProgress(), 5.0f / 20, 0.005f);
    EXPECT_EQ(prompt(), "Capturing. Hold this ground!");
    EXPECT_EQ(circle().find<LineRenderer>()->startColor, handler(0).GetColor());
    EXPECT_FALSE(livingEnemies().empty());

    standAt(0, kOutside, 2);
    // Five seconds inside less two outside leave 3 of the 20.
    EXPECT_NEAR(handler(0).GetProgress(), 3.0f / 20, 0.005f);
    EXPECT_EQ(prompt(), "Step into the circle");
    EXPECT_FALSE(spawner->isActive());

    standAt(0, kOutside, 4);
    // Four more seconds outside would take 3 below zero; progress stops at exactly 0.
    EXPECT_EQ(handler(0).GetProgress(), 0);
}

TEST_F(Objectives, AFinishedCaptureReportsOnceAndOpensThePod) {
    play({"CaptureArea"});
    int completions = 0;
    // The lambda holds the local counter by reference, so it must not be called after the test's
    // body has ended.
    objectOf(0).find<ObjectiveCaptureArea>()->onObjectiveCompleted.add(Callback<>::unowned([&] { ++completions; }));
    standAt(0, kInside, 19.8f);
    EXPECT_FALSE(pod().isLeavingAllowed());

    // Brings the stay to 22.8 seconds against the 20 needed. The surplus shows that a hero who
    // lingers does not complete the objective a second time.
    standAt(0, kInside, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(pod().isLeavingAllowed());
    EXPECT_FALSE(circle().find<LineRenderer>()->isEnabled());
    EXPECT_FALSE(objectOf(0).find<EnemySpawner>()->isActive());
    EXPECT_EQ(prompt(), "");
}

TEST_F(Objectives, ThePassiveAndTheLightRobotSpeedACaptureUp) {
    const CorvaneSkills& skills = *hub().getSkills();
    // The skills are bought and the class chosen before the mission starts, so that they are in
    // place when the capture is set up.
    hub().AddBoughtSkillId(skills.PassiveFasterObjectiveCompletion->Id);
    hub().AddBoughtSkillId(skills.PlayerClassSkillLight->Id);
    hub().AddBoughtSkillId(skills.RobotSkillLight->Id);
    hub().SetCorvaneClassEquipped(1);
    play({"CaptureArea"});
    level().PlayerRobot = SceneObject::create("Robot");

    // The passive takes 8% off the 20 seconds.
    level().PlayerRobot->setPosition(objectOf(0).position() + kOutside);
    standAt(0, kInside, 4.6f);
    // Twenty seconds less 8% are 18.4, and 4.6 of those make a quarter. The robot is kept outside
    // here to show the passive's share alone.
    EXPECT_NEAR(handler(0).GetProgress(), 0.25f, 0.004f);

    level().PlayerRobot->setPosition(objectOf(0).position() + kInside);
    standAt(0, kInside, 4.6f);
    // The same 4.6 seconds now add 0.30 instead of 0.25, so the robot inside the circle makes the
    // capture 1.2 times as fast.
    EXPECT_NEAR(handler(0).GetProgress(), 0.55f, 0.004f);
}

TEST_F(Objectives, ACircleSensesALivingBotForTheHeroAndCanLatch) {
    play({"CaptureArea"});
    GhostController::Instance()->spawnGhost();
    runSeconds(0.2f);
    SceneObject& bot = *GhostController::Instance()->getSpawnedGhosts().at(0);
    // From here on the circle, once activated, stays so even when nobody living is left inside.
    circle().canBeDeactivated = false;
    // The hero stays well away, and the bot, which would follow him, is held inside.
    for (int frame = 0; frame < 2; ++frame) {
        hero().setPosition(handler(0).GetCapturePosition() + kOutside * 3);
        bot.setPosition(handler(0).GetCapturePosition() + kInside);
        runFrames();
    }
    EXPECT_TRUE(circle().isActivated());

    // A dead bot is no longer sensed, so it is the latch alone that holds the circle active.
    bot.find<HealthHandler>()->setHealth(0);
    runFrames(2);
    EXPECT_TRUE(circle().isActivated());
    circle().ChangeToCanBeDeactivate();
    // No frame runs in between: lifting the latch lets go of an empty circle at once.
    EXPECT_FALSE(circle().isActivated());
}

TEST_F(Objectives, ACircleKeepsToWithinAStepOfTheRadiusItWasAskedFor) {
    play({"CaptureArea"});
    // The circle changes by 5 units a second, so this is the most it can be off when it stops.
    // From 5 down to 3 takes 0.4 seconds, and the second that is run is ample.
    const float step = 5 * Time::delta();
    circle().Shrink(3);
    runSeconds(1);
    EXPECT_NEAR(circle().Radius, 3, step);
    EXPECT_TRUE(circle().find<LineRenderer>()->isEnabled());

    // The request stays, so a radius set meanwhile goes back to it.
    circle().Radius = 1;
    runSeconds(1);
    EXPECT_NEAR(circle().Radius, 3, step);
}

TEST_F(Objectives, EveryObjectiveOfTheCampaignIsOfSomeKind) {
    const GalaxyCampaign& campaign = *hub().getCampaign();
    // The bound is the first planet of the chapter after the last defined one. It is excluded, so
    // the loop ends with the last defined mission.
    for (int planet = 1; planet < campaign.GetChapterFirstPlanetNumber(campaign.GetDefinedChaptersAmount() + 1);
         ++planet) {
        for (const Objective& entry : campaign.getDefinedMission(planet)->Objectives) {
            EXPECT_TRUE(entry.MainTemplate->find<IObjectiveHandler>()) << entry.MainTemplate->name();
        }
    }
}

TEST_F(Objectives, ExperienceAddsTheCurvesValueRoundedHalvesToEven) {
    const auto experience = [&](int base, const std::string& curve) {
        // The object is made inactive, so its experience is read without the objective ever
        // starting.
        const auto made = spawn("{active: false, ObjectiveKillCount: {objectiveExp: " + std::to_string(base) +
                                ", expCurve: " + curve + "}}");
        return made->find<IObjectiveHandler>()->GetObjectiveExp();
    };
    // A half goes to the even neighbour: 2.5 becomes 2 and gives 12, while 3.5 becomes 4 and gives
    // 14.
    EXPECT_EQ(experience(10, "2.5"), 12);
    EXPECT_EQ(experience(10, "3.5"), 14);
    // The curve's value is rounded on its own, before the base is added.
    EXPECT_EQ(experience(35, "2.5"), 37);
    // Rounding the sum instead would take 38.5 to 38; rounding 3.5 to 4 first gives 39. In the
    // same way 37.5 would have become 38 and not 37.
    EXPECT_EQ(experience(35, "3.5"), 39);
}

TEST_F(Objectives, EachKindReadsItsNameAndExperienceUnderItsOwnKeys) {
    // Spelling and case differ between the kinds, and content is written with these keys, so
    // renaming one breaks the templates that use it. An empty name marks a kind whose name is not
    // tested here.
    struct Keys {
        std::string kind, name, exp, curve;
    };
    const std::vector<Keys> kinds = {
        {"ObjectiveCaptureArea", "ObjectiveName", "objectiveExp", "expCurve"},
        {"ObjectiveKillBoss", "ObjectiveName", "objectiveExp", "expCurve"},
        {"ObjectiveRepairShip", "ObjectiveName", "objectiveExp", "expCurve"},
        {"ObjectivePickUpItem", "nameText", "objectiveExp", "expCurve"},
        {"ObjectiveCrystals", "nameText", "objectiveExp", "expCurve"},
        {"ObjectiveDefendTarget", "objectiveNameText", "objectiveExp", "expCurve"},
        {"ObjectiveDefendChargers", "objectiveNameText", "objectiveExp", "expCurve"},
        {"ObjectiveEscortScientist", "NameText", "ObjectiveExp", "ExpCurve"},
        {"ObjectiveActivateAirDrop", "NameText", "ObjectiveExp", "ExpCurve"},
        {"ObjectiveDisableShield", "", "objectiveExp", "expCurve"},
        {"ObjectiveReachTarget", "", "objectiveExp", "expCurve"},
    };
    for (const Keys& keys : kinds) {
        const std::string name = keys.name.empty() ? "" : keys.name + ": OBJECTIVE_TEST, ";
        const auto made =
            spawn("{active: false, " + keys.kind + ": {" + name + keys.exp + ": 10, " + keys.curve + ": 4}}");
        const IObjectiveHandler& objective = *made->find<IObjectiveHandler>();
        if (!keys.name.empty()) EXPECT_EQ(objective.GetName(), "OBJECTIVE_TEST") << keys.kind;
        // A base of 10 and a curve value of 4 make 14, so both keys must have been read.
        EXPECT_EQ(objective.GetObjectiveExp(), 14) << keys.kind;
    }
}

TEST_F(Objectives, AnEliteCarriesItsObjectiveAndOnlyItsOwnDeathCounts) {
    play({"KillElite"});
    const Ref<SceneObject> elite = objectOf(0).parent();
    const std::vector<Ref<SceneObject>> enemies = livingEnemies();
    ASSERT_EQ(enemies.size(), 6);
    // The objective hangs on the elite as its child, so its place is wherever the elite stands.
    EXPECT_EQ(handler(0).GetCapturePosition().xz(), elite->position().xz());

    for (const Ref<SceneObject>& enemy : enemies) {
        if (enemy != elite) hit(*enemy, 1e6f);
    }
    // Half the health is worked out while the elite is unhurt, so that two such blows kill it
    // exactly.
    const float half = elite->find<HealthHandler>()->getHealth() / 2;
    hit(*elite, half);
    runFrames(2);
    EXPECT_FALSE(handler(0).IsFinished());
    // Five other deaths have added nothing; the half comes from the elite's lost health.
    EXPECT_FLOAT_EQ(handler(0).GetProgress(), 0.5f);

    hit(*elite, half);
    runFrames(2);
    EXPECT_TRUE(handler(0).IsFinished());
    // On the elite's death the objective moves back under the mission controller, which frees it
    // from the body it was attached to.
    EXPECT_EQ(objectOf(0).parent().get(), &missionController().object());
    EXPECT_TRUE(handler(1).IsActive());
}

TEST_F(Objectives, AnEliteThatTheContentLacksDoesNotBlockTheMission) {
    // The table is changed before the mission is loaded, so that the search for an elite finds
    // none. The mission reports an error and lets the pod leave.
    for (EnemySpecs& row : EnemyConfig::getSpecsList()) row.type = EnemyType::ENEMY_TYPE_TANK;
    play({"KillElite"});
    EXPECT_FALSE(takeErrors().empty());
    EXPECT_TRUE(pod().isLeavingAllowed());
}

TEST_F(Objectives, AKillCountIgnoresKillsFromBeforeItsStart) {
    loadMission(1);
    land();
    recordKills(7);
    runFrames();
    handler(0).DebugFinish();
    EXPECT_EQ(handler(1).GetLocalizedName(), "Defeat 15 enemies");

    recordKills(6);
    runFrames();
    // Six of 15 make 0.4. Had the seven earlier kills counted, it would be 13 of 15, about 0.87.
    EXPECT_EQ(handler(1).GetProgress(), 0.4f);
    EXPECT_FALSE(handler(2).IsActive());

    // Makes 17 kills in all, two more than needed; progress stays at 1.
    recordKills(11);
    runFrames();
    EXPECT_EQ(handler(1).GetProgress(), 1);
    EXPECT_TRUE(handler(2).IsActive());
}

TEST_F(Objectives, TheBaseKillCountWaitsForALivingHeroAndStartsOver) {
    play({"BaseKillCount"});
    heroHealth().setHealth(0);
    hero().setActive(false);
    // The kills are enough to finish the count, but with the hero's health at 0 the next objective
    // does not start.
    recordKills(2);
    runFrames(2);
    EXPECT_FALSE(handler(1).IsActive());

    // Only the health is given back, and the very next frame completes the count without further
    // kills.
    heroHealth().setHealth(1);
    runFrames();
    EXPECT_TRUE(handler(1).IsActive());
    objectOf(0).find<ObjectiveBaseKillCount>()->Reset();
    EXPECT_EQ(handler(0).GetProgress(), 0);
}

TEST_F(Objectives, TheReturnCountsOnlyOnceItIsDueAndAtThePod) {
    play({"KillCount"});
    // The hero is at the pod too early, and this must not count as the return.
    standAt(1, {}, 0.2f);
    EXPECT_FALSE(handler(1).IsFinished());

    // He steps away before the return becomes due, so that it is not fulfilled on the spot. Three
    // units away is still too far, 0.3 is near enough.
    standAt(1, kInside, 0.1f);
    handler(0).DebugFinish();
    standAt(1, kInside, 0.1f);
    EXPECT_FALSE(handler(1).IsFinished());
    standAt(1, {0.3f, 0, 0}, 0.1f);
    EXPECT_TRUE(missionController().AreAllMandatoryObjectivesCompleted());
}

TEST_F(Objectives, ExploringMarksTheOpenCellsAroundTheHero) {
    play({"KillCount"});
    const FlagGrid& open = findAny<LevelGenerator>()->getExplorableMap();
    const auto meter = spawn("ObjectiveExploreArea: {areaRequirement: 1}")->find<ObjectiveExploreArea>();
    runFrames(5);
    float openCount = 0;
    for (const Cell cell : open.cells()) openCount += open[cell];
    // The nine are the hero's cell and its eight neighbours. Standing there for five frames marks
    // them once, not five times.
    EXPECT_FLOAT_EQ(meter->getProgress(), 9 / openCount);

    // Goes over the whole grid, closed cells and the nine marked before included; the progress
    // still ends at exactly 1.
    for (const Cell cell : open.cells()) meter->areaExplored(cell.x, cell.y);
    EXPECT_EQ(meter->getProgress(), 1);
    EXPECT_FALSE(meter->isFinished()) << "It takes more than the requirement";
}

TEST_F(Objectives, ADestroyTargetFollowsItsUnitsHealth) {
    const auto target =
        spawn("{HealthHandler: {healthBase: 80}, ObjectiveDestroyTarget: {}}")->find<ObjectiveDestroyTarget>();
    runFrames();
    target->find<HealthHandler>()->setHealth(20);
    // Sixty of the 80 points of health are gone, hence 0.75.
    EXPECT_EQ(target->getProgress(), 0.75f);
    EXPECT_FALSE(target->isFinished());
    // Finishes the target outright, although it still has 20 health.
    target->complete();
    EXPECT_TRUE(target->isFinished());
}

}  // namespace
}  // namespace corvane
