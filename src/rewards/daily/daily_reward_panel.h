#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "rewards/daily/daily_reward.h"

namespace corvane {

class DailyRewardChestTile;
class DailyRewardClaimTile;
class DailyRewardTile;
class DailyRewards;
class Text;

/// A grid of days, the selected day's claim tile and the chest tile: of the daily series, or of the current reward
/// calendar. The tiles are made the first time it is shown; tile i is day i.
class DailyRewardPanel : public Component {
public:
    static void describe(Type<DailyRewardPanel>& type);

    /// Null for a calendar panel while there is no calendar.
    const std::vector<DailyReward>* GetRewardsList() const;
    void Refresh();
    void SelectDay(int day);
    void CreateReward(const DailyReward& reward);

    bool isCalendar = false;
    const std::vector<Ref<DailyRewardTile>>& tiles() const { return rewardsList; }
    int selected() const { return selectedDay; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void DailyRewarCollected();
    void DailyCalendarRewarCollected();
    Routine GenerateRewards();
    Routine ShowCalendarAnim();
    void layOutCalendarGrid(int days);
    int dayToSelect();

    Ref<DailyRewardClaimTile> rewardClaimTile;
    Ref<DailyRewardChestTile> chestPanel;
    Ref<SceneObject> rewardPrefab;
    Ref<SceneObject> rewardsPanels;
    AssetRef<DailyRewards> dailyRewardsDatabase;
    Ref<Text> bottomText, topText;
    Ref<SceneObject> ribbon;

    std::vector<Ref<DailyRewardTile>> rewardsList;
    int selectedDay = -1;
    bool isShowCalendarAnim = false;
};

}  // namespace corvane
