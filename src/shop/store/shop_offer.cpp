/*
 * Names the offer's fields for the engine and copies offers, keeping the subscription product's
 * short suffix in its full form.
 */
#include "shop/store/shop_offer.h"

#include "engine/scene/describe.h"
#include "shop/store/shop_item.h"

namespace corvane {

void ShopOffer::describe(Type<ShopOffer>& type) {
    DESCRIBE_FIELDS(type, ShopItems, ProductSuffix, Name, DiscountPercentage, Rendered3DPrefabName, AchievementOfferId,
                    isDoubled, transactionIdSuffix);
}

void ShopOffer::SetTransactionIdSuffix(std::string_view text) {
    transactionIdSuffix = text == "subscription" ? kSubscriptionSuffix : text;
}

ShopOffer ShopOffer::Clone() const {
    ShopOffer copy;
    // A suffix already widened to "subscription.vip" no longer equals "subscription", so passing
    // it through the setter again leaves it unchanged.
    copy.SetTransactionIdSuffix(transactionIdSuffix);
    copy.AchievementOfferId = AchievementOfferId;
    copy.DiscountPercentage = DiscountPercentage;
    copy.Name = Name;
    copy.ProductSuffix = ProductSuffix;
    copy.Rendered3DPrefabName = Rendered3DPrefabName;
    copy.ShopItems = ShopItems;
    return copy;
}

}  // namespace corvane
