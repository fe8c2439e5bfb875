/*
 * Two timestamps in the profile drive the tile: the last claim, and the last claim made through a
 * video. onUpdate turns them into one of three looks, free claim, video or blocked, and
 * ClaimButtonClicked tests them again to pick the matching action. A video pays later, in
 * OnRewardedVideoEnded, and both ways of paying go through give. IsFreeGems selects which
 * currency's timestamps, counter and amount are used.
 */
#include "shop/screen/shop_rewarded_video_tile_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/store/shop_item.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void ShopRewardedVideoTileHandler::describe(Type<ShopRewardedVideoTileHandler>& type) {
    type.base<FreeCoinsTable>();
    DESCRIBE_FIELDS(type, WatchAdText, ClaimText, TileFade, NextFreeCurrencyTimerText, CurrencyAmountText, ShopItem,
                    IsFreeGems);
    DESCRIBE_METHODS(type, ClaimButtonClicked);
}

// Gems have a fixed amount from the goods asset, while coins depend on the player's level through
// the base's table.
int ShopRewardedVideoTileHandler::currencyAmount() { return IsFreeGems ? ShopItem->GemsAmount : coinsForPlayerLevel(); }

std::int64_t& ShopRewardedVideoTileHandler::freeCurrencyClaimTimestamp() const {
    GameData& hub = *GameData::Instance();
    return IsFreeGems ? hub.ShopFreeGemsClaimTimestamp() : hub.ShopFreeCoinsClaimTimestamp();
}

std::int64_t& ShopRewardedVideoTileHandler::rewardedVideoWatchTimestamp() const {
    GameData& hub = *GameData::Instance();
    return IsFreeGems ? hub.ShopRewardedVideoGemsTimestamp() : hub.ShopRewardedVideoCoinsTimestamp();
}

int& ShopRewardedVideoTileHandler::claimFreeRewardCount() const {
    GameData& hub = *GameData::Instance();
    return IsFreeGems ? hub.ShopFreeGemsClaimedCount() : hub.ShopFreeCoinsClaimedCount();
}

bool ShopRewardedVideoTileHandler::isFreeClaimAvailable() const {
    return Utils::getSystemTimestamp() > freeCurrencyClaimTimestamp() + FreeCurrencyInterval;
}

void ShopRewardedVideoTileHandler::onStart() {
    if (IsFreeGems) CurrencyAmountText->setText(std::to_string(currencyAmount()));
}

void ShopRewardedVideoTileHandler::onEnable() {
    // Just the coin amount needs the table, and it must be read before the text below is set.
    if (!IsFreeGems) updateVariables();
    CurrencyAmountText->setText(std::to_string(currencyAmount()));
}

void ShopRewardedVideoTileHandler::onUpdate() {
    if (isFreeClaimAvailable()) return setStateClaimForFree();
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    // Equal timestamps mean that the last claim was a video, so no further video is offered. A
    // free claim at 1000 leaves them different and opens the video; a video watched at 5000 sets
    // both to 5000 and blocks the tile until the free claim opens at 91401.
    if (freeCurrencyClaimTimestamp() != rewardedVideoWatchTimestamp() && ads && ads->HasRewardedVideo()) {
        return setStateWatchAd();
    }
    setStateBlocked();
    const std::int64_t left = freeCurrencyClaimTimestamp() + FreeCurrencyInterval - Utils::getSystemTimestamp();
    NextFreeCurrencyTimerText->setText(Utils::timeInSecondsToHMS(left, false));
}

void ShopRewardedVideoTileHandler::setStateClaimForFree() {
    TileFade->setActive(false);
    WatchAdText->setActive(false);
    ClaimText->setActive(true);
}

void ShopRewardedVideoTileHandler::setStateWatchAd() {
    TileFade->setActive(false);
    WatchAdText->setActive(true);
    ClaimText->setActive(false);
}

void ShopRewardedVideoTileHandler::setStateBlocked() {
    TileFade->setActive(true);
    WatchAdText->setActive(false);
    ClaimText->setActive(false);
}

void ShopRewardedVideoTileHandler::ClaimButtonClicked() {
    // The fade is the mark of the blocked state that onUpdate last set, so a tap on a faded tile
    // ends here.
    if (TileFade->isActiveSelf()) return;
    GameData& hub = *GameData::Instance();
    if (isFreeClaimAvailable()) {
        const int amount = currencyAmount();
        // Paid before the timestamp moves, but the timestamp is moved in the same call, so a
        // second tap no longer finds the free claim open.
        give(amount);
        if (IsFreeGems) {
            AnalyticsManager::SendEvent("shop_clickFreeGems", AnalyticsEventBuilder().AddParam("amount", amount));
        }
        // The watch timestamp is left alone here; the difference between the two is what offers
        // the video next.
        freeCurrencyClaimTimestamp() = Utils::getSystemTimestamp();
        ++claimFreeRewardCount();
        hub.savePlayerData();
        return;
    }
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    // Asked again at the tap, because the video may have gone since the last onUpdate.
    if (freeCurrencyClaimTimestamp() == rewardedVideoWatchTimestamp() || !ads || !ads->HasRewardedVideo()) return;
    ads->ShowRewardedVideoWithEvents({this, &ShopRewardedVideoTileHandler::OnRewardedVideoEnded},
                                     IsFreeGems ? "freeGems" : "freeCoins",
                                     IsFreeGems ? "shopfreegems" : "shopfreecoins", false, "");
}

void ShopRewardedVideoTileHandler::OnRewardedVideoEnded(bool result) {
    // A video that ended without success pays nothing and leaves both timestamps alone, so the
    // offer stands.
    if (!result) return;
    give(currencyAmount());
    const std::int64_t now = Utils::getSystemTimestamp();
    // Both get the same reading of the clock. Two separate readings could differ by a second, and
    // the tile would then offer another video.
    freeCurrencyClaimTimestamp() = now;
    rewardedVideoWatchTimestamp() = now;
    GameData::Instance()->savePlayerData();
}

void ShopRewardedVideoTileHandler::give(int amount) {
    GameData& hub = *GameData::Instance();
    if (IsFreeGems) {
        hub.addGems(amount, "FreeGems", true);
    } else {
        hub.addCoins(amount, "FreeCoins", true);
    }
    // Trophy progress grows by the amount given, not by one for each claim.
    TrophiesManager::AddListTrophyProgress(hub.getTrophies()->CollectSomethingTrophies, amount,
                                           {{"ITEM", IsFreeGems ? "FREE_GEMS" : "FREE_COINS"}}, true);
}

}  // namespace corvane
