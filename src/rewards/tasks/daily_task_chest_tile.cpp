/*
 * Shows how far claimed tasks have filled a chest and lets the player open it when it is full. The
 * isCalendar flag picks the source of the chest, the counter and the event to listen to; otherwise
 * both modes share the code. RefreshStatus copies the current chest and its progress into the
 * tile, and the claim and details buttons work from that copy. Claiming hands the chest to the
 * shop's opening panel and books it at once, and the panel's Continue action refreshes the tile.
 */
#include "rewards/tasks/daily_task_chest_tile.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_tasks.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"

namespace corvane {

void DailyTaskChestTile::describe(Type<DailyTaskChestTile>& type) {
    DESCRIBE_FIELDS(type, isCalendar, claimPanel, progressPanel, progressBar, progressText, DailyChestsMainPanel3D,
                    DailyChests3D, chestImage, ChestDetailsPanel);
    DESCRIBE_METHODS(type, ClaimButtonPress, ShowChestDetails);
}

// Listens to the event of its own mode and then refreshes, to catch up on changes made while it
// was disabled.
void DailyTaskChestTile::onEnable() {
    GameData& hub = *GameData::Instance();
    (isCalendar ? hub.CalendarDailyTaskCollected : hub.DailyTaskCollected)
        .add(this, &DailyTaskChestTile::RefreshStatus);
    RefreshStatus();
    DailyChestsMainPanel3D->setActive(true);
}

void DailyTaskChestTile::onDisable() {
    // GameData may already be gone when the scene is torn down.
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    (isCalendar ? hub->CalendarDailyTaskCollected : hub->DailyTaskCollected)
        .remove(this, &DailyTaskChestTile::RefreshStatus);
    // The 3D models stay on while the details are open, even if this tile is disabled meanwhile;
    // OnChestDetailClose clears the flag.
    if (!isShowingChestDetails) DailyChestsMainPanel3D->setActive(false);
}

void DailyTaskChestTile::RefreshStatus() {
    // Any refresh makes the claim button usable again, which is how the opening panel's Continue
    // action releases it.
    isPress = false;
    const GameData& hub = *GameData::Instance();
    DailyTasks& tasks = *hub.dailyTasksDatabase;
    if (isCalendar) {
        const std::shared_ptr<DailyTaskCalendar> calendar = tasks.GetCurrentCalendar();
        // With no calendar running, or no next chest in daily mode, the tile keeps what it last
        // showed.
        if (!calendar) return;
        reward = calendar->chestReward;
    } else {
        const DailyRewardChest* next =
            DailyRewardChest::next(tasks.chestRewardsList, hub.GetDailyTaskChestCollectedTimes());
        if (!next) return;
        reward = *next;
    }

    maxCount = reward.collectTimes;
    // Extra points are cut off at the target, so that the equality test for a full chest holds: 7
    // points of 5 become 5, shown as "5/5" with a full bar, while 3 of 5 fill it to 0.6.
    chestStatus = std::min(hub.GetDailyTaskChestCount(isCalendar), maxCount);
    progressText->setText(formatText("{0}/{1}", chestStatus, maxCount));
    progressBar->setFillAmount(maxCount > 0 ? static_cast<float>(chestStatus) / static_cast<float>(maxCount) : 0);

    const auto& chests = hub.dailyRewardsDatabase->chests;
    const auto found = std::ranges::find(chests, reward.rewardID, [](const auto& each) { return each->name(); });
    // A chest name that is not in the database leaves `chest` empty; both buttons then do nothing,
    // and the models stay as they were.
    chest = found == chests.end() ? AssetRef<TokenCurrencyChest>() : *found;
    if (chest) {
        for (const Ref<SceneObject>& model : DailyChests3D) model->setActive(model->name() == chest->name3D);
    }

    // For a calendar a count of -1 stands for a chest already collected, and neither panel is
    // shown.
    const bool isCollected = isCalendar && chestStatus == -1;
    claimPanel->setActive(!isCollected && chestStatus == maxCount);
    progressPanel->setActive(!isCollected && chestStatus != maxCount);
}

void DailyTaskChestTile::ClaimButtonPress() {
    // The press flag stops a second tap from opening the same chest twice.
    if (chestStatus != maxCount || isPress || !chest) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ChestOpeningPanelHandler> panel = shop ? shop->ChestOpeningPanel : nullptr;
    if (!panel) return;

    // Set only once the panel is known to exist, since an earlier return would leave the button
    // dead until the next refresh.
    isPress = true;
    panel->ChestsConfigs = {chest};
    panel->SendPurchaseAnalytics = false;
    panel->object().setActive(true);
    panel->ContinueButtonAction = {this, &DailyTaskChestTile::RefreshStatus};
    // The panel has put the cards into the profile; booking the chest now puts both into one save, so that quitting
    // before Continue cannot open it again.
    ChestCollected();
}

void DailyTaskChestTile::ChestCollected() {
    GameData& hub = *GameData::Instance();
    if (isCalendar) {
        hub.CollectCalendarTaskChest();
    } else {
        hub.CollectDailyTaskChest();
    }
    // Still being opened: the status follows once the panel closes.
    const bool wasPressed = isPress;
    RefreshStatus();
    isPress = wasPressed;
}

void DailyTaskChestTile::ShowChestDetails() {
    if (!chest || !ChestDetailsPanel) return;
    // Set before the panel appears, so that onDisable already knows to keep the models on.
    isShowingChestDetails = true;
    if (chestImage) ChestDetailsPanel->overrideRenderTexture = chestImage->texture;
    // Once however often it is tapped: the panel forgets its listeners only when it closes through its button.
    ChestDetailsPanel->OnClose.remove(this, &DailyTaskChestTile::OnChestDetailClose);
    ChestDetailsPanel->OnClose.add(this, &DailyTaskChestTile::OnChestDetailClose);
    ChestDetailsPanel->ChestConfig = chest;
    ChestDetailsPanel->IsBuyButtonVisible = false;
    ChestDetailsPanel->object().setActive(true);
    AnalyticsManager::SendEvent("dailyReward_clickChestDetails",
                                AnalyticsEventBuilder().AddParam("chestName", chest->ChestName));
}

}  // namespace corvane
