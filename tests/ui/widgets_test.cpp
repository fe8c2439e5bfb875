/*
 * Spawns small objects from text descriptions, lets frames or seconds pass and reads back their
 * scale, alpha, angles and active state to pin down how the button and motion components behave.
 * Both suites are aliases of one fixture, so they share its spawning and clock helpers. Since the
 * results depend on how much time has passed, the run calls between the steps are part of what is
 * checked. Several tests set the time scale to 0 to tell components that run on real time from
 * those that follow the game clock.
 */
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/motion/alpha_animator.h"
#include "ui/motion/background_fade.h"
#include "ui/motion/fade_in_out.h"
#include "ui/motion/fade_on_enable.h"
#include "ui/motion/image_mask_animation_handler.h"
#include "ui/motion/object_input_rotator.h"
#include "ui/motion/scaling.h"
#include "ui/motion/sine_movement.h"
#include "ui/motion/text_float_fade.h"

namespace corvane {
namespace {

using Buttons = GameTest;

TEST_F(Buttons, ADisabledStateSetEarlyHoldsAndEnablingRestoresTheColours) {
    const auto object = spawn(
        "{active: false, Image: {color: '#FF0000'}, Button: {}, CanvasGroup: {}, DisableableButton: {Images: [.]}}");
    const auto button = object->find<DisableableButton>();
    // The object was spawned inactive, so the state is set before its first activation, which must
    // neither lose it nor record the disabled look as the button's own colours.
    button->SetState(false);
    object->setActive(true);
    EXPECT_FALSE(object->find<Button>()->isEnabled());
    EXPECT_EQ(button->GetAlpha(), 0.6f);
    button->SetState(true);
    EXPECT_TRUE(button->GetState());
    EXPECT_EQ(object->find<Image>()->color(), Color::red());
}

TEST_F(Buttons, ADelayedButtonClicksOnceAfterItsPressAndNeverOnceHidden) {
    const auto object = spawn("{DelayedButton: {}, ButtonTween: {tweenTarget: ., tweenTime: 0.1, tweenWait: 1}}");
    const auto button = object->find<DelayedButton>();
    int clicks = 0;
    button->onClick.add(Callback<>::unowned([&] { ++clicks; }));
    runFrames();
    button->onPointerClick({});
    runFrames(2);
    // This second press lands two frames into the first. It must neither add a click nor restart
    // the wait: the one click is due within seven frames of the first press, which is only five
    // after this one.
    button->onPointerClick({});
    runFrames(3);
    EXPECT_EQ(clicks, 0);
    runFrames(2);
    EXPECT_EQ(clicks, 1);

    button->onPointerClick({});
    runFrames(2);
    // Hiding the object mid-press must put its scale back at once and drop the pending click,
    // which the full second after showing it again confirms.
    object->setActive(false);
    EXPECT_EQ(object->localScale(), Vec3::one());
    object->setActive(true);
    runSeconds(1);
    EXPECT_EQ(clicks, 1);
}

using Motion = GameTest;

TEST_F(Motion, ADipToBlackActsInTheDarkAndASecondOneWaitsItsTurn) {
    const auto overlay = spawn("{Image: {}, FadeInOut: {}}");
    const auto image = overlay->find<Image>();
    runSeconds(1);
    EXPECT_EQ(image->alpha(), 0);

    std::vector<float> alphas;
    const auto noteAlpha = Callback<>::unowned([&] { alphas.push_back(image->alpha()); });
    overlay->find<FadeInOut>()->Fade(1, noteAlpha, noteAlpha);
    overlay->find<FadeInOut>()->Fade(1, noteAlpha);
    runSeconds(2.5f);
    // The first value is taken at full black, the second while the overlay is still about half
    // dark. Three callbacks were handed over, so at 2.5 seconds one is still to come.
    EXPECT_THAT(alphas, testing::ElementsAre(1, testing::FloatNear(0.48f, 0.021f)));
    runSeconds(2.5f);
    EXPECT_EQ(alphas.size(), 3u);
    EXPECT_EQ(image->alpha(), 0);
}

TEST_F(Motion, ADipWhoseOwnerWasSwitchedOffMidwayHoldsUpNoLaterOne) {
    const auto overlay = spawn("{Image: {}, FadeInOut: {}}");
    const auto owner = spawn("{Image: {}}");
    runSeconds(1);
    int calls = 0;
    const auto note = Callback<>::unowned([&] { ++calls; });
    overlay->find<FadeInOut>()->Fade(1, note, note, owner->find<Image>());
    runSeconds(0.5f);
    // The owner goes at 0.5 seconds, before the one-second dip is fully dark. Of the four
    // callbacks handed over just two run, and the overlay still ends clear.
    owner->setActive(false);
    overlay->find<FadeInOut>()->Fade(0.5f, note, note);
    runSeconds(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(overlay->find<Image>()->alpha(), 0);
}

TEST_F(Motion, AGroupFadesInStaysAndSwitchesOffOnRealTime) {
    Time::setScale(0);
    const auto hint = spawn("{CanvasGroup: {alpha: 0}, FadeOnEnable: {}}");
    runSeconds(0.5f);
    EXPECT_NEAR(hint->find<CanvasGroup>()->alpha(), 0.5f, 0.04f);
    // At 3.9 seconds in all the group is still fully shown; by 5.3 it has faded out and switched
    // itself off, though game time stands still.
    runSeconds(3.4f);
    EXPECT_EQ(hint->find<CanvasGroup>()->alpha(), 1);
    runSeconds(1.4f);
    EXPECT_FALSE(hint->isActive());
}

TEST_F(Motion, AFadeAskedForTheOtherWayTakesOverRatherThanHoldingTheGroupHalfway) {
    // Run side by side, a fade in and a fade out would cancel each other frame by frame for ever.
    const auto hint = spawn("{CanvasGroup: {alpha: 0}, FadeOnEnable: {DisableAfter: 0}}");
    runSeconds(0.5f);
    hint->find<FadeOnEnable>()->FadeDisable();
    runSeconds(1);
    EXPECT_FALSE(hint->isActive());

    hint->setActive(true);
    runSeconds(1.2f);
    hint->find<FadeOnEnable>()->FadeDisable();
    runSeconds(0.5f);
    hint->find<FadeOnEnable>()->FadeEnable();
    // From about half alpha the group is full again well within this second. It then stays on,
    // since a DisableAfter of 0 means no switching off by itself.
    runSeconds(1);
    EXPECT_TRUE(hint->isActive());
    EXPECT_EQ(hint->find<CanvasGroup>()->alpha(), 1);
}

TEST_F(Motion, ABackgroundClearsInTenStepsAndReturnsInAHundredAndOne) {
    const auto fade = spawn("{MeshRenderer: {mesh: {shape: quad}}, BackgroundFade: {}}")->find<BackgroundFade>();
    const auto stepsOf = [&](Routine routine) {
        int steps = 0;
        // The handle tests true while the routine runs, so the loop counts the frames it takes;
        // one that ended at once would count 0.
        for (const RoutineHandle running = fade->start(std::move(routine)); running; ++steps) runFrames();
        return steps;
    };
    EXPECT_EQ(stepsOf(fade->FadeIn(0)), 10);
    EXPECT_EQ(stepsOf(fade->FadeOut(0)), 101);
}

TEST_F(Motion, ScalingByTimeStopsAtItsEndAndBySpeedGoesOn) {
    const auto timed = spawn("LinearScalingHandler: {UseScalingTimeInsteadOfSpeed: true, startScale: 1, endScale: 4}");
    const auto endless = spawn("LinearScalingHandler: {startScale: 1}");
    runSeconds(2);
    EXPECT_EQ(timed->localScale(), Vec3::one() * 4);
    // Without an end, the scale grows by 3 a second: 1 + 2 x 3 = 7.
    EXPECT_NEAR(endless->localScale().x, 7, 0.06f);
}

TEST_F(Motion, ASwayResumesWhereItWasPaused) {
    const auto object = spawn("{at: [0, 5, 0], SineMovement: {MaxPositionOffset: [0, 2, 0], SinePeroid: 4}}");
    runSeconds(0.5f);
    object->find<SineMovement>()->Pause();
    runSeconds(3);
    object->find<SineMovement>()->UnPause();
    runSeconds(0.5f);
    // Only the two running halves count: one second is a quarter of the 4-second period, the peak,
    // so 5 + 2 = 7. Had the pause counted, four seconds would close the cycle back at 5.
    EXPECT_NEAR(object->position().y, 7, 0.001f);
}

TEST_F(Motion, AFloatingTextFadesOnlyNearTheTop) {
    const auto object = spawn("{Text: {}, TextFloatFade: {text: .}}");
    object->find<TextFloatFade>()->Animate();
    runSeconds(1);
    EXPECT_NEAR(object->localPosition().y, 2.5f, 0.15f);
    EXPECT_EQ(object->find<Text>()->alpha(), 1);
    runSeconds(1.1f);
    EXPECT_EQ(object->find<Text>()->alpha(), 0);
    EXPECT_FALSE(object->isActive());
}

TEST_F(Motion, AWipeOutEndsOnTheFortySecondFrame) {
    const auto object = spawn("{Image: {}, ImageMaskAnimationHandler: {MaskImage: .}}");
    object->find<ImageMaskAnimationHandler>()->FadeMaskOut();
    runFrames(41);
    EXPECT_TRUE(object->isActive());
    runFrames();
    EXPECT_FALSE(object->isActive());
}

TEST_F(Motion, ALockedAxisIgnoresItsShareOfADrag) {
    const auto object = spawn("ObjectInputRotator: {target: ., lockY: true}");
    runFrames();
    object->find<ObjectInputRotator>()->onDrag({.delta = {-90, 40}});
    // The -90 across turns the object a quarter turn to face right; any share of the 40 would tilt
    // its forward vector off that axis.
    EXPECT_EQ(object->forward(), Vec3::right());
}

TEST_F(Motion, AGlowPulsesAndFadesWhileTheGameIsPaused) {
    Time::setScale(0);
    const auto glow = spawn("{CanvasGroup: {}, AlphaAnimator: {Frequency: 2.5}}");
    const auto group = glow->find<CanvasGroup>();
    runFrames(4);
    EXPECT_NEAR(group->alpha(), 0.2f, 0.001f);
    runFrames(6);
    EXPECT_NEAR(group->alpha(), 0.1f, 0.001f);

    // Asked while hidden, a fade is ignored.
    glow->setActive(false);
    glow->find<AlphaAnimator>()->FadeIn(0.5f);
    glow->setActive(true);
    runSeconds(0.6f);
    EXPECT_GT(group->alpha(), 0.09f);
    // FadeIn takes the group's alpha down to 0 here, and FadeOut brings the pulse back.
    glow->find<AlphaAnimator>()->FadeIn(0.5f);
    runSeconds(0.6f);
    EXPECT_EQ(group->alpha(), 0);
    glow->find<AlphaAnimator>()->FadeOut(0.5f);
    runFrames(28);
    EXPECT_NEAR(group->alpha(), 0.2f, 0.001f);
}

TEST_F(Motion, PulsesAndSwaysFollowGameTime) {
    const auto badge = spawn("{scale: 2, Image: {}, ScalePulse: {amount: 1, alpha: 0.5, alphaSpeed: 1}}");
    const auto lamp =
        spawn("{SpriteRenderer: {}, SpriteColorPulse: {ColorA: black, ColorB: white, alpha: 1, alphaSpeed: 1}}");
    const auto sign = spawn("{turn: [0, 90, 0], SineRotation: {MaxRotationOffset: [0, 20, 0], SinePeroid: 4}}");
    const auto eye = spawn(R"({at: [1, 2, 3], turn: [10, 90, 0],
        RotateAroundObject: {rotationSpeed: 1, maxRotation: 30, translationSpeed: 1, maxTranslation: 2}})");
    // At one second, where sin(1) is 0.841 and sin(5) is -0.959, the clock stops.
    runUntil([] { return Time::now() > 0.99f; });
    // With the clock stopped, the 0.7 seconds that follow must change nothing, or the values below
    // would be off.
    Time::setScale(0);
    runSeconds(0.7f);

    EXPECT_NEAR(badge->localScale().x, 1.695f, 0.001f);
    EXPECT_NEAR(badge->find<Image>()->alpha(), 0.579f, 0.001f);
    EXPECT_NEAR(lamp->find<SpriteRenderer>()->color.r, 0.841f, 0.001f);
    // One second is a quarter of the period, so the sway is at its peak: 90 + 20 = 110.
    EXPECT_NEAR(sign->eulerAngles().y, 110, 0.01f);
    EXPECT_NEAR(eye->eulerAngles().x, 10, 0.01f);
    // The turn is -30 x 0.841 = -25.24, read as 334.76; it replaces the starting 90, while the
    // position adds to its start: 1 + 2 x 0.841 = 2.683.
    EXPECT_NEAR(eye->eulerAngles().y, 334.76f, 0.01f);
    EXPECT_NEAR(eye->position().x, 2.683f, 0.001f);
}

TEST_F(Motion, ADropInThatIsCutShortStillEndsAtItsOwnSize) {
    Time::setScale(0);
    const auto card = spawn("ScaleAnimOnEnable: {}");
    runFrames(2);
    card->setActive(false);
    card->setActive(true);
    // Showing the card again restarts the drop from 1.5, and the half-finished scale must not be
    // taken for its own size.
    EXPECT_EQ(card->localScale(), Vec3::one() * 1.5f);
    runSeconds(0.5f);
    EXPECT_EQ(card->localScale(), Vec3::one());
}

TEST_F(Motion, ARollingBallGrowsEachFrameAndIsSmallAgainWhenReused) {
    const auto ball = spawn("{scale: 2, RollingScaler: {}}");
    ball->find<RollingScaler>()->reset();
    runFrames(50);
    // Fifty frames add 0.5 to the starting 2, about 0.01 a frame.
    EXPECT_NEAR(ball->localScale().x, 2.5f, 0.001f);
    ball->find<RollingScaler>()->reset();
    EXPECT_EQ(ball->localScale(), Vec3::one() * 2);
}

TEST_F(Motion, ATiltEasesAfterTheGyroscope) {
    const auto backdrop = spawn("GyroRotation: {}");
    runFrames();
    // 20 x 0.75 is 15 degrees, so the goal is -6 x sin(30), and a frame covers a tenth of the way.
    InputFeed::rotationRate({0, 0.75f, 0});
    runUntil([&] { return backdrop->eulerAngles().y != 0; });
    // The goal is -6 x 0.5 = -3 degrees; the first frame covers -0.3, read as 359.7, and the
    // easing settles at 357.
    EXPECT_NEAR(backdrop->eulerAngles().y, 359.7f, 0.01f);
    runSeconds(3);
    EXPECT_NEAR(backdrop->eulerAngles().y, 357, 0.01f);
}

}  // namespace

}  // namespace corvane
