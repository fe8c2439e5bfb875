/*
 * Leads the player through the store and back: to the free chest, through its opening, past the
 * notification setting and on to the button that ends the tutorial. Steps are chained by taps,
 * with timed routines in between where something has to play out first. If a free chest has been
 * counted already, the first tap jumps to step five. Two events carry the analytics; onStart
 * subscribes to them and onDisable lets them go. Progress is recorded only in finish().
 */
#include "campaign/tutorials/tutorial_daily_reward.h"

#include "campaign/tutorials/tutorial_manager.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/notifications/push_notifications_manager.h"
#include "state/game_data.h"
#include "ui/popups/popup_handler.h"
#include "ui/scrolling/scroll_to_object_handler.h"

namespace corvane {

void TutorialDailyReward::describe(Type<TutorialDailyReward>& type) {
    DESCRIBE_FIELDS(type, StoreNavigationButton, FreeChestButton, TapToOpenButton, ContinueButton, ClosePopupFadeButton,
                    PlayNavigationButton, PopupHandler, ScrollHandler, FreeChestsTile);
}

void TutorialDailyReward::onStart() {
    // Actions and listeners are in place before the first step is executed, since later steps
    // raise the events and each step relies on the one it names being wired.
    makeSteps();
    tutorialEventRewardChest.add(this, &TutorialDailyReward::SendEventTutorialRewardChest);
    tutorialEventFinish.add(this, &TutorialDailyReward::SendEventTutorialFinish);
    darken();
    step1_clickStore.Execute();
}

// Mirrors the subscriptions of onStart. Removal goes by owner, so listeners that other objects
// have added to these public events stay.
void TutorialDailyReward::onDisable() {
    tutorialEventRewardChest.removeOwnedBy(*this);
    tutorialEventFinish.removeOwnedBy(*this);
}

void TutorialDailyReward::makeSteps() {
    step1_clickStore.AddOnExecuteAction(
        {this, [this] {
             // The count is read when the tap comes, not when the step begins. A count of 0 leads
             // to step two, and 1 or more leads straight to step five.
             endOn(*StoreNavigationButton, {this, [this] {
                                                // A chest opened on an earlier visit has made its successor: nothing is
                                                // left to open for free.
                                                if (GameData::Instance()->GetTotalFreeChests() < 1)
                                                    return step2_tapFreeChestTile.Execute();
                                                // Steps two to four are passed over here, and with
                                                // them the hideHint call in step two, so this branch
                                                // clears the hint and the hand itself. The store
                                                // button stays lifted until step six drops it.
                                                handOff();
                                                hideHint();
                                                step5_pressContinue.Execute();
                                            }});
             overlay().SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
             showHint("CLAIM_YOUR_REWARD");
             hintAtAfterTheFrame(StoreNavigationButton->find<UiRect>(), kHintBesideStore);
             handOn();
             handToAfterTheFrame(StoreNavigationButton->find<UiRect>());
             lift(*StoreNavigationButton);
         }});
    step2_tapFreeChestTile.AddOnExecuteAction({this, [this] {
                                                   endOn(*FreeChestButton, {this, [this] {
                                                                                handOff();
                                                                                overlay().FadeBackgroundOut();
                                                                                dropAll();
                                                                                step3_tapOpenChest.Execute();
                                                                            }});
                                                   // Takes the store button down before the chest's
                                                   // button goes up; the other way round, both would be
                                                   // dropped.
                                                   dropAll();
                                                   lift(*FreeChestButton);
                                                   hideHint();
                                                   // The scroll to the tile begins only at the end of
                                                   // this frame. The delay of one second gives the row
                                                   // time to move before the button's place is read, or
                                                   // the hand would point at where it used to be.
                                                   handToAfter(FreeChestButton->find<UiRect>(), kChestHandDelay);
                                                   // Stops the player from dragging the row away from
                                                   // the chest. Step five switches it on again.
                                                   setStoreScrollEnabled(false);
                                                   start(DelayedScrollToFreechest());
                                               }});
    step3_tapOpenChest.AddOnExecuteAction(
        {this, [this] {
             // The tap does not run step four itself: it starts a routine that executes it four
             // seconds later, so the Continue button is armed and lifted only then.
             endOn(*TapToOpenButton,
                   {this, [this] { start(delayedTutorialStep(&step4_waitForAnimation, kChestOpeningSeconds)); }});
             lift(*TapToOpenButton);
             ClosePopupFadeButton->setEnabled(false);
         }});
    step4_waitForAnimation.AddOnExecuteAction({this, [this] {
                                                   tutorialEventRewardChest();
                                                   endOn(*ContinueButton, {this, [this] {
                                                                               // Step five shows no hand of its own. It starts a
                                                                               // pause of 0.05 seconds, so the handOff below runs
                                                                               // first and step six then switches the hand on again
                                                                               // for its own button.
                                                                               step5_pressContinue.Execute();
                                                                               handOff();
                                                                           }});
                                                   overlay().FadeBackgroundIn();
                                                   handOn();
                                                   lift(*ContinueButton);
                                                   handToAfterTheFrame(ContinueButton->find<UiRect>());
                                               }});
    step5_pressContinue.AddOnExecuteAction(
        {this, [this] {
             // Both routes meet in this step. After a chest this undoes the lock from step two; on
             // the short route this tutorial has not locked the row.
             setStoreScrollEnabled(true);
             // The manager is optional: without one the registration is left out, but the setting
             // below is still made and the tutorial goes on.
             if (const Ref<PushNotificationsManager> notifications = PushNotificationsManager::Instance())
                 notifications->Register();
             GameData::Instance()->allowedNotifications() = true;
             start(delayedTutorialStep(&step6_popupDailyRewardsPushes, kNotificationsPause));
         }});
    step6_popupDailyRewardsPushes.AddOnExecuteAction({this, [this] {
                                                          endOn(*PlayNavigationButton,
                                                                {this, &TutorialDailyReward::finish});
                                                          handOn();
                                                          // Clears what is still lifted: the tap-to-open and
                                                          // Continue buttons after a chest, or the store
                                                          // button on the short route. It must precede the
                                                          // lift of the navigation button.
                                                          dropAll();
                                                          handToAfterTheFrame(PlayNavigationButton->find<UiRect>());
                                                          lift(*PlayNavigationButton);
                                                          PopupHandler->BackgroundImage->setEnabled(true);
                                                      }});
}

// Runs on the tap that ends step six, by either route. The overlay is cleared first, then the
// result is recorded and announced.
void TutorialDailyReward::finish() {
    dropAll();
    overlay().BackgroundFade->object().setActive(false);
    handOff();
    hideHint();
    GameData& hub = *GameData::Instance();
    TrophiesManager::SetTrophyProgressToCompleted(hub.getTrophies()->FinishTutorial);
    hub.completeTutorial();
    // Follows the trophy and the completion, so that the save is made with both already set.
    hub.savePlayerData();
    // Raised after the save has been called for, so listeners see a tutorial that is already
    // marked as complete.
    tutorialEventFinish();
    // The scene need not contain a checker; if one is found, it is switched on now that the
    // tutorial is over.
    if (const Ref<CheckInternetConnection> checker = findAny<CheckInternetConnection>()) checker->setEnabled(true);
}

// Only the pointer is kept during the wait, so the step has to outlive it. The steps passed in are
// members of this object.
Routine TutorialDailyReward::delayedTutorialStep(TutorialStep* step, float delay) {
    co_await seconds(delay);
    step->Execute();
}

Routine TutorialDailyReward::DelayedScrollToFreechest() {
    // Lets the store's layout settle in the frame of the tap, so the tile's position is known
    // before scrolling to it.
    co_await endOfFrame();
    // Without a row or a tile nothing is scrolled, and the step continues with the hand alone.
    if (ScrollHandler && FreeChestsTile) ScrollHandler->ScrollHorizontally(FreeChestsTile);
}

// Does nothing if the handler or its scroll view is absent, so the steps can call it
// unconditionally.
void TutorialDailyReward::setStoreScrollEnabled(bool on) const {
    if (!ScrollHandler) return;
    if (const Ref<ScrollView> scroll = ScrollHandler->find<ScrollView>()) scroll->setEnabled(on);
}

void TutorialDailyReward::SendEventTutorialRewardChest() {
    AnalyticsManager::SendEvent("tutorial_openRewardChest");
    AnalyticsManager::UpdateUserProperties();
}

// The end of the tutorial is reported to attribution as well, while the chest goes to analytics
// only.
void TutorialDailyReward::SendEventTutorialFinish() {
    AnalyticsManager::SendEvent("tutorial_finish");
    AnalyticsManager::UpdateUserProperties();
    AttributionIntegration::TrackEvent("af_tutorial_completion");
}

}  // namespace corvane
