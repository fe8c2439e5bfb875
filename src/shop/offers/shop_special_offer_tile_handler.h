#pragma once

#include <cstdint>
#include <vector>

#include "shop/offers/timed_offer_tile.h"

namespace corvane {

class ShopSpecialOfferItemHandler;

/// The shop's tile of the special offer: the welcome offers first, then coins, gems and a chest matched to what the
/// player spends. It counts down the offer's day, and draws the next offer when the day ends or the offer is bought.
class ShopSpecialOfferTileHandler : public TimedOfferTile {
public:
    static constexpr std::int64_t SPECIAL_OFFER_DURATION = 86400;

    static void describe(Type<ShopSpecialOfferTileHandler>& type);

    void ChangeDisplayedOffer() override;
    /// Bound to the purchaser's completion.
    void SpecialOfferPurchaseCompleted() { purchaseCompleted(); }
    void SetOfferPercentageDiscountAfterShopInitialization();

private:
    std::int64_t& periodStart() const override;
    std::string offerKind() const override { return "SPECIAL_OFFER"; }
    void retireOffer(bool wasBought) override;
    void SetDuration() override { Duration = SPECIAL_OFFER_DURATION; }

    std::vector<Ref<ShopSpecialOfferItemHandler>> ItemHandlers;
    Ref<Text> TotalValueText;
    /// The goods lines, for an offer without a picture.
    Ref<SceneObject> SpecialOfferUIObject;
};

}  // namespace corvane
