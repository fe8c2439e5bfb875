#pragma once

#include <cstdint>
#include <string>

#include "shop/offers/shop_tile_offer.h"

namespace corvane {

/// An offer tile whose offer runs for a period kept in the profile, as the special and custom offers do. The period
/// ends at the tile's first frame after it, and starts again on its old grid; buying the offer starts it at once.
/// Either way the offer shown counts as seen and the tile draws the next one.
class TimedOfferTile : public ShopTileOffer {
public:
    static void describe(Type<TimedOfferTile>& type);

    /// The seconds left of the period; 0 or less once it is over.
    std::int64_t getOfferSecondsRemaining() const;
    void ButtonBuyClicked();

protected:
    /// The profile's start of the period; 0 before it has started.
    virtual std::int64_t& periodStart() const = 0;
    /// What the purchase is kept in the profile as.
    virtual std::string offerKind() const = 0;
    /// The offer shown has ended, bought or run out, and the next is to be drawn.
    virtual void retireOffer(bool wasBought) = 0;

    /// Grants the offer when the delivery is the tile's own purchase.
    void purchaseCompleted();
    void startBuyLabel();

    void OnEnableAction() override;
    void DiscardOldOffer() override {}
    void initializeSetRestoreOff() override;
    void SetTimestampIfZero() override {}
    bool IsNotificationActive() override { return false; }

private:
    void onUpdate() override;
    void endPeriod();

    RoutineHandle buyLabel;
};

}  // namespace corvane
