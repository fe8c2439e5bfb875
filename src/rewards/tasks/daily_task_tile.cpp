/*
 * Shows the task in one slot, daily or calendar, and handles its button, which claims the reward,
 * rerolls for gems or rerolls for a video. Refresh is the centre: it reads the slot from GameData,
 * draws a new task when the held one is over, paints the running state and then lets the claimable
 * or finished state paint over it. The hub's change event, the setter for the mode and a granted
 * reward lead back to it. One coroutine at a time is kept in `timer` for the countdown, and both
 * countdowns run towards endTime, which showRunning sets.
 */
#include "rewards/tasks/daily_task_tile.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_records.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophy.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shop/ads/rewarded_video.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

/// A countdown in days while at least this many are left.
constexpr std::int64_t kDaysShownFrom = 3;
constexpr float kShortestWait = 1;

// Whole units needed to cover the seconds, for values of zero or more: 150 seconds are 3 minutes,
// and exactly 120 are 2.
std::int64_t roundedUp(std::int64_t seconds, std::int64_t unit) { return (seconds + unit - 1) / unit; }

}  // namespace

void DailyTaskTile::describe(Type<DailyTaskTile>& type) {
    DESCRIBE_FIELDS(type, ribbonImage, ribbonText, ribbonColors, bgImage, bgStatColors, shinyImages, shinyMaterial,
                    desc, progress, progressText, goProgress, rewardImage, rewardAmount, taskProgressPanel,
                    taskRewardPanel, taskFinishPanel, timeGo, time, endTimeTimeText, goButton, progressButtonText,
                    greenButton, blueButton, goPrice, goGems, GemsText, goVideo, higlight);
    DESCRIBE_METHODS(type, ButtonPress);
}

void DailyTaskTile::onEnable() {
    subscribe();
    Refresh();
}

void DailyTaskTile::onDisable() { unsubscribe(); }

void DailyTaskTile::subscribe() {
    // Dropping the old subscription first makes this callable at any time without being notified
    // twice.
    unsubscribe();
    GameData& hub = *GameData::Instance();
    (isCalendar ? hub.CalendarDailyTaskChanged : hub.DailyTaskChanged).add(this, &DailyTaskTile::Refresh);
    listening = isCalendar ? Listening::Calendar : Listening::Daily;
}

// Goes by the recorded `listening` and not by isCalendar, because SetIsCalendar has already
// changed the flag when the old event has to be left.
void DailyTaskTile::unsubscribe() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub || listening == Listening::None) return;
    (listening == Listening::Calendar ? hub->CalendarDailyTaskChanged : hub->DailyTaskChanged)
        .remove(this, &DailyTaskTile::Refresh);
    listening = Listening::None;
}

void DailyTaskTile::SetIsCalendar(bool inIsCalendar) {
    isCalendar = inIsCalendar;
    // A tile that is not listening yet is left alone, as onEnable will subscribe it with the new
    // mode.
    if (listening != Listening::None) subscribe();
    Refresh();
}

void DailyTaskTile::SetTaskSize(bool inIsBigTask) {
    isBigTask = inIsBigTask;
    // The ribbon needs two colours, the small task's first; `at` throws if the list is shorter.
    ribbonImage->setColor(ribbonColors.at(isBigTask ? 1 : 0));
    ribbonText->setText(Localizer::text(isBigTask ? "WEEKLY_TASK" : "DAILY_TASK"));
}

// Needs dailyTask to be set. A task past its time is kept while its reward is waiting to be
// claimed, and one whose trophy is not in the catalogue is always replaced.
bool DailyTaskTile::needsNewTask() const {
    const AssetRef<Trophy> held = dailyTask->GetTrophy();
    return !held || (!GameData::Instance()->DailyTaskIsActive(dailyTask->id, isCalendar) && !held->IsReadyToClaim());
}

std::shared_ptr<DailyTask> DailyTaskTile::drawTask() const {
    DailyTasks& tasks = *GameData::Instance()->dailyTasksDatabase;
    return isCalendar ? tasks.DrawCalendarTask(slot) : tasks.DrawTask(slot, isBigTask);
}

void DailyTaskTile::Refresh() {
    GameData& hub = *GameData::Instance();
    goButton->setActive(true);
    goButton->setName(formatText("DailyTaskClaim_{0}", slot));
    higlight->setActive(false);

    dailyTask = isCalendar ? hub.GetCalendarTask(slot) : hub.GetDailyTask(slot, isBigTask);
    // A saved task that the lists lack may still come with remote configuration.
    const bool mayArrive = !isCalendar && !dailyTask && !hub.GetDailyTaskID(slot, false).empty() &&
                           !hub.dailyTasksDatabase->knowsAllTasks();
    // The null test must come first because needsNewTask reads the task. When a saved task may
    // still arrive, nothing is drawn, since a draw would take the slot away from it; the tile
    // shows its empty state until then.
    if (!dailyTask || needsNewTask()) dailyTask = mayArrive ? nullptr : drawTask();
    if (!dailyTask) return showEmpty();

    // The task decides the size from here on. This comes before the reroll cost, which depends on
    // it, and the claim later passes the same flag.
    SetTaskSize(dailyTask->bIsBig);
    trophy = dailyTask->GetTrophy();
    if (!trophy || !dailyTask->rewardType) return object().setActive(false);

    // Removes the shine left over from an earlier claimable state.
    for (const Ref<Image>& image : shinyImages) image->material = {};
    const DailyTasks& tasks = *hub.dailyTasksDatabase;
    rerollCost = isCalendar ? (isBigTask ? tasks.calendarRerollBigCost : tasks.calendarRerollSmallCost)
                            : (isBigTask ? tasks.rerollBigCost : tasks.rerollSmallCost);
    GemsText->setText(std::to_string(rerollCost));
    showReward();
    // The running state is the base that resets panels, colours and the timer; the claimable and
    // finished states change only what differs, so it has to be painted first.
    showRunning();

    if (trophy->IsReadyToClaim()) return showClaimable();
    if (trophy->IsFinished()) return showFinished();
    // With no other task to hand out, a running calendar task cannot be rerolled, so the button
    // and the countdown are hidden and no timer starts.
    if (isCalendar && !tasks.CanDrawCalendarTask(slot)) {
        goButton->setActive(false);
        timeGo->setActive(false);
        return;
    }
    timer = start(timeLeft());
}

void DailyTaskTile::showReward() {
    const int target = trophy->TargetValueProgress;
    const int done = GameData::Instance()->GetTrophyProgress(*trophy);
    desc->setText(formatText(Localizer::text(trophy->DescriptionId), target));
    // The target is tested to avoid a division by zero, and the cast keeps the fraction: 2 of 5
    // fills 0.4.
    progress->setFillAmount(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0);
    progressText->setText(formatText("{0}/{1}", done, target));
    // A task done in a single step has no use for a progress bar.
    goProgress->setActive(target > 1);

    const DailyRewardType& kind = *dailyTask->rewardType;
    rewardImage->sprite = kind.GetIcon(dailyTask->reward);
    // A kind whose colour is fully transparent sets no tint of its own, so the icon is drawn in
    // white, which leaves its colours as they are.
    rewardImage->setColor(kind.GetColor().a != 0 ? kind.GetColor() : Color::white());
    // An amount of 0 marks a reward that is unlocked rather than counted.
    rewardAmount->setText(dailyTask->amount == 0 ? Localizer::text("BUTTON_UNLOCK")
                                                 : formatText("x{0}", dailyTask->amount));
}

void DailyTaskTile::showRunning() {
    bgImage->setColor(bgStatColors.at(0));
    goPrice->setActive(true);
    taskProgressPanel->setActive(true);
    taskRewardPanel->setActive(true);
    taskFinishPanel->setActive(false);
    progressButtonText->setText(Localizer::text("REROLL_TASK"));
    greenButton->setActive(false);
    blueButton->setActive(true);
    endTime = GameData::Instance()->GetTaskStartTime(dailyTask->id, isCalendar) + dailyTask->time;
    // The previous countdown must end before another is started, or both would write to the tile.
    stopTimer();
    timeGo->setActive(true);
    SetButtonCost();
}

void DailyTaskTile::showClaimable() {
    for (const Ref<Image>& image : shinyImages) image->material = shinyMaterial;
    bgImage->setColor(bgStatColors.at(1));
    timeGo->setActive(false);
    progressButtonText->setText(Localizer::text("CLAIM_REWARD"));
    goPrice->setActive(false);
    greenButton->setActive(true);
    blueButton->setActive(false);
    higlight->setActive(true);
}

void DailyTaskTile::showFinished() {
    endTimeTimeText->object().setActive(true);
    // Started before showEmpty on purpose: for a calendar with nothing left to draw, showEmpty
    // stops this timer again and hides its text.
    timer = start(timeToRefresh());
    showEmpty();
}

void DailyTaskTile::showEmpty() {
    taskProgressPanel->setActive(false);
    taskRewardPanel->setActive(false);
    taskFinishPanel->setActive(true);
    progressButtonText->setText(Localizer::text("REROLL_TASK"));
    bgImage->setColor(bgStatColors.at(1));
    timeGo->setActive(false);
    // A calendar with nothing left to hand out closes the tile.
    if (isCalendar && !GameData::Instance()->dailyTasksDatabase->CanDrawCalendarTask(slot)) {
        stopTimer();
        endTimeTimeText->object().setActive(false);
        goButton->setActive(false);
    }
}

// Offers a video in place of gems when one is ready and the mode allows it. The choice is
// remembered only in which of the two objects is active, and ButtonPress reads it from there.
void DailyTaskTile::SetButtonCost() {
    const DailyTasks& tasks = *GameData::Instance()->dailyTasksDatabase;
    const bool byVideo =
        isRewardedVideoReady() && (isCalendar ? tasks.calendarAllowRewardedVideo : tasks.allowRewardedVideo);
    goVideo->setActive(byVideo);
    goGems->setActive(!byVideo);
}

std::int64_t DailyTaskTile::secondsLeft() const { return endTime - Utils::getPlayerTimestamp(); }

// Rewrites the text only when it may change, sleeping through the remainder below the shown unit.
// It ends after hiding the countdown and draws no new task itself.
Routine DailyTaskTile::timeLeft() {
    while (true) {
        const std::int64_t left = secondsLeft();
        // Zero still counts as time left, in line with DailyTask::hasTimeLeft, so "0S" is shown
        // for the last second.
        if (left < 0) {
            timeGo->setActive(false);
            co_return;
        }
        std::int64_t wait = 1;
        if (left >= kDaysShownFrom * kSecondsPerDay) {
            time->setText(formatText("{0}D", roundedUp(left, kSecondsPerDay)));
            wait = left % kSecondsPerDay / kSecondsPerHour * kSecondsPerHour;
        } else if (left >= kSecondsPerHour) {
            time->setText(formatText("{0}H", roundedUp(left, kSecondsPerHour)));
            // With 5 hours, 20 minutes and 30 seconds left the text is "6H" and the wait 20
            // minutes. The remaining seconds are then stepped through one by one, so the change to
            // "5H" is not missed.
            wait = left % kSecondsPerHour / kSecondsPerMinute * kSecondsPerMinute;
        } else if (left >= kSecondsPerMinute) {
            time->setText(formatText("{0}M", roundedUp(left, kSecondsPerMinute)));
            wait = left % kSecondsPerMinute;
        } else {
            time->setText(formatText("{0}S", left));
        }
        // A part that is zero would otherwise redraw the same text every frame.
        co_await seconds(std::max(static_cast<float>(wait), kShortestWait));
    }
}

Routine DailyTaskTile::timeToRefresh() {
    const std::string prefix = Localizer::text("REFRESH_NOW") + ":\n";
    while (true) {
        const std::int64_t left = secondsLeft();
        if (left < 0) {
            endTimeTimeText->object().setActive(false);
            co_return;
        }
        const std::int64_t minutes = left % kSecondsPerHour / kSecondsPerMinute;
        std::string text = prefix;
        // Hours are not split into days. 3725 seconds give "1H 02M 05S", and 90120 give "25H 02M"
        // without seconds, as these are left out from one day upwards.
        if (left >= kSecondsPerHour) text += formatText("{0}H ", left / kSecondsPerHour);
        if (left >= kSecondsPerMinute) text += formatText("{0:D2}M ", minutes);
        if (left < kSecondsPerDay) text += formatText("{0:D2}S", left % kSecondsPerMinute);
        endTimeTimeText->setText(text);
        if (left < kSecondsPerDay || minutes == 0) {
            co_await WaitUtils::General::WaitFor1000Ms;
        } else {
            co_await seconds(static_cast<float>(minutes));
        }
    }
}

void DailyTaskTile::ButtonPress() {
    if (trophy && trophy->IsReadyToClaim()) return claim();
    if (!goVideo->isActiveSelf()) return rerollForGems();
    // The video may have gone since the button was painted; the button is then repainted and this
    // press costs nothing.
    if (!isRewardedVideoReady()) return SetButtonCost();
    AdvertisementManager::Instance()->ShowRewardedVideoWithEvents(
        {this, &DailyTaskTile::OnRewardedVideoEnded}, "dailyTaskReset", isCalendar ? "calendarDailyTask" : "dailyTask");
}

void DailyTaskTile::claim() {
    // A copy of the pointer, because RewardGiven refreshes the tile during Collect and may replace
    // dailyTask while the old task's fields are still in use.
    const std::shared_ptr<DailyTask> task = dailyTask;
    // Every kind grants within the call, before any screen of its own can be left, so that the claim goes into the
    // save that holds the goods; a kind that cannot grant leaves the task to be claimed.
    task->rewardType->OnCollected.add(this, &DailyTaskTile::RewardGiven);
    task->rewardType->Collect(task->reward, task->amount, 1, rewardPanel);
}

// Books the claim under the slot, and for daily tasks the size, that the tile showed, and only
// then refreshes, since the refresh may put another task there.
void DailyTaskTile::RewardGiven() {
    GameData& hub = *GameData::Instance();
    if (isCalendar) {
        hub.CollectCalendarTaskReward(slot);
    } else {
        hub.CollectDailyTaskReward(slot, isBigTask);
    }
    Refresh();
}

void DailyTaskTile::rerollForGems() {
    GameData& hub = *GameData::Instance();
    // Passes on the number of gems missing: a cost of 50 with 30 in hand asks for 20. Nothing is
    // spent or drawn in that case.
    if (hub.getGems() < rerollCost) return hub.notEnoughGemsForPurchase(rerollCost - hub.getGems());
    // Sent before the draw, so that the event carries the id of the task being given up.
    sendResetEvent();
    hub.spendGems(rerollCost);
    drawTask();
}

void DailyTaskTile::OnRewardedVideoEnded(bool success) {
    if (success) {
        sendResetEvent();
        drawTask();
    }
    // Runs after a failed video too, because the one just used may have been the last one ready.
    SetButtonCost();
}

void DailyTaskTile::sendResetEvent() const {
    AnalyticsManager::SendEvent(isCalendar ? "dailyLogin_calendarDailyTaskReset" : "dailyLogin_dailyTaskReset",
                                AnalyticsEventBuilder().AddParam("taskID", dailyTask ? dailyTask->id : ""));
}

}  // namespace corvane
