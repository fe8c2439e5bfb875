/*
 * Runs the timed period of an offer tile. `periodStart()` returns a reference supplied by the
 * subclass, so assigning to it changes the stored start itself. The frame update counts down and
 * ends the period, and a granted purchase ends it early; both store a new start, mark the offer as
 * seen, retire it and draw the next.
 */
#include "shop/offers/timed_offer_tile.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void TimedOfferTile::describe(Type<TimedOfferTile>& type) {
    type.base<ShopTileOffer>();
    DESCRIBE_METHODS(type, ButtonBuyClicked);
}

void TimedOfferTile::initializeSetRestoreOff() {
    // Only a start of 0 is set, so a period already running goes on.
    if (periodStart() == 0) periodStart() = Utils::getSystemTimestamp();
    GameData& hub = *GameData::Instance();
    // A pending request for a new offer is dropped without a draw; left on, it would make the next
    // enable draw again.
    if (hub.ShouldMakeNewOfferForRestore()) hub.TurnOffNewOfferForRestore();
}

void TimedOfferTile::OnEnableAction() {
    GameData& hub = *GameData::Instance();
    if (hub.ShouldMakeNewOfferForRestore()) {
        ChangeDisplayedOffer();
        hub.TurnOffNewOfferForRestore();
    } else {
        startBuyLabel();
    }
}

/// The label follows the offer on show: a new offer starts it again.
void TimedOfferTile::startBuyLabel() {
    // The earlier routine may still be waiting between tries; stopping it keeps two routines from
    // writing to one label.
    buyLabel.stop();
    buyLabel = start(UpdateOfferCost());
}

std::int64_t TimedOfferTile::getOfferSecondsRemaining() const {
    // A start of 5000 with a duration of 3600 leaves 600 seconds when the clock reads 8000.
    return periodStart() + Duration - Utils::getSystemTimestamp();
}

void TimedOfferTile::onUpdate() {
    // A period that was never started has not ended: the tile may have missed the store becoming ready.
    if (periodStart() == 0) periodStart() = Utils::getSystemTimestamp();
    const std::int64_t remaining = getOfferSecondsRemaining();
    if (remaining <= 0) return endPeriod();
    TimeLeftText->setText(OfferTileSteps::endsInText(remaining));
}

void TimedOfferTile::endPeriod() {
    periodStart() = OfferTileSteps::realignedPeriodStart(periodStart(), Duration, Utils::getSystemTimestamp());
    // The suffix is recorded while `displayedOffer` still holds the ended offer, before the redraw
    // can replace it.
    if (displayedOffer) GameData::Instance()->AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
    retireOffer(false);
    ChangeDisplayedOffer();
}

void TimedOfferTile::ButtonBuyClicked() {
    if (displayedOffer) OfferTileSteps::rememberPurchase(*displayedOffer, *activePurchaser, offerKind());
}

void TimedOfferTile::purchaseCompleted() {
    if (OfferTileSteps::grantDeliveredOffer()) {
        // A purchase starts the next period now, off the old grid, so the next offer gets its
        // whole duration.
        periodStart() = Utils::getSystemTimestamp();
        if (displayedOffer) GameData::Instance()->AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
        retireOffer(true);
        ChangeDisplayedOffer();
    } else {
        OfferTileSteps::reportForeignPurchase(*this, {this, &ShopTileOffer::InformAboutAccountIssue}, activePurchaser);
    }
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

}  // namespace corvane
