/*
 * Handles a click on the free-currency tile by one of two routes: an available free claim pays at
 * once, otherwise a rewarded video is shown and its callback pays. Both routes go through the same
 * grant step, then move the claim timestamp and save the player data. The two stored timestamps,
 * for the last claim and the last watched video, decide whether another video may be offered.
 */
#include "base/ui/base_building_shop_rewarded_video_tile_handler.h"

#include "base/controller/base_controller.h"
#include "base/ui/base_currency_effects_handler.h"
#include "engine/scene/describe.h"
#include "shop/ads/advertisement_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void BaseBuildingShopRewardedVideoTileHandler::describe(Type<BaseBuildingShopRewardedVideoTileHandler>& type) {
    type.base<ShopRewardedVideoTileHandler>();
    DESCRIBE_FIELDS(type, AddCurrencyEffectsHandler);
}

void BaseBuildingShopRewardedVideoTileHandler::ClaimButtonClicked() {
    const Ref<SceneObject> found = SceneObject::findByName("BaseController");
    const Ref<BaseController> BC = found ? found->find<BaseController>() : nullptr;
    if (TileFade && TileFade->isActiveSelf()) return;
    if (isFreeClaimAvailable()) {
        grant(BC);
        freeCurrencyClaimTimestamp() = Utils::getSystemTimestamp();
        ++claimFreeRewardCount();
        GameData::Instance()->savePlayerData();
        return;
    }
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    // A paid video sets both timestamps to the same value, so equality means that the latest claim
    // came from a video. After a video at 1000 both read 1000 and further videos are refused; a
    // free claim at 5000 moves just one of them and opens the way again.
    if (freeCurrencyClaimTimestamp() == rewardedVideoWatchTimestamp() || !ads || !ads->HasRewardedVideo()) return;
    ads->ShowRewardedVideoWithEvents({this, [this, BC](bool successful) { OnRewardedVideoClosed(successful, BC); }},
                                     IsFreeGems ? "freeGems" : "freeCoins",
                                     IsFreeGems ? "shopfreegems" : "shopfreecoins", false, "");
}

void BaseBuildingShopRewardedVideoTileHandler::OnRewardedVideoClosed(bool successful, const Ref<BaseController>& BC) {
    if (!successful) return;
    grant(BC);
    // The clock is read once, because two readings could differ and defeat the equality test in
    // ClaimButtonClicked.
    const std::int64_t now = Utils::getSystemTimestamp();
    freeCurrencyClaimTimestamp() = now;
    rewardedVideoWatchTimestamp() = now;
    GameData::Instance()->savePlayerData();
}

void BaseBuildingShopRewardedVideoTileHandler::grant(const Ref<BaseController>& BC) {
    GameData& hub = *GameData::Instance();
    if (IsFreeGems) {
        if (BC) BC->GemsAmountIncreesedFX();
        hub.addGems(currencyAmount(), "Base", true);
    } else {
        hub.addCoins(currencyAmount(), "Base", true);
    }
    if (AddCurrencyEffectsHandler) AddCurrencyEffectsHandler->CurrencyAmountIncreased();
    // The gem number, whichever currency the tile gives.
    if (BC) BC->GemsAmountTextUpdate();
}

}  // namespace corvane
