/*
 * Holds the steps that offer tiles share, namely the purchase fade, the finishing of a loaded
 * picture and the price on the buy label, and the base tile built on them. One loop does the work
 * for the label; the other forms only hand it a function that names the product, either a fixed
 * one or that of the offer on show. The base tile fixes the order of the start and leaves the
 * period and the drawing of offers to its subclasses.
 */
#include "shop/offers/shop_tile_offer.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/fade_manager.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_3d_offer_prefabs_initializer.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/wait_utils.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {
namespace {

// There is no wait after the last try, so six tries span five waits, about 2.5 seconds.
constexpr int kPriceTries = 6;

}  // namespace

void showPurchaseFade(bool on) {
    if (const Ref<FadeManager> fades = FadeManager::Instance()) setActiveIfAny(fades->Fade, on);
}

void finishOfferPicture(Ref<SceneObject> loadedObject, const std::optional<ShopOffer>& offer,
                        Ref<SceneObject> loadingIndicator, RenderedToTextureObjectHandler& view,
                        const Tracked& listener) {
    // A null object, one without an initializer, or a missing offer skips only the handing over of
    // goods; the indicator below is still hidden.
    if (const Ref<Shop3dOfferPrefabsInitializer> models =
            loadedObject ? loadedObject->find<Shop3dOfferPrefabsInitializer>() : nullptr;
        models && offer)
        models->SetOffer(*offer);
    if (!loadingIndicator) return;
    // One load is one call: the listener goes once the picture is there, and the tile has to add
    // it again for a later one.
    view.OnOfferObjectAsyncLoadingCompleted.removeOwnedBy(listener);
    loadingIndicator->setActive(false);
}

Routine fillBuyLabel(Ref<Text> label, std::string productSuffix) {
    // The suffix is moved into the function, so the routine does not depend on the caller's
    // string.
    return fillBuyLabel(std::move(label), [productSuffix = std::move(productSuffix)] {
        return std::optional<std::string>(productSuffix);
    });
}

// Both parameters are taken by value because the routine is suspended between tries; its own
// copies survive the waits, where references to temporaries would dangle.
Routine fillBuyLabel(Ref<Text> label, std::function<std::optional<std::string>()> productSuffix) {
    for (int attempt = 0; attempt < kPriceTries; ++attempt) {
        const std::optional<std::string> product = productSuffix();
        if (!product) co_return;
        const Ref<ShopManager> shop = ShopManager::Instance();
        const std::string buyText = Localizer::text("BUY_BUTTON");
        // Without a store manager the buy text stands in for the price, and the test below rejects
        // it just as it rejects "0" and an empty string.
        const std::string price = shop ? shop->GetLocalizedPriceString(*product) : buyText;
        if (price != "0" && !price.empty() && price != buyText) {
            label->setText(formatText(Localizer::text("BUY_NOW_FOR"), price));
            co_return;
        }
        // The label may still carry the price of an earlier offer, so the plain text replaces it
        // before the wait.
        label->setText(buyText);
        if (attempt + 1 < kPriceTries) co_await WaitUtils::Realtime::WaitFor500Ms;
    }
}

Routine fillBuyLabelOfShownOffer(Ref<Text> label, const std::optional<ShopOffer>& shown) {
    // If the offer changes between the second and third try, the third asks for the new offer's
    // price.
    return fillBuyLabel(std::move(label),
                        [&shown] { return shown ? std::optional(shown->TransactionIdSuffix()) : std::nullopt; });
}

void ShopTileOffer::describe(Type<ShopTileOffer>& type) {
    DESCRIBE_FIELDS(type, HeaderText, TimeLeftText, BuyNowForText, activePurchaser, WelcomeOfferUIObject,
                    RenderedToTextureObjectHandler, Shop3DOfferUIHandler, LoadingIndicator, ParentForInactiveState);
}

void ShopTileOffer::onStart() {
    // The order matters: this resets any duration assigned before the start, `SetDuration` may
    // then replace it, and the time-left label is shown or hidden by the result.
    Duration = kDefaultDuration;
    OfferTileSteps::initializeWhenShopIsReady(*this);
    OfferTileSteps::fadeWhilePurchasing(*activePurchaser, *this);
    SetTimestampIfZero();
    SetDuration();
    ShouldShowTimeLeftLabel();
    ChangeDisplayedOffer();
}

void ShopTileOffer::initialize() {
    isInitialized = true;
    initializeSetRestoreOff();
    // The tile's listeners leave the event here, so that another completion does not initialize it
    // again.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->InitializationCompleted.removeOwnedBy(*this);
}

void ShopTileOffer::activateFade() { showPurchaseFade(true); }

void ShopTileOffer::deactivateFade() { showPurchaseFade(false); }

void ShopTileOffer::ShowLoadingIndicator() { setActiveIfAny(LoadingIndicator, true); }

void ShopTileOffer::InformAboutAccountIssue() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

// The duration is read only at this call, so a later change needs another call to reach the label.
void ShopTileOffer::ShouldShowTimeLeftLabel() { TimeLeftText->object().setActive(Duration != -1); }

void ShopTileOffer::OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject) {
    finishOfferPicture(loadedObject, displayedOffer, LoadingIndicator, *RenderedToTextureObjectHandler, *this);
}

Routine ShopTileOffer::UpdateOfferCost() {
    if (!displayedOffer) co_return;
    co_await fillBuyLabelOfShownOffer(BuyNowForText, displayedOffer);
}

}  // namespace corvane
