/*
 * Checks where the tutorial's pointing hand ends up on the screen. The hand has a camera of its
 * own, so the tests compare pixels: the fingertip seen through the hand's camera against the
 * centre of a control, or against a world point seen through the main camera. The fixture spawns
 * the hand, a canvas with one button and the main camera, then runs a frame before a test begins.
 */
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class TutorialHand : public GameTest {
protected:
    TutorialHand() {
        hand = spawn("from: Prefabs/Tutorial/Hand");
        hand->setActive(true);
        spawn(R"({name: Canvas, Canvas: {}, children: [
                   {name: Play, rect: {anchor: bottom-left, at: [200, 100], size: [300, 100]}, Image: {}}]})");
        spawn("{name: Main, tag: MainCamera, at: [0, 20, -10], turn: [60, 0, 0], Camera: {}}");
        runFrames();
    }

    TutorialHandHandler& handler() const { return *hand->find<TutorialHandHandler>(); }
    static UiRect& button() { return *SceneObject::findByName("Play")->find<UiRect>(); }
    /// Where the fingertip shows on the screen, in pixels.
    Vec2 fingertipOnScreen() const {
        // Rig/Root is the point that has to lie on the target. The glove and its wrist hang below
        // it in the tree, so turning the root swings the wrist around a fingertip that stays put.
        const SceneObject& root = *hand->findChild("Rig/Root");
        return hand->findChild("Rig/Camera")->find<Camera>()->worldToScreenPoint(root.position()).xy();
    }
    static Vec2 onScreen(const UiRect& rect) { return *Ui::screenCentreOf(rect.object()); }

    Ref<SceneObject> hand;
};

TEST_F(TutorialHand, GlidesOntoAControlAndItsEdge) {
    const Vec2 centre = onScreen(button());
    handler().TweenUIPosition(button(), {});
    // A tenth of a second in, the hand must still be on its way, which tells a glide from a jump.
    runSeconds(0.1f);
    EXPECT_GT(distance(fingertipOnScreen(), centre), 5);
    runSeconds(0.3f);
    EXPECT_NEAR(fingertipOnScreen().x, centre.x, 1);
    EXPECT_NEAR(fingertipOnScreen().y, centre.y, 1);

    // Half the control's width to the right is its right edge: 150 canvas units.
    const float pixelsPerUnit = Screen::height() / 1080.f;
    handler().TweenUIPosition(button(), {0.5f, 0});
    runSeconds(0.4f);
    EXPECT_NEAR(fingertipOnScreen().x, centre.x + 150 * pixelsPerUnit, 1);
}

TEST_F(TutorialHand, JumpsOntoAControlAndMayHideItsRoot) {
    // No frame runs before the checks, so the jump and the change of visibility have to take
    // effect within the call.
    handler().setUIPosition(button(), true);
    EXPECT_NEAR(distance(fingertipOnScreen(), onScreen(button())), 0, 1);
    EXPECT_FALSE(hand->findChild("Rig/Root")->isActiveSelf());
    handler().setUIPosition(button(), false);
    EXPECT_TRUE(hand->findChild("Rig/Root/Glove")->isActive());
}

TEST_F(TutorialHand, KeepsOverAWorldPointWhileTheCameraMovesAndWhateverElseIsAsked) {
    const Vec3 point{3, 0, 4};
    handler().setWorldPosition(point);
    const Ref<Camera> main = SceneObject::findByName("Main")->find<Camera>();
    for (const Vec3 cameraAt : {Vec3{0, 20, -10}, Vec3{-6, 18, -4}}) {
        main->object().setPosition(cameraAt);
        // Half a second would be enough to glide to the button, but a hand that was given a world
        // point keeps to it and follows it as the main camera moves.
        handler().TweenUIPosition(button(), {});
        runSeconds(0.5f);
        const Vec2 seen = main->worldToScreenPoint(point).xy();
        EXPECT_NEAR(distance(fingertipOnScreen(), seen), 0, 1) << cameraAt.x;
    }
}

TEST_F(TutorialHand, LeansInFromTheSideToKeepItsWristOnTheScreen) {
    spawn(R"({name: Edges, Canvas: {}, children: [
               {name: Continue, rect: {anchor: bottom, at: [0, 50], size: [380, 100]}, Image: {}},
               {name: Corner, rect: {anchor: bottom-right, at: [-60, 50], size: [120, 100]}, Image: {}},
               {name: Middle, rect: {size: [200, 100]}, Image: {}}]})");
    runFrames();
    const Camera& handCamera = *hand->findChild("Rig/Camera")->find<Camera>();
    const SceneObject& root = *hand->findChild("Rig/Root");
    // The middle control comes last, so its check also shows that the lean used for the corner is
    // taken back.
    for (const std::string_view name : {"Edges/Continue", "Edges/Corner", "Edges/Middle"}) {
        const UiRect& control = *SceneObject::findByName(name)->find<UiRect>();
        handler().TweenUIPosition(control, {});
        runSeconds(0.5f);
        EXPECT_NEAR(distance(fingertipOnScreen(), onScreen(control)), 0, 1) << name;
        const Vec3 wrist = handCamera.worldToViewportPoint(hand->findChild("Rig/Root/Glove/Wrist")->position());
        // Viewport coordinates run from 0 to 1 across the screen, so this keeps the wrist strictly
        // inside all four edges.
        EXPECT_TRUE(wrist.x > 0 && wrist.x < 1 && wrist.y > 0 && wrist.y < 1) << name;
        EXPECT_EQ(root.localRotation() == Quat{}, name == "Edges/Middle") << name;
    }
}

TEST_F(TutorialHand, TapsTwiceAgainFromTheStart) {
    const Ref<Animator> animator = hand->findChild("Rig/Root")->find<Animator>();
    runSeconds(0.5f);
    // The animation has to be well under way first, or a time below 0.05 after the call would
    // prove no restart.
    ASSERT_GT(animator->normalizedTime(), 0.2f);
    handler().playDoubleTap();
    EXPECT_TRUE(animator->isInState("IDLE_DOUBLE_TAP"));
    EXPECT_LT(animator->normalizedTime(), 0.05f);
}

}  // namespace
}  // namespace corvane
