#pragma once

#include <string>
#include <vector>

#include "shop/store/shop_offer.h"

namespace corvane {

/// A value band of special offers: the least worth of its goods, and the product that sells them.
struct ShopSpecialOfferGroup {
    std::string TransactionIdSuffix;
    /// US cents.
    int ThresholdValue = 0;
    std::vector<ShopOffer> AvailableSpecialOffers;
};

}  // namespace corvane
