/*
 * A daily coin claim driven by one timestamp in the profile. onUpdate compares it with the clock
 * to choose between the claim look and the countdown, and ClaimButtonClicked makes the same
 * comparison before it pays and then moves the timestamp on. The amount comes from the base's
 * table.
 */
#include "shop/screen/shop_offerwall_tile_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void ShopOfferwallTileHandler::describe(Type<ShopOfferwallTileHandler>& type) {
    type.base<FreeCoinsTable>();
    DESCRIBE_FIELDS(type, MoreText, ClaimText, FreeCoinsTimerFade, FreeCoinsTimerText, CurrencyAmountText);
    DESCRIBE_METHODS(type, ClaimButtonClicked);
}

// Returns a reference into the profile, so ClaimButtonClicked can assign the new claim time
// through it.
std::int64_t& ShopOfferwallTileHandler::freeCurrencyClaimTimestamp() const {
    return GameData::Instance()->ShopFreeCoinsClaimTimestamp();
}

int& ShopOfferwallTileHandler::claimFreeRewardCount() const {
    return GameData::Instance()->ShopFreeCoinsClaimedCount();
}

bool ShopOfferwallTileHandler::isFreeClaimAvailable() const {
    return Utils::getSystemTimestamp() > freeCurrencyClaimTimestamp() + FreeCurrencyInterval;
}

void ShopOfferwallTileHandler::onEnable() {
    // Comes first, so that the amount shown is worked out from a freshly read table.
    updateVariables();
    CurrencyAmountText->setText(std::to_string(coinsForPlayerLevel()));
    Scenes::activeChanged().add(this, &ShopOfferwallTileHandler::updateVariables);
}

// The table is read again after each scene change only while the tile is shown.
void ShopOfferwallTileHandler::onDisable() { Scenes::activeChanged().removeOwnedBy(*this); }

void ShopOfferwallTileHandler::onUpdate() {
    if (isFreeClaimAvailable()) return setStateClaimForFree();
    setStateWaitForMore();
    // After a claim at 1000, with the clock at 1600, this is 1000 + 86400 - 1600 = 85800 seconds.
    const std::int64_t left = freeCurrencyClaimTimestamp() + FreeCurrencyInterval - Utils::getSystemTimestamp();
    FreeCoinsTimerText->setText(Utils::timeInSecondsToHMS(left, false));
}

void ShopOfferwallTileHandler::setStateClaimForFree() {
    MoreText->setActive(false);
    ClaimText->setActive(true);
    CurrencyAmountText->object().setActive(true);
    FreeCoinsTimerFade->setActive(false);
}

void ShopOfferwallTileHandler::setStateWaitForMore() {
    MoreText->setActive(false);
    CurrencyAmountText->object().setActive(true);
    FreeCoinsTimerFade->setActive(true);
}

void ShopOfferwallTileHandler::ClaimButtonClicked() {
    // A tap during the countdown pays nothing, and a second quick tap finds the timestamp already
    // moved.
    if (!isFreeClaimAvailable()) return;
    GameData& hub = *GameData::Instance();
    const int amount = coinsForPlayerLevel();
    hub.addCoins(amount, "FreeCoins", true);
    // Set before savePlayerData, so that the stored profile has the claim closed; otherwise a
    // reload could open it again.
    freeCurrencyClaimTimestamp() = Utils::getSystemTimestamp();
    ++claimFreeRewardCount();
    hub.savePlayerData();
    AnalyticsManager::SendEvent("shop_clickFreeCoins", AnalyticsEventBuilder().AddParam("amount", amount));
}

}  // namespace corvane
