/*
 * Leads the player through claiming a trophy and its reward panels as a chain of steps, each of
 * which names the control whose tap runs the next. StartTutorial arms the trophy if needed and
 * enters the chain at its start, or at the closing tap when the trophy is already claimed. Steps
 * put hints and hands on timers, so most of them first stop the routines of the step before. The
 * chain finishes in end, which saves the completion flag; DeactivateTutorial breaks it off without
 * that. Both ways out take down the overlay and the empty back key handler that onCreate installs.
 */
#include "campaign/tutorials/tutorial_trophy_room.h"

#include "campaign/tutorials/tutorial_manager.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophy.h"
#include "rewards/trophy_room/trophy_room_panel_handler.h"
#include "rewards/trophy_room/trophy_tile_handler.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

void TutorialTrophyRoom::describe(Type<TutorialTrophyRoom>& type) {
    DESCRIBE_FIELDS(type, Fade, TapToOpen, Continue, CardsContinue, mask);
}

void TutorialTrophyRoom::onCreate() {
    // An empty handler, so the back key does nothing while the tutorial runs. The steps are made
    // here too, as Execute needs their actions to be set.
    AndroidBackButtonManager::Instance()->SetAndroidBackButton([] {});
    makeSteps();
}

void TutorialTrophyRoom::StartTutorial(TrophyRoomPanelHandler& trophyHandler) {
    darken();
    const AssetRef<Trophy>& trophy = GameData::Instance()->getTrophies()->FinishTutorial;
    // A reference into the game data, so the writes below change the saved state itself.
    SavedTrophyData& saved = GameData::Instance()->GetTrophiesData()[trophy->Id];
    // A claim that a visit broke off is kept: arming the trophy again would pay it twice.
    const bool isClaimed = trophy->IsFinished();
    // A trophy not yet ready gets ReadyToClaim and a progress of 1, then its tile and the trophy
    // count are brought up to date. One that is already waiting with a progress of 0 or more is
    // left as it is.
    if (!isClaimed && (!saved.ReadyToClaim || saved.Progress < 0)) {
        saved.ReadyToClaim = true;
        saved.Progress = 1;
        FirstTrophy->find<TrophyTileHandler>()->Refresh();
        GameData::Instance()->InitTrophiesAmount();
    }
    const Ref<ScrollView> scroll = trophyHandler.trophyScroll();
    // The list must not scroll while the hand points at a tile in it. OnTutorialEnd keeps the
    // scroll view and enables it again when end runs.
    scroll->setEnabled(false);
    OnTutorialEnd = {scroll, [scroll] { scroll->setEnabled(true); }};
    (isClaimed ? step5_clickAnywhere : step0_clickAnywhere).Execute();
}

// Only stores the actions; nothing runs until Execute. The usual way is 0, 1, 2, 3, 4, 5, 6. Step
// 2 may jump to 4, and a visit with a claimed trophy enters at 5.
void TutorialTrophyRoom::makeSteps() {
    step0_clickAnywhere.AddOnExecuteAction(
        {this, [this] {
             endOn(overlay().BackgroundFade->object(), {this, [this] { step1_clickClaim.Execute(); }});
             sendEvent("start");
             handOn();
             // The hand aims at the hint box, which gets its place only at the end of this step,
             // hence the wait for the frame. An offset of {0.5, 0} is half the box's width, so on
             // a box 400 wide the hand stands 200 right of its centre.
             handToAfterTheFrame(overlay().TutorialHint->find<UiRect>(), kRightEdge);
             showHint("TROPHY_TUTORIAL_1");
             // Fade gives only its rectangle here, as a reference for the position. It is
             // activated in step 5.
             overlay().SetTutorialHintRelativePosition(rectOf(*Fade), kHintUnderFade);
         }});
    step1_clickClaim.AddOnExecuteAction({this, [this] {
                                             stopRoutines();
                                             endOn(*ClaimReward, {this, [this] { step2_ClickedClaimed.Execute(); }});
                                             // The whole tile is lifted, not just its claim
                                             // button. Step 2 takes down this same object, so the
                                             // two must match.
                                             lift(*FirstTrophy);
                                             // Only the text changes; the box stays where step 0
                                             // placed it.
                                             overlay().SetHintText(Localizer::text("TROPHY_TUTORIAL_2"));
                                             handOn();
                                             handToAfterTheFrame(ClaimReward->find<UiRect>(), kRightEdge);
                                             buttonOf(*ClaimReward).setInteractable(true);
                                         }});
    step2_ClickedClaimed.AddOnExecuteAction({this, [this] {
                                                 stopRoutines();
                                                 // Comes before the branch, so the tile is back in
                                                 // the menu on both ways on.
                                                 overlay().RemoveUIElementFromHightlight(*FirstTrophy);
                                                 const GameData& hub = *GameData::Instance();
                                                 // Without an unlocked bronze tier the steps for
                                                 // TapToOpen and Continue are skipped. Step 4 sets
                                                 // the fade and the hand itself, so it can follow
                                                 // directly.
                                                 if (!hub.GetRewardUnlockedByTrophies(hub.getTrophies()->BronzeTier))
                                                     return step_4_CardsContinue.Execute();
                                                 endOn(*TapToOpen, {this, [this] { step3_Continue.Execute(); }});
                                                 overlay().FadeBackgroundOut();
                                                 hideHint();
                                                 handOff();
                                                 liftButtonOf(*TapToOpen);
                                             }});
    step3_Continue.AddOnExecuteAction({this, [this] {
                                           endOn(*Continue, {this, [this] { step_4_CardsContinue.Execute(); }});
                                           overlay().FadeBackgroundOut();
                                           handOff();
                                           start(delayedHand(Continue, kContinueHandDelay));
                                           // The hint is due after 5 seconds and the hand after 6,
                                           // so the text comes first. delayedHint calls dropAll
                                           // before its first wait, which is why the button is
                                           // lifted only after it has been started.
                                           start(delayedHint(kContinueHintDelay, "TROPHY_TUTORIAL_3"));
                                           liftButtonOf(*Continue);
                                       }});
    step_4_CardsContinue.AddOnExecuteAction({this, [this] {
                                                 // Step 3's timers may still be pending. After a tap
                                                 // on Continue at 4 seconds, its hand would otherwise
                                                 // appear 2 seconds later and point at the old
                                                 // button.
                                                 stopRoutines();
                                                 swallowBackKey();
                                                 endOn(*CardsContinue,
                                                       {this, [this] { step5_clickAnywhere.Execute(); }});
                                                 overlay().FadeBackgroundOut();
                                                 handOff();
                                                 // The same order as in step 3, with the hand a
                                                 // second after the hint, and the lift after both are
                                                 // started.
                                                 start(delayedHand(CardsContinue, kCardsHandDelay));
                                                 start(delayedHint(kCardsHintDelay, "TROPHY_TUTORIAL_4"));
                                                 liftButtonOf(*CardsContinue);
                                             }});
    // Can be the first step of a visit, so it sets up the hand, the fade and the hint itself and
    // relies on no earlier step.
    step5_clickAnywhere.AddOnExecuteAction({this, [this] {
                                                stopRoutines();
                                                swallowBackKey();
                                                endOn(*Fade, {this, [this] { step6_tutorialEnd.Execute(); }});
                                                handOn();
                                                overlay().FadeBackgroundIn();
                                                showHint("TROPHY_TUTORIAL_5");
                                                overlay().SetTutorialHintRelativePosition(rectOf(*Fade),
                                                                                          kHintUnderFade);
                                                handToAfterTheFrame(overlay().TutorialHint->find<UiRect>(), kRightEdge);
                                                // The whole screen takes the closing tap, above the fade.
                                                Fade->setActive(true);
                                                lift(*Fade);
                                            }});
    step6_tutorialEnd.AddOnExecuteAction({this, &TutorialTrophyRoom::end});
}

void TutorialTrophyRoom::end() {
    // Must come before the two routines started below, or it would stop them as well.
    stopRoutines();
    dropAll();
    overlay().FadeBackgroundOut();
    handOff();
    hideHint();
    Fade->setActive(false);
    // The fade-out takes 2 seconds, but its object goes after 1. With the cubic ease, 0.7 has by
    // then dropped to 0.7 * 0.125, about 0.09, so little is seen of the cut, and the menu is free
    // sooner.
    start(delayedFadeOutActive(&overlay().BackgroundFade->object(), kFadeHideDelay));
    // Set before the save, so that the save contains it. No other way out of this tutorial sets
    // it.
    GameData::Instance()->tutorialTrophyRoomCompleted() = true;
    GameData::Instance()->savePlayerData();
    start(refreshMask(false));
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    sendEvent("end");
    OnTutorialEnd();
}

void TutorialTrophyRoom::DeactivateTutorial() {
    stopRoutines();
    dropAll();
    // Hidden at once, without a fade-out, as this object itself is switched off at the end of the
    // frame.
    overlay().BackgroundFade->object().setActive(false);
    handOff();
    hideHint();
    Fade->setActive(false);
    start(delayedFadeOutActive(&overlay().BackgroundFade->object(), kFadeHideDelay));
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
    start(refreshMask(true));
}

void TutorialTrophyRoom::liftButtonOf(const SceneObject& control) { lift(buttonOf(control).object()); }

void TutorialTrophyRoom::swallowBackKey() const {
    AndroidBackButtonManager& back = *AndroidBackButtonManager::Instance();
    // Whatever handler stands at this point is cleared first, then the empty one is put in its
    // place.
    back.ClearAndroidBackButton();
    back.SetAndroidBackButton([] {});
}

// "start" is sent by step 0 and "end" by end. A visit that enters at step 5 therefore sends only
// "end", and one that is broken off in between only "start".
void TutorialTrophyRoom::sendEvent(std::string_view action) {
    AnalyticsEventBuilder payload;
    payload.AddParam("action", action);
    AnalyticsManager::SendEvent("trophyTutorial", payload);
}

// The text key is taken by value because it is read after the waits, when the caller's argument is
// gone.
Routine TutorialTrophyRoom::delayedHint(float delay, std::string hint) {
    dropAll();
    co_await endOfFrame();
    co_await seconds(delay);
    SceneObject& box = overlay().TutorialHint->object();
    box.setActive(true);
    lift(box);
    // FadeIn begins by setting the alpha to 0, and the text and place are set right after it is
    // started, so the box comes up with its new contents.
    start(TutorialManager::FadeIn(box.find<CanvasGroup>(), kHintFadeSeconds));
    overlay().SetHintText(Localizer::text(hint));
    overlay().SetTutorialHintRelativePosition(rectOf(*CardsContinue), kHintBesideCards);
}

Routine TutorialTrophyRoom::delayedHand(Ref<SceneObject> target, float delay) {
    // The target's rectangle is read after the delay, so the hand goes to where the control is by
    // then.
    co_await seconds(delay);
    handOn();
    overlay().SetTutorialHand(rectOf(*target), kRightEdge);
}

Routine TutorialTrophyRoom::delayedFadeOutActive(Ref<SceneObject> fade, float delay) {
    co_await seconds(delay);
    // The object may have been destroyed during the wait.
    if (fade) fade->setActive(false);
}

// The mask is off until the frame ends and then comes on afresh, after the lifted controls have
// been dropped. This object is deactivated last, once the mask is enabled again.
Routine TutorialTrophyRoom::refreshMask(bool withDeactivateTutorial) {
    mask->setEnabled(false);
    co_await endOfFrame();
    mask->setEnabled(true);
    if (withDeactivateTutorial) object().setActive(false);
}

}  // namespace corvane
