#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class CanvasGroup;
class Button;
class DailyRewardContent;
class DailyTaskChestTile;
class DailyTaskTile;
class Text;

/// A tab of daily tasks, or of the current task calendar's: a tile for each slot, the chest they earn points towards,
/// and a button that draws every task anew for gems.
class DailyTasksPanel : public Component {
public:
    static void describe(Type<DailyTasksPanel>& type);

    void RerollAll();
    void Refresh();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void makeTiles();
    void addTile(int slot, bool isBig, Ref<SceneObject> parent);
    void showCalendarTexts();
    void updateRerollAllButton();
    bool canRerollAny() const;

    bool isCalendar = false;
    Ref<DailyTaskTile> tilePrefab;
    Ref<SceneObject> tasksPanel, calendarTasksPanel;
    Ref<SceneObject> calendarImage;
    Ref<Text> calendarName, calendarTimer;
    Ref<DailyTaskChestTile> chestPanel;
    Ref<Text> bottomText;
    Ref<Button> rerollButtonButton;
    Ref<Text> rerollText;
    Ref<CanvasGroup> rerollButtonGroup;
    /// Shown with the calendar's tab.
    Ref<SceneObject> Ship3D;
    /// Where a claimed skill is revealed.
    Ref<DailyRewardContent> rewardPanel;

    std::vector<Ref<DailyTaskTile>> tasks;
};

}  // namespace corvane
