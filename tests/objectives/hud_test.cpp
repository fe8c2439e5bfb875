/*
 * Checks what the player is shown about objectives: the tracker's list, the banner and the arrows
 * around the hero. Tests start a mission, finish or move objectives, and let time run past the
 * moments at which lines fold, banners go and reminders begin. The tracker is read through
 * shownLines, which counts a line as shown by its height, and the arrows are looked up again after
 * a change, since they come and go with the objectives.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/stars/star_condition_handler.h"
#include "objectives/hud/objective_arrow.h"
#include "objectives/hud/objective_display.h"
#include "objectives/hud/objective_popup.h"
#include "objectives/hud/objectives_tracker.h"
#include "objectives/objective_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class ObjectiveHud : public ObjectiveTest {
protected:
    static ObjectivesTracker& tracker() { return *findAny<ObjectivesTracker>(); }

    /// The texts of the tracker's lines that are not folded away.
    static std::vector<std::string> shownLines() {
        std::vector<std::string> texts;
        for (const Ref<StarConditionHandler>& line : tracker().findAllInChildren<StarConditionHandler>()) {
            // A folded line stays in the scene with a height of 0, so the height decides and not
            // whether the object exists.
            if (line->find<UiRect>()->height() > 0) texts.push_back(line->findInChildren<Text>()->text());
        }
        return texts;
    }

    static std::vector<Ref<ObjectiveArrow>> arrows() { return hero().findAllInChildren<ObjectiveArrow>(); }
};

TEST_F(ObjectiveHud, TheFoldedTrackerKeepsWhatIsRunning) {
    play({"KillCount"});
    runSeconds(4);
    // By now the first automatic fold has passed, and the line of the running objective is the one
    // that is left.
    EXPECT_THAT(shownLines(), ElementsAre("Defeat 15 enemies"));

    handler(0).DebugFinish();
    runSeconds(1);
    // The finished line is kept for a while beside the new one, and has folded away 2.5 seconds
    // after the finish.
    EXPECT_THAT(shownLines(), ElementsAre("Defeat 15 enemies", "Return to the drop pod"));
    EXPECT_TRUE(SceneObject::findByName("VFX_ObjectiveComplete_Gold(Clone)"));
    EXPECT_TRUE(SceneObject::findByName("Line(Clone)/Check"));
    runSeconds(1.5f);
    EXPECT_THAT(shownLines(), ElementsAre("Return to the drop pod"));
}

TEST_F(ObjectiveHud, UnfoldingCancelsAPendingFoldAndIsReported) {
    hub().SetGDPRAnalyticsAndSupport(true);
    play({"KillCount"});
    runSeconds(4);
    handler(0).DebugFinish();
    runSeconds(1);
    // One second after the finish the fold is still pending. The three seconds that follow would
    // have been enough for it to happen.
    tracker().ToggleHidingObjectives();
    runSeconds(3);
    EXPECT_EQ(shownLines().size(), 2);
    EXPECT_EQ(eventsSent("analytics", "mission_objectiveList").size(), 1);
}

TEST_F(ObjectiveHud, AnUnfoldStopsOnlyAFoldThatWaits) {
    play({"KillCount"});
    runSeconds(4);
    handler(0).DebugFinish();
    runSeconds(3);
    ObjectiveDisplay* finished = nullptr;
    for (const Ref<ObjectiveDisplay>& line : tracker().findAllInChildren<ObjectiveDisplay>()) {
        const Ref<Text> label = line->findInChildren<Text>();
        // A line may have no label, hence the check before its text is read.
        if (label && label->text() == "Defeat 15 enemies") finished = line.get();
    }
    ASSERT_TRUE(finished);
    // The first argument tells whether to fold, so false brings the folded line back.
    finished->ChangeState(false, false, false);
    runSeconds(1);
    ASSERT_THAT(shownLines(), ElementsAre("Defeat 15 enemies", "Return to the drop pod"));

    // A fold without a delay is not the pending one, so an unfold in the same frame does not stop it.
    finished->ChangeState(true, false, false);
    finished->ChangeState(false, false, false);
    runSeconds(1);
    EXPECT_THAT(shownLines(), ElementsAre("Return to the drop pod"));
}

TEST_F(ObjectiveHud, AnEarlyToggleStopsTheAutomaticFold) {
    loadMission(0);
    runFrames();
    tracker().ToggleHidingObjectives();
    runFrames(2);
    tracker().ToggleHidingObjectives();
    runSeconds(5);
    // Two toggles two frames apart end where they began, but the automatic fold is called off all
    // the same: the three stars and three objectives still show after 5 seconds.
    EXPECT_EQ(shownLines().size(), 3 + 3);
}

TEST_F(ObjectiveHud, ABossMissionListsOnlyItsStars) {
    loadMission(2);
    runFrames();
    EXPECT_EQ(shownLines().size(), 3);
    EXPECT_FALSE(SceneObject::findByName("ObjectivesTracker/Objectives"));
    EXPECT_EQ(tracker().uiRect().anchoredPosition().y, -160);
}

TEST_F(ObjectiveHud, TheBannerNamesTheObjectiveForFourSeconds) {
    play({"KillElite"});
    // The elite is the parent of its objective, and its death completes the objective, which
    // raises the banner.
    hit(*objectOf(0).parent(), 1e6f);
    runSeconds(3.8f);
    EXPECT_EQ(findAny<ObjectivePopup>()->objectiveName->text(), "Hunt down the elite");
    // The two waits add up to 4.2 seconds, so the banner's end lies between 3.8 and 4.2.
    runSeconds(0.4f);
    EXPECT_FALSE(findAny<ObjectivePopup>());
}

TEST_F(ObjectiveHud, AnArrowLiesFlatAndPointsAtEachRunningObjectiveThatHasAPlace) {
    play({"CaptureArea", "KillCount"});
    // Two objectives give one arrow, because a kill count has no place to point at.
    ASSERT_EQ(arrows().size(), 1);
    standAt(0, {-8, 0, 0}, 1);

    const ObjectiveArrow& arrow = *arrows()[0];
    const Image& picture = *arrow.findInChildren<Image>();
    EXPECT_NEAR(arrow.DistanceFromObjective, 8, 0.2f);
    // Lying flat, the arrow points with its up axis. The hero stands 8 to the left, so the way to
    // the objective is along positive x.
    EXPECT_LT(angle(arrow.object().up(), Vec3::right()), 2);
    EXPECT_NEAR(picture.uiRect().anchoredPosition().y, 1.75f, 0.34f);
    EXPECT_EQ(picture.color().withAlpha(1), handler(0).GetColor());

    handler(0).DebugFinish();
    // The target is the third entry, the return; the kill count between them is passed over.
    EXPECT_EQ(arrows().at(0)->getTargetObjective().get(), &objectOf(2));
}

TEST_F(ObjectiveHud, AnArrowPointsAtTheObjectItselfWhereverItIsWorkedOn) {
    play({"RepairShip"});
    hero().setPosition(objectOf(0).position() + Vec3{0, 0, -8});
    runFrames(2);

    const ObjectiveArrow& arrow = *arrows().at(0);
    const Vec3 toObjective = (objectOf(0).position() - arrow.object().position()).flat();
    const Vec3 toWork = (handler(0).GetCapturePosition() - arrow.object().position()).flat();
    // Without a clear gap between the two directions the check below would hold for either of them
    // and prove nothing.
    ASSERT_GT(angle(toObjective, toWork), 10);
    EXPECT_LT(angle(arrow.object().up(), toObjective), 2);
}

TEST_F(ObjectiveHud, AStatusPassHidesTheDotOfAWaitingLineAndTheBarOfAnUntouchedOneUntilTheNextFrame) {
    play({"CaptureArea"});
    runFrames();
    std::vector<Ref<ObjectiveDisplay>> lines;
    for (const Ref<ObjectiveDisplay>& line : tracker().findAllInChildren<ObjectiveDisplay>()) {
        if (line->object().name() == "Line(Clone)") lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2);
    const auto shows = [&](int line, std::string_view part) {
        // The line's part is asked for its own flag, so a folded or hidden parent does not affect
        // the answer.
        return lines[line]->object().findChild(part)->isActiveSelf();
    };

    // The pass is called by hand and read before a frame runs, because the next frame shows both
    // parts again.
    for (const Ref<ObjectiveDisplay>& line : lines) line->UpdateObjectiveStatus();
    EXPECT_TRUE(shows(0, "Dot"));
    EXPECT_FALSE(shows(0, "Progress")) << "a mandatory objective at 0 shows no bar";
    EXPECT_FALSE(shows(1, "Dot")) << "the return has not started";

    runFrames();
    EXPECT_TRUE(shows(0, "Progress"));
    EXPECT_TRUE(shows(1, "Dot"));
}

TEST_F(ObjectiveHud, TheReminderTakesAMinuteFarFromEveryRunningObjective) {
    play({"CaptureArea", "CaptureArea"});
    // The second arrow goes out right beside its objective.
    standAt(1, {7, 0, 0}, 0.2f);
    handler(1).DebugFinish();
    objectOf(0).setPosition(hero().position() + Vec3{40, 0, 0});

    runSeconds(59);
    // The two waits bracket the minute: nothing at 59 seconds, the reminder at 61.
    EXPECT_FALSE(arrows().at(0)->ShouldRemind);
    runSeconds(2);
    EXPECT_TRUE(arrows()[0]->ShouldRemind);

    // Two frames at a distance of 19 count as being near and start the minute anew, so being 40
    // away again does not bring the reminder back at once.
    objectOf(0).setPosition(hero().position() + Vec3{19, 0, 0});
    runFrames(2);
    objectOf(0).setPosition(hero().position() + Vec3{40, 0, 0});
    runSeconds(1);
    EXPECT_FALSE(arrows()[0]->ShouldRemind);
}

}  // namespace
}  // namespace corvane
