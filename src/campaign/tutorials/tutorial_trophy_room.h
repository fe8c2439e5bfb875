#pragma once

#include "campaign/tutorials/menu_tutorial.h"
#include "campaign/tutorials/tutorial_step.h"

namespace corvane {

class ClipMask;
class TrophyRoomPanelHandler;

/// On the first visit to the trophy room after the menu tutorial, the player claims the trophy for finishing it and
/// goes through its rewards; a tap anywhere ends it. The room starts it and breaks it off when it is left. Only the
/// trophy's state and the flag at its end are kept: a later visit starts again, and finds the trophy claimable, or,
/// once it has been claimed, goes straight to the closing tap, so that nothing pays twice.
class TutorialTrophyRoom : public MenuTutorial {
public:
    static void describe(Type<TutorialTrophyRoom>& type);

    void StartTutorial(TrophyRoomPanelHandler& trophyHandler);
    /// Leaves the flag unset.
    void DeactivateTutorial();

    /// Set by the room before the start: the tile of the tutorial's trophy, and its claim button.
    Ref<SceneObject> FirstTrophy;
    Ref<SceneObject> ClaimReward;

private:
    static constexpr Vec2 kHintUnderFade{-0.3f, -1.5f};
    /// Both reward panels' hints stand to the left of, and a little above, the cards' Continue.
    static constexpr Vec2 kHintBesideCards{-1, 0.5f};
    static constexpr Vec2 kRightEdge{0.5f, 0};
    static constexpr float kContinueHandDelay = 6, kContinueHintDelay = 5;
    static constexpr float kCardsHandDelay = 3, kCardsHintDelay = 2;
    static constexpr float kFadeHideDelay = 1;

    void onCreate() override;
    void makeSteps();
    void end();
    /// Lifts the first button on the control, which a panel below the fade would otherwise keep from the player.
    void liftButtonOf(const SceneObject& control);
    void swallowBackKey() const;
    static void sendEvent(std::string_view action);

    Routine delayedHint(float delay, std::string hint);
    Routine delayedHand(Ref<SceneObject> target, float delay);
    Routine delayedFadeOutActive(Ref<SceneObject> fade, float delay);
    Routine refreshMask(bool withDeactivateTutorial);

    Ref<SceneObject> Fade;
    Ref<SceneObject> TapToOpen, Continue, CardsContinue;
    Ref<ClipMask> mask;

    TutorialStep step0_clickAnywhere, step1_clickClaim, step2_ClickedClaimed, step3_Continue, step_4_CardsContinue,
        step5_clickAnywhere, step6_tutorialEnd;
    Callback<> OnTutorialEnd;
};

}  // namespace corvane
