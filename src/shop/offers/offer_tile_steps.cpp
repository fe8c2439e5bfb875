/*
 * Steps that offer tiles call around a purchase, a picture and a countdown. A purchase is recorded
 * with `rememberPurchase` before it starts; on delivery `deliveredOfferInFlight` compares that
 * record with the delivered product, and the tile either grants the goods or reports a foreign
 * purchase. The shop manager holds the record between those calls, so these functions keep no
 * state of their own.
 */
#include "shop/offers/offer_tile_steps.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane::OfferTileSteps {

// Matching the ids keeps a record left from another purchase from granting its goods for this one.
// No shop, no delivered purchase and no record all give null.
const PotentialPurchaseOffer* deliveredOfferInFlight() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shop->GetPurchaseArgs()) return nullptr;
    const PotentialPurchaseOffer* held = shop->GetPotencialPurchaseOffer();
    return held && held->Id == shop->GetPurchaseArgs()->id ? held : nullptr;
}

bool grantDeliveredOffer() {
    const PotentialPurchaseOffer* bought = deliveredOfferInFlight();
    if (!bought) return false;
    // A non-null result above already proves that the shop and its purchase arguments exist, so
    // neither is tested again.
    ShopManager& shop = *ShopManager::Instance();
    shop.ConsumeItems(*shop.GetPurchaseArgs(), bought->Offer.ShopItems, "");
    return true;
}

void rememberPurchase(const ShopOffer& offer, const ShopPurchaser& purchaser, const std::string& kind) {
    ShopManager& shop = *ShopManager::Instance();
    shop.IsPurchase = true;
    shop.GeneratePotencialPurchaseOffer(offer.TransactionIdSuffix(), purchaser.ProductID(), offer);
    shop.SavePotencialPurchaseOffer(kind, offer.ShopItems);
}

void reportForeignPurchase(Component& host, Callback<> informAboutAccountIssue, Ref<ShopPurchaser> purchaser) {
    const Ref<InternetConnectionManager> connection = InternetConnectionManager::Instance();
    if (!connection) return;
    // The answer comes later, so the purchaser is tested inside the callback, when it is used.
    host.start(connection->checkConnection(std::move(informAboutAccountIssue), {&host, [purchaser] {
                                                                                    if (purchaser)
                                                                                        purchaser->BreakBuying();
                                                                                }}));
}

void loadOfferPicture(ShopTileOffer& tile) {
    // Listening starts before the load is requested, so that a load finishing at once is not
    // missed.
    if (tile.LoadingIndicator) {
        tile.RenderedToTextureObjectHandler->OnOfferObjectAsyncLoadingCompleted.add(
            &tile, &ShopTileOffer::OnLoading3DObjectCompleted);
    }
    tile.RenderedToTextureObjectHandler->ShowOfferObject(tile.DisplayedOffer()->Rendered3DPrefabName);
}

void startPeriodOnceShopIsReady(std::int64_t& periodStart, const Tracked& tile) {
    // A start of 0 means that the period has never begun; another value is kept, so reopening the
    // shop does not restart the countdown.
    if (periodStart == 0) periodStart = Utils::getSystemTimestamp();
    GameData& hub = *GameData::Instance();
    if (hub.ShouldMakeNewOfferForRestore()) hub.TurnOffNewOfferForRestore();
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->InitializationCompleted.removeOwnedBy(tile);
}

void allowBuying(ShopPurchaser& purchaser, bool allowed) {
    if (const Ref<Button> button = purchaser.object().find<Button>()) button->setInteractable(allowed);
}

std::int64_t remotePeriod(std::string_view resource, std::string_view attribute, std::int64_t defaultSeconds) {
    const std::int64_t period = RemoteConfigManager::GetResourceAttribute(resource, attribute, defaultSeconds);
    if (period > 0) return period;
    Debug::LogError(
        formatText("{0}/{1} is {2}, and the offer lasts {3} s", resource, attribute, period, defaultSeconds));
    return defaultSeconds;
}

std::string endsInText(std::int64_t remainingSeconds) {
    return formatText(Localizer::text("ENDS_IN"), Utils::timeInSecondsToHMS(remainingSeconds, false));
}

std::int64_t realignedPeriodStart(std::int64_t start, std::int64_t period, std::int64_t now) {
    // This also keeps the remainder below from dividing by zero.
    if (period <= 0) {
        Debug::LogWarning(formatText("An offer period of {0} s is taken as a day", period));
        period = Utils::DAY_IN_SECONDS;
    }
    // With start 100, period 60 and now 250, 150 s have passed, 30 of them in the current period,
    // which therefore began at 220, or 100 + 2 * 60.
    return now - (now - start) % period;
}

}  // namespace corvane::OfferTileSteps
