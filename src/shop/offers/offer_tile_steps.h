#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace corvane {

struct PotentialPurchaseOffer;
struct ShopOffer;
class ShopPurchaser;
class ShopTileOffer;

/// What the shop's offer tiles share, whether or not they derive from the offer tile base.
namespace OfferTileSteps {

/// The offer in flight, when the purchase just delivered is for its product; none otherwise.
const PotentialPurchaseOffer* deliveredOfferInFlight();
/// Grants the goods of the offer in flight when the purchase just delivered is for it, and tells whether it was.
bool grantDeliveredOffer();
/// Records the purchase of the tile's offer that its purchaser is about to start, kept in the profile as `kind`.
void rememberPurchase(const ShopOffer& offer, const ShopPurchaser& purchaser, const std::string& kind);
/// For a completion that is not the tile's offer: online, `informAboutAccountIssue` tells the player that the shop
/// cannot sell; offline, the purchase is broken off. The check runs on `host`.
void reportForeignPurchase(Component& host, Callback<> informAboutAccountIssue, Ref<ShopPurchaser> purchaser);
/// Loads the 3D picture of the tile's offer, which gets its goods' models once it is placed.
void loadOfferPicture(ShopTileOffer& tile);
/// Switches the purchaser's button on or off. An offer whose goods did not all load is not sold.
void allowBuying(ShopPurchaser& purchaser, bool allowed);
/// A remote offer period in seconds. One of 0 or less would end the offer at every frame, and is logged and replaced
/// by the default.
std::int64_t remotePeriod(std::string_view resource, std::string_view attribute, std::int64_t defaultSeconds);
/// "ENDS_IN" with hours, minutes and seconds, the hours unpadded.
std::string endsInText(std::int64_t remainingSeconds);
/// The start of the period that holds `now`, on the grid of `period`-long periods counted from `start`, so that periods
/// do not drift by the time the tile was closed. A period of 0 or less is taken as a day.
std::int64_t realignedPeriodStart(std::int64_t start, std::int64_t period, std::int64_t now);

}  // namespace OfferTileSteps
}  // namespace corvane
