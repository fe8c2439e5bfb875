#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class RenderedToTextureObjectHandler;
class Shop3DOfferUIHandler;
class ShopPurchaser;
class ShopSpecialOfferItemHandler;
class Text;

/// The shop's tile of the special offer: the welcome offers first, then coins, gems and a chest matched to what the
/// player spends. It counts down the offer's day, and draws the next offer when the day ends or the offer is bought.
/// A day that ends while the tile is shown starts the next on the old grid; buying the offer starts it at once.
class ShopSpecialOfferTileHandler : public Component {
public:
    static constexpr std::int64_t SPECIAL_OFFER_DURATION = 86400;

    static void describe(Type<ShopSpecialOfferTileHandler>& type);

    /// Draws and shows the special offer of the moment.
    void ChangeDisplayedOffer();
    /// Bound to the buy button, before the purchaser buys.
    void ButtonBuyClicked();
    /// Bound to the purchaser's completion.
    void SpecialOfferPurchaseCompleted();
    void SetOfferPercentageDiscountAfterShopInitialization();

    /// Once the store is ready.
    void initialize();
    void activateFade();
    void deactivateFade();
    void ShowLoadingIndicator();
    void OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject);
    /// The store manager's popup that the shop is not ready.
    void InformAboutAccountIssue();
    /// Fills the buy label with the store's price of the offer on show, trying six times half a second apart.
    Routine UpdateSpecialOfferCost();

    const std::optional<ShopOffer>& DisplayedOffer() const { return displayedOffer; }

private:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    std::vector<Ref<ShopSpecialOfferItemHandler>> ItemHandlers;
    Ref<Text> HeaderText;
    Ref<Text> TimeLeftText;
    Ref<Text> TotalValueText;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> activePurchaser;
    /// The goods lines, for an offer without a picture.
    Ref<SceneObject> SpecialOfferUIObject;
    /// The layout of an offer with a picture.
    Ref<SceneObject> WelcomeOfferUIObject;
    Ref<corvane::RenderedToTextureObjectHandler> RenderedToTextureObjectHandler;
    Ref<corvane::Shop3DOfferUIHandler> Shop3DOfferUIHandler;
    /// Optional.
    Ref<SceneObject> LoadingIndicator;

    std::optional<ShopOffer> displayedOffer;
    bool isInitialized = false;
};

}  // namespace corvane
