#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/menu/navigation/tab_helper.h"

namespace corvane {

class DailyLoginNotifications;
class ShopPanelHandler;
class Text;

/// The daily goals behind three tabs: the daily rewards, the daily tasks, and the reward or task calendar that is
/// current. Each time it is shown it opens on what still waits: today's reward first, the calendar next, else the
/// tasks.
class DailyLoginPopup : public Component {
public:
    static constexpr int kRewardsTab = 0, kTasksTab = 1, kEventTab = 2;

    static void describe(Type<DailyLoginPopup>& type);

    void TabPress(int tab);
    void CloseClicked();
    void StoreShown();

    int tab() const { return currentSelectedTab; }

private:
    void onEnable() override;
    void onDisable() override;

    /// The tab to open on, and the event tab made ready if there is a calendar.
    int chooseTab();

    int currentSelectedTab = 0;
    /// The popup gives way to it.
    Ref<ShopPanelHandler> shop;
    /// Rewards, tasks and event, in that order.
    std::vector<TabHelper> tabs;
    /// What the event tab holds for a reward calendar, and for a task calendar.
    Ref<SceneObject> calendarRewardsOB, calendarTasksOB;
    /// The event tab's captions.
    std::vector<Ref<Text>> CustomPanelName;
    /// The event tab's badges, which count the current calendar's rewards or tasks.
    std::vector<Ref<DailyLoginNotifications>> customPanelNotifications;
};

}  // namespace corvane
