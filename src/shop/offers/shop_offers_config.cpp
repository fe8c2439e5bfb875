/*
 * Gives each listed offer the name of its product as text; the offers manager runs this at its
 * creation.
 */
#include "shop/offers/shop_offers_config.h"

#include "engine/scene/describe.h"

namespace corvane {

void ShopOffersConfig::describe(Type<ShopOffersConfig>& type) { DESCRIBE_FIELDS(type, ShopOffersList); }

void ShopOffersConfig::SetProductSuffixToTransactionIdSuffix() {
    for (ShopOffer& offer : ShopOffersList) offer.SetTransactionIdSuffix(enumName(offer.ProductSuffix));
}

}  // namespace corvane
