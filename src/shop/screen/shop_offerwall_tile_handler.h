#pragma once

#include <cstdint>

#include "shop/screen/free_coins_table.h"

namespace corvane {

class Text;

/// Free coins once a day, and nothing in between. Its day is that of the free coins tile.
class ShopOfferwallTileHandler : public FreeCoinsTable {
public:
    static void describe(Type<ShopOfferwallTileHandler>& type);

    static constexpr std::int64_t FreeCurrencyInterval = 86400;

    void ClaimButtonClicked();
    std::int64_t& freeCurrencyClaimTimestamp() const;
    int& claimFreeRewardCount() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void setStateClaimForFree();
    void setStateWaitForMore();
    bool isFreeClaimAvailable() const;

    Ref<SceneObject> MoreText, ClaimText, FreeCoinsTimerFade;
    Ref<Text> FreeCoinsTimerText, CurrencyAmountText;
};

}  // namespace corvane
