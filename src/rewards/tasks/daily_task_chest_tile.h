#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "rewards/daily/daily_reward.h"

namespace corvane {

class ChestDetailsPanelHandler;
class Image;
class RawImage;
class Text;
class TokenCurrencyChest;

/// The chest that claimed tasks earn points towards, daily or the calendar's: how far the player is, and a button to
/// open it once the points are complete.
class DailyTaskChestTile : public Component {
public:
    static void describe(Type<DailyTaskChestTile>& type);

    void RefreshStatus();
    void ClaimButtonPress();
    void ShowChestDetails();
    void OnChestDetailClose() { isShowingChestDetails = false; }

private:
    void onEnable() override;
    void onDisable() override;

    void ChestCollected();

    bool isCalendar = false;
    Ref<SceneObject> claimPanel, progressPanel;
    Ref<Image> progressBar;
    Ref<Text> progressText;
    Ref<SceneObject> DailyChestsMainPanel3D;
    /// Each named after the `name3D` of a chest.
    std::vector<Ref<SceneObject>> DailyChests3D;
    /// Optional: a picture of the chest for the details.
    Ref<RawImage> chestImage;
    /// Given by the scene that holds the tab.
    Ref<ChestDetailsPanelHandler> ChestDetailsPanel;

    DailyRewardChest reward;
    AssetRef<TokenCurrencyChest> chest;
    int chestStatus = 0;
    int maxCount = 5;
    /// A chest is being opened.
    bool isPress = false;
    bool isShowingChestDetails = false;
};

}  // namespace corvane
