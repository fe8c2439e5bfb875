/*
 * Opens the daily popup on the tab that most needs attention and gives way to the shop. Enabling
 * it takes over the Android back button, listens for the shop, and lets chooseTab() prepare the
 * event tab before TabPress() switches to the chosen one. The badge checks decide what is waiting,
 * so popup and badges agree on what can be claimed. Disabling it undoes the listening and clears
 * the back button action.
 */
#include "rewards/daily/daily_login_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_login_notifications.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_task_calendar.h"
#include "rewards/tasks/daily_tasks.h"
#include "shell/localization/localizer.h"
#include "shop/screen/shop_panel_handler.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// A calendar without a caption name of its own gets the general one for its kind.
std::string captionOf(const std::string& tabLockitName, std::string_view fallback) {
    return Localizer::text(tabLockitName.empty() ? fallback : std::string_view(tabLockitName));
}

}  // namespace

void DailyLoginPopup::describe(Type<DailyLoginPopup>& type) {
    DESCRIBE_FIELDS(type, currentSelectedTab, tabs, shop, calendarRewardsOB, calendarTasksOB, CustomPanelName,
                    customPanelNotifications);
    DESCRIBE_METHODS(type, TabPress, CloseClicked);
}

void DailyLoginPopup::onEnable() {
    // Covers a shop that is already open, where no tab is chosen. A shop that opens later closes
    // the popup through StoreShown().
    if (shop && shop->object().isActive()) return object().setActive(false);
    GameData::Instance()->setAndroidBackButtonAction({this, &DailyLoginPopup::CloseClicked});
    if (shop) shop->StoreShown.add(this, &DailyLoginPopup::StoreShown);
    TabPress(chooseTab());
}

void DailyLoginPopup::onDisable() {
    if (shop) shop->StoreShown.remove(this, &DailyLoginPopup::StoreShown);
    // The hub can be gone by the time the popup is disabled, so it is checked here, unlike in
    // onEnable().
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction(nullptr);
}

// Besides choosing, this sets up the event tab's caption, badges and content, so it has effects
// even if its result is dropped. A reward calendar wins over a task calendar when both are
// current. An active daily reward or a full daily chest gives tab 0, else a waiting event gives 2,
// else the result is 1.
int DailyLoginPopup::chooseTab() {
    using Badge = DailyLoginNotifications;
    const GameData& hub = *GameData::Instance();
    const bool isPending = Badge::HaveToOpenDailyChest() || Badge::HaveActiveDailyReward();
    const std::shared_ptr<DailyRewardCalendar> rewardCalendar = hub.dailyRewardsDatabase->GetCurrentCalendar();
    const std::shared_ptr<DailyTaskCalendar> taskCalendar = hub.dailyTasksDatabase->GetCurrentCalendar();
    // A task calendar whose chest has been opened has nothing more to give.
    const bool hasTaskEvent = taskCalendar && hub.GetDailyTaskChestCount(true) != -1;

    bool isEventWaiting = false;
    std::string caption;
    if (rewardCalendar) {
        caption = captionOf(rewardCalendar->tabLockitName, "DAILY_EVENT_REWARDS");
        isEventWaiting = Badge::HaveActiveCalendarDailyReward() || Badge::HaveToOpenCalendarDailyChest();
    } else if (hasTaskEvent) {
        caption = captionOf(taskCalendar->tabLockitName, "DAILY_EVENT_TASKS");
        int readyTasks = 0;
        Badge::HaveCalendarTaskToCollect(readyTasks);
        isEventWaiting = readyTasks > 0 || Badge::HaveToOpenCalendarChest();
    }

    const bool hasEvent = rewardCalendar || hasTaskEvent;
    if (hasEvent) {
        for (const Ref<Text>& text : CustomPanelName) text->setText(caption);
        // Set before the tab is switched on, so that a badge enabled with it listens to its calendar's events.
        for (const Ref<DailyLoginNotifications>& badge : customPanelNotifications) {
            badge->checkCalendarDailyRewardsNotifications = static_cast<bool>(rewardCalendar);
            // Inside this branch a missing reward calendar means that there is a task event, so
            // exactly one of the two flags is set.
            badge->checkCalendarDailyTasksNotifications = !rewardCalendar;
            badge->RefreshNotifications();
        }
        calendarRewardsOB->setActive(static_cast<bool>(rewardCalendar));
        calendarTasksOB->setActive(!rewardCalendar);
    }
    tabs.at(kEventTab).SetEnableTab(hasEvent);
    if (isPending) return kRewardsTab;
    return isEventWaiting ? kEventTab : kTasksTab;
}

void DailyLoginPopup::TabPress(int tab) {
    const Ref<GameData> hub = GameData::Instance();
    const bool hasEvent =
        hub->dailyRewardsDatabase->GetCurrentCalendar() || hub->dailyTasksDatabase->GetCurrentCalendar();
    // The calendar may have ended since the tab was enabled. Choosing again can't loop without a
    // calendar, because chooseTab() returns the event tab only when one is current.
    if (tab == kEventTab && !hasEvent) return TabPress(chooseTab());

    // The old tab goes off before the new one comes on. In the other order, pressing the tab that
    // is already open would leave it hidden.
    tabs.at(currentSelectedTab).SetActive(false);
    currentSelectedTab = tab;
    tabs.at(currentSelectedTab).SetActive(true);
}

void DailyLoginPopup::CloseClicked() { object().setActive(false); }

void DailyLoginPopup::StoreShown() { object().setActive(false); }

}  // namespace corvane
