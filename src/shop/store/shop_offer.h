#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "shop/store/product_ids.h"

namespace corvane {

class ShopItem;

/// Goods with the product that sells them.
struct ShopOffer {
    static void describe(Type<ShopOffer>& type);

    /// The product's end; "subscription" is kept as "subscription.vip".
    const std::string& TransactionIdSuffix() const { return transactionIdSuffix; }
    void SetTransactionIdSuffix(std::string_view text);
    /// The same goods in a list of its own. The doubled mark is not copied.
    ShopOffer Clone() const;

    std::vector<AssetRef<ShopItem>> ShopItems;
    suffix ProductSuffix = suffix::wel_off_1;
    /// A text key, and the kind of offer: "SPECIAL_OFFER", "CUSTOM_OFFER", "GEMS_OFFER", "DEEPLINK_OFFER" and so on.
    std::string Name;
    int DiscountPercentage = 0;
    /// The template under Prefabs/Offers/ that pictures it; empty for none.
    std::string Rendered3DPrefabName;
    std::string AchievementOfferId;
    /// Nothing reads it.
    bool isDoubled = false;

private:
    std::string transactionIdSuffix;
};

/// The purchase in flight and the goods it will grant.
struct PotentialPurchaseOffer {
    ShopOffer Offer;
    /// The whole product id.
    std::string Id;
};

}  // namespace corvane
