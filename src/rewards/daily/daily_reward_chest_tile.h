#pragma once

#include <optional>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "rewards/daily/daily_reward.h"

namespace corvane {

class ChestDetailsPanelHandler;
class DailyRewards;
class Image;
class RawImage;
class Text;
class TokenCurrencyChest;

/// The chest of a daily reward panel: the streak chest of the series, filled by claims on days in a row, or the chest
/// of the current calendar, filled by its claimed days and opened once.
class DailyRewardChestTile : public Component {
public:
    static void describe(Type<DailyRewardChestTile>& type);

    void RefreshStatus();
    void ClaimButtonPress();
    /// Opens the chest, and books it in the save that holds its cards.
    void CollectChest();
    /// The opening panel's Continue.
    void ChestCollected();
    void ShowChestDetails();
    void OnChestDetailClose() { isShowingChestDetails = false; }

    bool isCalendar = false;
    int status() const { return chestStatus; }
    int pointsNeeded() const { return maxCount; }

private:
    void onEnable() override;
    void onDisable() override;

    void DailyRewarCollected() { RefreshStatus(); }
    void showModelOf(const TokenCurrencyChest& shown);
    void bookOpening() const;

    AssetRef<DailyRewards> dailyRewardsDatabase;
    Ref<Text> ribbonText;
    Ref<Image> rewardImage;
    Ref<RawImage> chestImage;
    Ref<SceneObject> claimPanel, progressPanel;
    Ref<Image> progressBar;
    Ref<Text> progressText, descText;
    Ref<SceneObject> MainPanel, DailyChestsMainPanel3D;
    /// Each named like the `name3D` of the chests that look so.
    std::vector<Ref<SceneObject>> DailyChests3D;
    Ref<SceneObject> descriptionObject, chestCalimedObject;
    Ref<ChestDetailsPanelHandler> ChestDetailsPanel;

    AssetRef<TokenCurrencyChest> chest;
    std::optional<DailyRewardChest> reward;
    bool isShowingChestDetails = false;
    /// -1 once the calendar's chest has been opened.
    int chestStatus = 0;
    int maxCount = 5;
    bool isPress = false;
    /// What the back key did before the chest opened.
    Callback<> backAction;
};

}  // namespace corvane
