#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class ConstantRotation;
class Text;
class Trophy;

/// The badge that counts what waits to be claimed among daily rewards and tasks and the calendars' rewards and tasks.
/// Each copy counts the groups that its flags choose. One copy also brings the developer commands that move these
/// features in time or set their counters.
class DailyLoginNotifications : public Component {
public:
    static void describe(Type<DailyLoginNotifications>& type);

    void RefreshNotifications();

    // What the daily login popup also asks, to choose its first tab.

    static bool HaveActiveDailyReward();
    static bool HaveToOpenDailyChest();
    static void HaveDailyTaskToCollect(int& count);
    static bool HaveToOpenTaskChest();
    static bool HaveToOpenCalendarDailyChest();
    static bool HaveActiveCalendarDailyReward();
    static void HaveCalendarTaskToCollect(int& count);
    static bool HaveToOpenCalendarChest();

    void RegisterConsoleCommands();

    bool checkDailyRewardsNotifications = false;
    bool checkDailyTasksNotifications = false;
    bool checkCalendarDailyRewardsNotifications = false;
    bool checkCalendarDailyTasksNotifications = false;

private:
    /// The groups that a badge listens to.
    struct Groups {
        bool dailyRewards = false, dailyTasks = false, calendarRewards = false, calendarTasks = false;
    };

    void onEnable() override;
    void onDisable() override;

    /// The groups that the flags choose now.
    Groups flaggedGroups() const {
        return {checkDailyRewardsNotifications, checkDailyTasksNotifications, checkCalendarDailyRewardsNotifications,
                checkCalendarDailyTasksNotifications};
    }
    void listen(const Groups& groups, bool isOn);
    void onTrophyCompleted(const AssetRef<Trophy>& /*trophy*/) { RefreshNotifications(); }

    // The developer commands.
    static void dailyDay(const std::string& argument);
    static void dailyDayBack(const std::string& argument);
    static void dailyTimes(const std::string& argument);
    static void dailyChest(const std::string& argument);
    static void dailyChestTimes(const std::string& argument);
    static void taskEnd(const std::string& argument);
    static void taskMissed(const std::string& argument);
    static void taskChest(const std::string& argument);
    static void taskChestTimes(const std::string& argument);
    static void taskId(const std::string& argument);
    static void taskIdBig(const std::string& argument);
    static void putDailyTask(const std::string& argument, bool isBig);
    static void calendarReset(const std::string& argument);
    static void calendarProgress(const std::string& argument);
    static void calendarTaskEnd(const std::string& argument);
    static void calendarTaskId(const std::string& argument);
    static void calendarTaskChest(const std::string& argument);
    static void calendarTaskEndAll(const std::string& argument);

    std::vector<Ref<SceneObject>> notificationHint;
    Ref<Text> notificationCount;
    Ref<ConstantRotation> autoRorateComponent;
    bool registerConsoleCommands = false;
};

}  // namespace corvane
