#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "shop/store/shop_offer.h"

namespace corvane {

/// The predefined offers, in the designers' order. Other screens read entries by their place in the list, so the
/// order is part of the contract; the offer manager finds them by product.
class ShopOffersConfig : public Asset {
public:
    static void describe(Type<ShopOffersConfig>& type);

    /// Gives every listed offer the product text of its product, as "spe_off_m" for `spe_off_m`.
    void SetProductSuffixToTransactionIdSuffix();

    std::vector<ShopOffer> ShopOffersList;
};

}  // namespace corvane
