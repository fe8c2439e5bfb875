/*
 * Checks the layer that tutorials lay over the game: lifting controls above a darkened background,
 * fading that background, placing and filling the robot's hint, and running a whole lesson. The
 * tests share one scene, in which the overlay is reached through TutorialManager::Instance() and
 * controls are found by name. Fades run as time passes, so those tests start one, wait, and read
 * its value midway and after its end. Placement is checked in world positions or screen areas,
 * with no need to know how the prefab is laid out.
 */
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/tutorial_step.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/localization/localizer.h"
#include "support/game_test.h"
#include "support/screen_area.h"

namespace corvane {
namespace {

class TutorialOverlay : public GameTest {
protected:
    TutorialOverlay() {
        // The hand is spawned first because the overlay's description refers to it by its path.
        // The lessons start inactive, so a test decides when each one begins.
        spawn("{name: TutorialHand, from: Prefabs/Tutorial/Hand}");
        spawn(R"({name: Canvas, Canvas: {}, children: [
                   {from: Prefabs/Tutorial/Overlay, TutorialManager: {TutorialHandHandler: /TutorialHand}},
                   {name: Go, rect: {size: [300, 100]}, Image: {}, Button: {}},
                   {name: Own, rect: {at: [0, 300], size: 100}, Canvas: {order: 5}, Image: {}},
                   {name: Continue, rect: {anchor: bottom, at: [0, 80], size: [400, 100]}, Image: {}, Button: {}},
                   {name: QuickLesson, active: false, TutorialChestOpening: {ContinueButton: ../Continue}},
                   {name: SlowLesson, active: false, TutorialChestOpening: {ContinueButton: ../Continue}}]})");
        runFrames();
    }
    static TutorialManager& overlay() { return *TutorialManager::Instance(); }
    static SceneObject& named(std::string_view name) { return *SceneObject::findByName(name); }
    static float fade() { return overlay().fadeValue(); }
    static Rect areaOf(const SceneObject& object) { return screenAreaOf(object); }
};

TEST_F(TutorialOverlay, LiftsAControlOnceAndGivesBackOnlyWhatItAdded) {
    overlay().HighlightUIElement(named("Go"));
    overlay().HighlightUIElement(named("Go"));
    // Own already has a Canvas and is not recorded: after three calls the list holds one entry, as
    // the second call for Go added none either. Its order of 5 must also survive the removal
    // below.
    overlay().HighlightUIElement(named("Own"));
    EXPECT_EQ(overlay().highlighted().size(), 1);
    EXPECT_EQ(named("Go").find<Canvas>()->order, TutorialManager::kLiftedOrder);
    overlay().RemoveUIElementFromHightlight(named("Own"));
    EXPECT_EQ(named("Own").find<Canvas>()->order, 5);
    overlay().RemoveAllUIElementsFromHightlight();
    runFrames();
    EXPECT_FALSE(named("Go").find<Canvas>());
    EXPECT_TRUE(overlay().highlighted().empty());
}

TEST_F(TutorialOverlay, AFadeInCutsAPulseShortAndThePulseEndsDark) {
    overlay().FadeBackgroundIn();
    // A fade takes about two seconds and the dark level is 0.7. The extra tenth lets the last step
    // land.
    runSeconds(2.1f);
    EXPECT_FLOAT_EQ(fade(), 0.7f);
    overlay().FadeBackgroundOutIn();
    runSeconds(1);
    const float halfway = fade();
    EXPECT_LT(halfway, 0.3f);
    // The pulse is one second old here and still getting lighter. The fade in must take over from
    // the current value and stop the pulse, not run beside it.
    overlay().FadeBackgroundIn();
    runSeconds(2.1f);
    EXPECT_FLOAT_EQ(fade(), 0.7f);
    // Had the pulse gone on, it would have turned back after reaching 0.
    runSeconds(2);
    EXPECT_FLOAT_EQ(fade(), 0.7f);

    overlay().FadeBackgroundOutIn();
    runSeconds(2.05f);
    EXPECT_LT(fade(), 0.1f);
    runSeconds(2.1f);
    EXPECT_FLOAT_EQ(fade(), 0.7f);
}

TEST_F(TutorialOverlay, AStepsEndButtonEndsItOnceHoweverOftenItIsTapped) {
    int ended = 0;
    TutorialStep::SetEndButton(*named("Go").find<Button>(), Callback<>::unowned([&] { ++ended; }));
    for (int tap = 0; tap < 3; ++tap) named("Go").find<Button>()->click();
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialOverlay, ThePortraitMirrorsToTheRightFromTheLayoutNotFromItself) {
    const Vec2 text = overlay().TextHint->find<UiRect>()->anchoredPosition();
    const float face = overlay().RobotImage->localScale().x;
    // Asking twice tells two methods apart: negating the current x each time would bring text and
    // face back to the left, while negating the layout's x gives the same place both times.
    for (int times = 0; times < 2; ++times)
        overlay().SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
    EXPECT_EQ(overlay().TextHint->find<UiRect>()->anchoredPosition(), Vec2(-text.x, text.y));
    EXPECT_FLOAT_EQ(overlay().RobotImage->localScale().x, -face);
    overlay().SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT);
    EXPECT_EQ(overlay().TextHint->find<UiRect>()->anchoredPosition(), text);
}

// The box stands at its offset from the control, in its own sizes, wherever that is: also past the screen's edge.
TEST_F(TutorialOverlay, TheHintStandsExactlyAtItsOffsetFromTheControl) {
    overlay().TutorialHint->object().setActive(true);
    const UiRect& hint = *overlay().TutorialHint->find<UiRect>();
    const UiRect& target = *named("Continue").find<UiRect>();
    for (const Vec2 offset : {Vec2{-0.3f, 1.5f}, Vec2{-0.3f, -3}, Vec2{-1, 0.5f}, Vec2{4, 0}}) {
        overlay().SetTutorialHintRelativePosition(target, offset);
        // The offset counts in hint sizes from the target's centre, axis by axis: (-0.3, 1.5) is
        // 0.3 hint widths to the left and 1.5 hint heights up. The sum is made in the target's own
        // space and only then taken to the world.
        const Vec3 atOffset = target.object().toWorld(Vec3::fromXY(target.rect().center() + hint.size() * offset));
        EXPECT_NEAR(distance(hint.object().position(), atOffset), 0, 0.01f) << offset.x << " " << offset.y;
    }
}

// Whatever a lesson's robot says, in any language, fits its box in a text size of the game, beside the robot.
TEST_F(TutorialOverlay, EveryLessonsHintFitsTheBoxInEveryLanguage) {
    overlay().TutorialHint->object().setActive(true);
    runFrames();
    Text& text = *overlay().TextHint;
    EXPECT_GE(text.fontSize(), 24);
    const Rect box = areaOf(overlay().TutorialHint->object()), robot = areaOf(*overlay().RobotFrameRoot);
    const Rect words = areaOf(text.object());
    // A part equals its intersection with the box only if it lies wholly inside.
    for (const Rect& part : {robot, words}) EXPECT_EQ(box.intersection(part), part);
    EXPECT_FALSE(words.overlaps(robot));
    const std::string_view hints[] = {
        "UPGRADE_ARMOR",     "ARMOR_UPGRADED",    "UPGRADE_HEALTHPACK", "HEALTHPACK_UPGRADED", "CLAIM_YOUR_REWARD",
        "TROPHY_TUTORIAL_1", "TROPHY_TUTORIAL_2", "TROPHY_TUTORIAL_3",  "TROPHY_TUTORIAL_4",   "TROPHY_TUTORIAL_5"};
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        const Localizer::Table table = Localizer::readTable(language.ShortName);
        for (const std::string_view hint : hints) {
            const std::string* said = table.get(std::string(hint));
            // A language without words for a hint has nothing to measure and is passed over, so
            // this test does not report missing translations.
            if (!said || said->empty()) continue;
            text.setText(*said);
            EXPECT_TRUE(text.fitsItsRect()) << language.ShortName << " " << hint << ": " << *said;
        }
    }
}

TEST_F(TutorialOverlay, TheHintFadesInFromNothingEvenWhenShownAlreadyAndOutAfterADelay) {
    const Ref<CanvasGroup> hint = overlay().TutorialHint->find<CanvasGroup>();
    overlay().TutorialHint->object().setActive(true);
    hint->setAlpha(1);
    // The fade runs up to its first wait as soon as it is started, so the alpha drops from 1 to 0
    // before a frame has passed.
    overlay().start(TutorialManager::FadeIn(hint, 0.5f));
    EXPECT_FLOAT_EQ(hint->alpha(), 0);
    runSeconds(0.25f);
    EXPECT_NEAR(hint->alpha(), 0.5f, 0.1f);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(hint->alpha(), 1);

    overlay().start(TutorialManager::DelayedFadeOut(hint, 0.5f, 1));
    // Delay and fade add up to 1.5 s. At 1.2 s the hint is partly faded but still active; at 1.7 s
    // it is done and its object is switched off too.
    runSeconds(1.2f);
    EXPECT_TRUE(overlay().TutorialHint->object().isActive());
    EXPECT_LT(hint->alpha(), 1);
    runSeconds(0.5f);
    EXPECT_FALSE(overlay().TutorialHint->object().isActive());
}

// The chest's lesson: the hand comes after two seconds unless the button is quicker.
TEST_F(TutorialOverlay, TheChestLessonShowsTheHandOnlyToASlowPlayer) {
    // One second stays well below the hand's two and three goes well past them, so rounding in the
    // summed tenths cannot change the outcome.
    for (const auto& [lesson, wait] : {std::pair{"QuickLesson", 1.f}, {"SlowLesson", 3.f}}) {
        SceneObject::findByName("Canvas")->findChild(lesson)->setActive(true);
        runFrames();
        EXPECT_TRUE(overlay().BackgroundFade->object().isActive());
        bool handShown = false;
        for (float waited = 0; waited < wait; waited += 0.1f) {
            runSeconds(0.1f);
            // Any sighting is kept, so a hand that shows only briefly between two steps of the
            // wait is still counted.
            handShown |= overlay().TutorialHandHandler->object().isActive();
        }
        EXPECT_EQ(handShown, wait > 2) << wait;
        named("Continue").find<Button>()->click();
        // For the quick lesson this wait runs from about 1 s to 3.5 s and so passes the moment at
        // which the hand was due: the click has to cancel it, not just hide it.
        runSeconds(2.5f);
        EXPECT_FALSE(overlay().TutorialHandHandler->object().isActive()) << wait;
        EXPECT_FALSE(overlay().BackgroundFade->object().isActive());
    }
}

}  // namespace
}  // namespace corvane
