/*
 * Shows the progress towards a chest and opens it once enough days are claimed. RefreshStatus is
 * the centre: it picks the chest of the calendar or of the series, reads the player's count and
 * switches the panels, and it runs on enabling, after each claim event and after an opening. An
 * opening hands the chest to the shared opening panel, books it in the game data, and comes back
 * through ChestCollected. The details panel is a side path that keeps the 3D models switched on.
 */
#include "rewards/daily/daily_reward_chest_tile.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_rewards.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"

namespace corvane {

void DailyRewardChestTile::describe(Type<DailyRewardChestTile>& type) {
    DESCRIBE_FIELDS(type, isCalendar, dailyRewardsDatabase, ribbonText, rewardImage, chestImage, claimPanel,
                    progressPanel, progressBar, progressText, descText, MainPanel, DailyChestsMainPanel3D,
                    DailyChests3D, descriptionObject, chestCalimedObject, ChestDetailsPanel);
    DESCRIBE_METHODS(type, ClaimButtonPress, ShowChestDetails);
}

namespace {

// Subscribing and unsubscribing both choose the event through isCalendar, so that flag has to keep
// its value while the tile is enabled; otherwise the listener would be removed from the wrong
// event.
GameDataDailyRewards::DailyRewarEvents& claimEvent(GameData& hub, bool isCalendar) {
    return isCalendar ? hub.DailyCalendarRewarCollected : hub.DailyRewarCollected;
}

}  // namespace

void DailyRewardChestTile::onEnable() {
    claimEvent(*GameData::Instance(), isCalendar).add(this, &DailyRewardChestTile::DailyRewarCollected);
    // Claims made while the tile was disabled did not reach its listener, so the state is read
    // afresh.
    RefreshStatus();
    DailyChestsMainPanel3D->setActive(true);
}

void DailyRewardChestTile::onDisable() {
    if (const Ref<GameData> hub = GameData::Instance()) {
        claimEvent(*hub, isCalendar).remove(this, &DailyRewardChestTile::DailyRewarCollected);
    }
    // The details panel is given this tile's chest texture, so the 3D panel stays on when the tile
    // is disabled while those details are showing.
    if (!isShowingChestDetails) DailyChestsMainPanel3D->setActive(false);
}

void DailyRewardChestTile::RefreshStatus() {
    isPress = false;
    const Ref<GameData> hub = GameData::Instance();
    if (isCalendar) {
        const std::shared_ptr<DailyRewardCalendar> calendar = dailyRewardsDatabase->GetCurrentCalendar();
        if (!calendar) return;
        reward = calendar->chestReward;
    } else {
        // Has to come before the count is read below, since it may reset the streak.
        DailyRewardChest::ValidateChestSeries();
        const DailyRewardChest* streak = dailyRewardsDatabase->streakChest();
        if (!streak) return;
        reward = *streak;
    }

    maxCount = reward->collectTimes;
    // Capping lets the tests below use equality: 7 claims towards a chest of 5 count as 5 and can
    // be claimed. The -1 of an opened chest passes through the cap unchanged.
    chestStatus = std::min(hub->GetDailyRewardChestCount(isCalendar), maxCount);
    if (chestStatus >= 0) {
        progressText->setText(formatText(Localizer::text("DAYS"), formatText("{0}/{1}", chestStatus, maxCount)));
        // Both numbers are converted first because integer division would give 0 until the chest
        // is full; 3 of 5 fills 0.6 of the bar. A target of 0 shows a full bar instead of dividing
        // by zero.
        progressBar->setFillAmount(maxCount > 0 ? static_cast<float>(chestStatus) / static_cast<float>(maxCount) : 1);
    }

    // Cleared first, so a reward whose name matches no configured chest leaves none to open or to
    // show details of.
    chest = nullptr;
    for (const AssetRef<TokenCurrencyChest>& candidate : dailyRewardsDatabase->chests) {
        if (candidate->name() != reward->rewardID) continue;
        chest = candidate;
        showModelOf(*chest);
        break;
    }

    // One of three panels results: -1 shows the chest as claimed, 5 of 5 shows the claim panel,
    // and 3 of 5 shows the progress panel.
    const bool isOpened = chestStatus == -1;
    descriptionObject->setActive(!isOpened);
    claimPanel->setActive(chestStatus == maxCount);
    progressPanel->setActive(chestStatus != maxCount && !isOpened);
    chestCalimedObject->setActive(isOpened);
    descText->setText(Localizer::text(isCalendar ? "CALENDAR_REWARD_CHEST_DESC" : "CLAIM_REWARDS_DAY_BY_DAY"));
}

void DailyRewardChestTile::showModelOf(const TokenCurrencyChest& shown) {
    for (const Ref<SceneObject>& model : DailyChests3D) model->setActive(model->name() == shown.name3D);
    ribbonText->setText(Localizer::text(shown.ChestName));
}

void DailyRewardChestTile::ClaimButtonPress() {
    if (chestStatus == maxCount) CollectChest();
}

void DailyRewardChestTile::CollectChest() {
    // Sets the flag and tests its old value in one step, so a second tap before the next
    // RefreshStatus cannot open the chest twice.
    if (std::exchange(isPress, true)) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ChestOpeningPanelHandler> panel = shop ? shop->ChestOpeningPanel : nullptr;
    if (!panel) return;
    panel->ChestsConfigs.clear();
    if (!chest) return;

    // The chest must be in place before the panel is activated, because activation is what opens
    // it and saves its cards. The back action is also read beforehand, as the panel does not keep
    // it.
    panel->ChestsConfigs = {chest};
    panel->SendPurchaseAnalytics = false;
    backAction = GameData::Instance()->getAndroidBackButton();
    panel->object().setActive(true);
    // Booked with the cards that the panel has just saved: leaving the panel early must not give the chest again.
    bookOpening();
    panel->ContinueButtonAction = {this, &DailyRewardChestTile::ChestCollected};
    MainPanel->setActive(false);
}

void DailyRewardChestTile::bookOpening() const {
    const Ref<GameData> hub = GameData::Instance();
    if (isCalendar) {
        hub->CollectCalendarDailyChest();
    } else {
        hub->CollectDailyChest();
    }
}

void DailyRewardChestTile::ChestCollected() {
    // The panel leaves the back key to nobody.
    GameData::Instance()->setAndroidBackButtonAction(std::exchange(backAction, nullptr));
    MainPanel->setActive(true);
    // The booking has changed the count, so it is read again; this also clears isPress for the
    // next chest.
    RefreshStatus();
}

void DailyRewardChestTile::ShowChestDetails() {
    if (!chest) return;
    // Set before the panel opens, so that an onDisable caused by the opening already finds it and
    // leaves the 3D models on.
    isShowingChestDetails = true;
    if (chestImage) ChestDetailsPanel->overrideRenderTexture = chestImage->texture;
    // Once however often it is tapped: the panel forgets its listeners only when it closes through its button.
    ChestDetailsPanel->OnClose.remove(this, &DailyRewardChestTile::OnChestDetailClose);
    ChestDetailsPanel->OnClose.add(this, &DailyRewardChestTile::OnChestDetailClose);
    ChestDetailsPanel->ChestConfig = chest;
    ChestDetailsPanel->IsBuyButtonVisible = false;
    ChestDetailsPanel->object().setActive(true);
    AnalyticsManager::SendEvent(isCalendar ? "dailyRewardCalendar_clickChestDetails" : "dailyReward_clickChestDetails",
                                AnalyticsEventBuilder().AddParam("chestName", chest->ChestName));
}

}  // namespace corvane
