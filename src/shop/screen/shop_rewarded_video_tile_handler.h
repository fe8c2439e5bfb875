#pragma once

#include <cstdint>

#include "engine/data/asset.h"
#include "shop/screen/free_coins_table.h"

namespace corvane {

class ShopItem;
class Text;

/// Free gems or free coins once a day, and the same once more for a rewarded video after each free claim. Watching
/// the video starts the day again. The coins share their day with the daily free coins tile.
class ShopRewardedVideoTileHandler : public FreeCoinsTable {
public:
    static void describe(Type<ShopRewardedVideoTileHandler>& type);

    static constexpr std::int64_t FreeCurrencyInterval = 86400;

    virtual void ClaimButtonClicked();
    void OnRewardedVideoEnded(bool result);

    int currencyAmount();
    std::int64_t& freeCurrencyClaimTimestamp() const;
    std::int64_t& rewardedVideoWatchTimestamp() const;
    int& claimFreeRewardCount() const;
    /// Strictly after the day that began with the last free claim.
    bool isFreeClaimAvailable() const;

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    void setStateClaimForFree();
    void setStateWatchAd();
    void setStateBlocked();
    void give(int amount);

    Ref<SceneObject> WatchAdText, ClaimText, TileFade;
    Ref<Text> NextFreeCurrencyTimerText, CurrencyAmountText;
    AssetRef<ShopItem> ShopItem;
    bool IsFreeGems = false;
};

}  // namespace corvane
