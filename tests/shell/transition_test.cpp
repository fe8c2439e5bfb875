/*
 * Tests the move from one scene to another behind a dark overlay: the picture and sound fade out,
 * the scenes are swapped, and both fade in again. The fixture adds two tiny scenes from memory,
 * and the first brings the manager, which has to outlive that scene because the tests go on using
 * it afterwards. The end of the transition comes before the end of the fade-in, so tests wait for
 * the switch first and then run more time.
 */
#include "engine/audio/audio.h"
#include "engine/data/content.h"
#include "engine/ui/image.h"
#include "shell/start_up_test.h"
#include "shell/transitions/transition_manager.h"

namespace corvane {
namespace {

/// Makes an object without a parent when it starts, as a level does.
class SceneFiller : public Component {
    void onStart() override { SceneObject::create("Filling"); }
};

class Transitions : public GameTest {
protected:
    Transitions() {
        registerTypes<SceneFiller>();
        Content::addFile("Scenes/First.yaml", "objects: [{from: Prefabs/Managers/TransitionManager}, {name: Old}]");
        Content::addFile("Scenes/Second.yaml", "objects: [{name: New, SceneFiller: {}}]");
        Scenes::load("First");
        runFrames();
    }

    static TransitionManager& manager() { return *TransitionManager::Instance(); }
    // The overlay is inactive between transitions, so an ordinary search could miss it.
    static Image& overlay() { return *manager().findInChildren<Image>(Search::InactiveToo); }
    void awaitSwitch() {
        ASSERT_TRUE(runUntil([] { return !manager().isTransitioning(); }));
    }
};

TEST_F(Transitions, SwapScenesInTheDarkAndInSilenceEvenWhilePaused) {
    // With game time stopped, the fades can finish only on a clock that ignores the time scale.
    Time::setScale(0);
    int actionsRun = 0;
    const auto queuedWhileTheyRun = Callback<>::unowned([&] { ++actionsRun; });
    manager().ActionsToPerformAfterNextSceneLoad.add(Callback<>::unowned([&] {
        ++actionsRun;
        manager().ActionsToPerformAfterNextSceneLoad.add(queuedWhileTheyRun);
    }));
    manager().transitionTo("Second");
    // A request made during a transition is dropped; the active scene checked below is Second.
    manager().transitionTo("First");

    // Catches the moment between the two scenes, with the old one gone and the new one not yet
    // there.
    ASSERT_TRUE(runUntil([] { return !SceneObject::findByName("Old"); }));
    EXPECT_FALSE(SceneObject::findByName("New"));
    EXPECT_EQ(overlay().alpha(), 1);
    EXPECT_EQ(Audio::volume(), 0);

    awaitSwitch();
    EXPECT_EQ(actionsRun, 0);
    runFrames();
    // The count is 1 and not 2, because an action added while the actions run does not join the
    // same round.
    EXPECT_EQ(actionsRun, 1);
    runSeconds(0.5f);
    EXPECT_EQ(Scenes::active(), "Second");
    EXPECT_FALSE(Scenes::isLoaded(TransitionManager::SCENE_NAME));
    // An object made while the new scene starts must not vanish with the scene in between, which
    // is unloaded by now.
    EXPECT_TRUE(SceneObject::findByName("Filling"));
    EXPECT_FALSE(overlay().object().isActive());
    EXPECT_EQ(Audio::volume(), 1);

    // Going to Second again must leave one Filling object, not two, and the action added during
    // the first round must still not have run.
    manager().transitionTo("Second");
    runSeconds(2);
    EXPECT_EQ(actionsRun, 1);
    EXPECT_EQ(SceneObject::findAllByName("Filling").size(), 1u);
}

TEST_F(Transitions, ARequestDuringTheFadeInFadesOutFromClearWhileTheFadeInRunsOn) {
    manager().transitionTo("Second");
    awaitSwitch();
    runFrames(2);
    // The fade-in starts from black, so two frames later the overlay is still mostly dark. The new
    // fade-out starts from clear, which explains the drop below 0.4.
    ASSERT_GT(overlay().alpha(), 0.5f);
    manager().transitionTo("First");
    runFrames(2);
    EXPECT_LT(overlay().alpha(), 0.4f);

    // The fade-in, on the same clock, ends first and takes the overlay away before the switch.
    ASSERT_TRUE(runUntil([] { return !overlay().object().isActive(); }));
    EXPECT_TRUE(manager().isTransitioning());
    ASSERT_TRUE(runUntil([] { return Scenes::active() == "First"; }));
    runSeconds(1);
    EXPECT_FALSE(overlay().object().isActive());
    EXPECT_EQ(Audio::volume(), 1);
}

TEST_F(Transitions, TheBlackScreenOutlastsTheFadeIn) {
    manager().setBlackScreen(true);
    manager().transitionTo("Second");
    // Long enough for the fade-in to end, which would otherwise have hidden the overlay.
    runSeconds(2);
    EXPECT_TRUE(overlay().object().isActive());
    EXPECT_EQ(overlay().alpha(), 1);
    manager().setBlackScreen(false);
    EXPECT_FALSE(overlay().object().isActive());
}

TEST_F(Transitions, TheMenuIsTheIntroForANewPlayer) {
    manager().transitionTo("MainMenu");
    awaitSwitch();
    EXPECT_EQ(Scenes::active(), "Intro");
}

}  // namespace

}  // namespace corvane
