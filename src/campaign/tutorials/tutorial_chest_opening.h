#pragma once

#include "campaign/tutorials/menu_tutorial.h"
#include "campaign/tutorials/tutorial_step.h"

namespace corvane {

/// A short lesson on a chest's Continue button: the screen goes dark, the button is lifted, and the hand points at it
/// after a pause unless the player is quicker. Nothing starts it but content that activates its object, once a visit.
class TutorialChestOpening : public MenuTutorial {
public:
    static void describe(Type<TutorialChestOpening>& type);

private:
    static constexpr float kHandDelay = 2;

    void onStart() override;
    Routine delayedHandShow(Ref<SceneObject> target, float delay);

    Ref<SceneObject> ContinueButton;

    RoutineHandle continueHandMovementCoroutine;
    TutorialStep step1_clickContinue, step2_selectCard;
};

}  // namespace corvane
