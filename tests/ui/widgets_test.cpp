#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/motion/background_fade.h"
#include "ui/motion/fade_in_out.h"
#include "ui/motion/image_mask_animation_handler.h"
#include "ui/motion/object_input_rotator.h"
#include "ui/motion/sine_movement.h"
#include "ui/motion/text_float_fade.h"

namespace corvane {
namespace {

using Buttons = GameTest;

TEST_F(Buttons, ADisabledStateSetEarlyHoldsAndEnablingRestoresTheColours) {
    const auto object = spawn(
        "{active: false, Image: {color: '#FF0000'}, Button: {}, CanvasGroup: {}, DisableableButton: {Images: [.]}}");
    const auto button = object->find<DisableableButton>();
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
    button->onPointerClick({});
    runFrames(3);
    EXPECT_EQ(clicks, 0);
    runFrames(2);
    EXPECT_EQ(clicks, 1);

    button->onPointerClick({});
    runFrames(2);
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
    EXPECT_THAT(alphas, testing::ElementsAre(1, testing::FloatNear(0.48f, 0.021f)));
    runSeconds(2.5f);
    EXPECT_EQ(alphas.size(), 3u);
    EXPECT_EQ(image->alpha(), 0);
}

TEST_F(Motion, AGroupFadesInStaysAndSwitchesOffOnRealTime) {
    Time::setScale(0);
    const auto hint = spawn("{CanvasGroup: {alpha: 0}, FadeOnEnable: {}}");
    runSeconds(0.5f);
    EXPECT_NEAR(hint->find<CanvasGroup>()->alpha(), 0.5f, 0.04f);
    runSeconds(3.4f);
    EXPECT_EQ(hint->find<CanvasGroup>()->alpha(), 1);
    runSeconds(1.4f);
    EXPECT_FALSE(hint->isActive());
}

TEST_F(Motion, ABackgroundClearsInTenStepsAndReturnsInAHundredAndOne) {
    const auto fade = spawn("{MeshRenderer: {mesh: {shape: quad}}, BackgroundFade: {}}")->find<BackgroundFade>();
    const auto stepsOf = [&](Routine routine) {
        int steps = 0;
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
    EXPECT_NEAR(endless->localScale().x, 7, 0.06f);
}

TEST_F(Motion, ASwayResumesWhereItWasPaused) {
    const auto object = spawn("{at: [0, 5, 0], SineMovement: {MaxPositionOffset: [0, 2, 0], SinePeroid: 4}}");
    runSeconds(0.5f);
    object->find<SineMovement>()->Pause();
    runSeconds(3);
    object->find<SineMovement>()->UnPause();
    runSeconds(0.5f);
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
    EXPECT_EQ(object->forward(), Vec3::right());
}

}  // namespace

}  // namespace corvane
