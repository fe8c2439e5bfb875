/*
 * Decides whether a subscriber may take the goods, and hands them over. The store answers whether
 * the subscription is active; the profile record answers whether the claim is due, and a claim
 * moves that record on.
 */
#include "shop/screen/subscription_claim.h"

#include "shop/offers/shop_offers_manager.h"
#include "shop/screen/subscription_data.h"
#include "shop/store/shop_manager.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {

bool isSubscriptionActive() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return false;
    shop->UpdateSubscriptionInformation();
    const std::optional<SubscriptionInfo>& info = shop->GetSubscriptionInfo();
    // Missing information, or an answer other than Yes, counts as not subscribed.
    return info && info->subscribed == StoreAnswer::Yes;
}

bool isSubscriptionClaimDue() {
    const std::optional<SubscriptionData>& lastClaim = GameData::Instance()->GetClaimSubscriptionData();
    return !lastClaim || lastClaim->GetRemainingTimeToClaim() <= 0;
}

void SetClaimNextOpeningTime() {
    GameData& hub = *GameData::Instance();
    hub.SetSubscriptionData(SubscriptionData::claimedNow());
    hub.savePlayerData();
}

bool claimSubscriptionGoods() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    if (!shop || !offers) {
        Debug::LogWarning("The subscription cannot be claimed without the shop");
        return false;
    }
    if (!isSubscriptionClaimDue()) {
        Debug::Log("A subscription claim was refused: it has been claimed already");
        return false;
    }
    const std::optional<ShopOffer> offer = offers->GenerateSubscriptionOffer();
    // Checked before the record is changed, so that a missing offer leaves the claim open for
    // another try.
    if (!offer) return false;
    // The next opening is saved before the goods are granted, so a repeated call is refused by the
    // check above.
    SetClaimNextOpeningTime();
    shop->ConsumeItems(offer->ShopItems, "Subscription", true);
    shop->UpdateSubscriptionInformation();
    return true;
}

}  // namespace corvane
