/*
 * Runs a lesson of two steps as soon as the object starts. The first arms and lifts the Continue
 * button and starts a delayed hand; the tap then runs the second, which calls off the hand and
 * removes the darkness. The routine's handle is the state the two steps share.
 */
#include "campaign/tutorials/tutorial_chest_opening.h"

#include "campaign/tutorials/tutorial_manager.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "shell/analytics/analytics_manager.h"

namespace corvane {

void TutorialChestOpening::describe(Type<TutorialChestOpening>& type) { DESCRIBE_FIELDS(type, ContinueButton); }

void TutorialChestOpening::onStart() {
    // The fade keeps the darkness it last had: no tween brings it in.
    overlay().BackgroundFade->object().setActive(true);
    AnalyticsManager::SendEvent("tutorial_chestLottery");
    AnalyticsManager::UpdateUserProperties();
    step1_clickContinue.AddOnExecuteAction({this, [this] {
                                                endOn(*ContinueButton, {this, [this] { step2_selectCard.Execute(); }});
                                                continueHandMovementCoroutine =
                                                    start(delayedHandShow(ContinueButton, kHandDelay));
                                                lift(*ContinueButton);
                                            }});
    step2_selectCard.AddOnExecuteAction({this, [this] {
                                             // A tap after one second finds the routine still
                                             // waiting: unless stopped, it would show the hand at
                                             // two seconds, after handOff had run. A later tap
                                             // finds the hand already shown, and handOff hides it.
                                             continueHandMovementCoroutine.stop();
                                             handOff();
                                             overlay().BackgroundFade->object().setActive(false);
                                         }});
    // Comes last, because the actions it sets off must be registered by then.
    step1_clickContinue.Execute();
}

Routine TutorialChestOpening::delayedHandShow(Ref<SceneObject> target, float delay) {
    co_await seconds(delay);
    handOn();
    overlay().SetTutorialHand(rectOf(*target));
}

}  // namespace corvane
