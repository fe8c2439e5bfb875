#include "rewards/daily/daily_login_popup.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_task_calendar.h"
#include "rewards/tasks/daily_tasks.h"
#include "shell/localization/localizer.h"
#include "shop/screen/shop_panel_handler.h"
#include "state/game_data.h"

namespace corvane {
namespace {

std::string captionOf(const std::string& tabLockitName, std::string_view fallback) {
    return Localizer::text(tabLockitName.empty() ? fallback : std::string_view(tabLockitName));
}

}  // namespace

void DailyLoginPopup::describe(Type<DailyLoginPopup>& type) {
    DESCRIBE_FIELDS(type, currentSelectedTab, tabs, shop, calendarRewardsOB, calendarTasksOB, CustomPanelName);
    DESCRIBE_METHODS(type, TabPress, CloseClicked);
}

void DailyLoginPopup::onEnable() {
    if (shop && shop->object().isActive()) return object().setActive(false);
    GameData::Instance()->setAndroidBackButtonAction({this, &DailyLoginPopup::CloseClicked});
    if (shop) shop->StoreShown.add(this, &DailyLoginPopup::StoreShown);
    TabPress(chooseTab());
}

void DailyLoginPopup::onDisable() {
    if (shop) shop->StoreShown.remove(this, &DailyLoginPopup::StoreShown);
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction(nullptr);
}

int DailyLoginPopup::chooseTab() {
    const GameData& hub = *GameData::Instance();
    const DailyRewards& rewards = *hub.dailyRewardsDatabase;
    const bool isPending = rewards.canOpenStreakChest() || rewards.canClaimToday();
    const std::shared_ptr<DailyRewardCalendar> rewardCalendar = rewards.GetCurrentCalendar();
    const std::shared_ptr<DailyTaskCalendar> taskCalendar = hub.dailyTasksDatabase->GetCurrentCalendar();
    const bool hasTaskEvent = taskCalendar && hub.GetDailyTaskChestCount(true) != -1;

    const TabHelper& eventTab = tabs.at(kEventTab);
    eventTab.SetEnableTab(rewardCalendar || hasTaskEvent);
    int chosen = isPending ? kRewardsTab : kTasksTab;
    std::string caption;
    if (rewardCalendar) {
        caption = captionOf(rewardCalendar->tabLockitName, "DAILY_EVENT_REWARDS");
        if (!isPending && (rewards.canClaimCalendarDay() || rewards.canOpenCalendarChest())) chosen = kEventTab;
    } else if (hasTaskEvent) {
        caption = captionOf(taskCalendar->tabLockitName, "DAILY_EVENT_TASKS");
        // TODO(rewards): open the event tab when a calendar task is ready to claim or its chest can be opened, and
        // refresh the event tab's badges.
        const bool isChestReady = hub.GetDailyTaskChestCount(true) >= taskCalendar->chestReward.collectTimes;
        if (!isPending && isChestReady) chosen = kEventTab;
    }
    if (rewardCalendar || hasTaskEvent) {
        for (const Ref<Text>& text : CustomPanelName) text->setText(caption);
        calendarRewardsOB->setActive(static_cast<bool>(rewardCalendar));
        calendarTasksOB->setActive(!rewardCalendar);
    }
    return chosen;
}

void DailyLoginPopup::TabPress(int tab) {
    const Ref<GameData> hub = GameData::Instance();
    const bool hasEvent =
        hub->dailyRewardsDatabase->GetCurrentCalendar() || hub->dailyTasksDatabase->GetCurrentCalendar();
    if (tab == kEventTab && !hasEvent) return TabPress(chooseTab());

    tabs.at(currentSelectedTab).SetActive(false);
    currentSelectedTab = tab;
    tabs.at(currentSelectedTab).SetActive(true);
}

void DailyLoginPopup::CloseClicked() { object().setActive(false); }

void DailyLoginPopup::StoreShown() { object().setActive(false); }

}  // namespace corvane
