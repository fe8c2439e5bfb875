#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class RenderedToTextureObjectHandler;
class Shop3DOfferUIHandler;
class ShopItem;
class ShopPurchaser;
class Text;

/// A popup that sells one offer outside the shop screen: its picture, its lines and a buy button with the store's
/// price. Its caller fills it with `SetDisplayedOffer` and then shows `MainObject`.
class ShopOfferPopupHandler : public Component {
public:
    static void describe(Type<ShopOfferPopupHandler>& type);

    void SetDisplayedOffer(const ShopOffer& shopOffer);
    /// Written as it stands.
    void SetHeaderText(const std::string& headerText);
    void ButtonBuyClicked();
    void PurchaseCompleted();
    /// Stays open while a purchase runs.
    void ClosePopup();
    void InformAboutAccountIssue();
    Routine UpdateSpecialOfferCost();
    /// Once the store is ready.
    void initialize();
    /// While its purchaser buys.
    void activateFade();
    void deactivateFade();

    const std::optional<ShopOffer>& DisplayedOffer() const { return displayedOffer; }

    Ref<SceneObject> MainObject;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> ActivePurchaser;
    Ref<corvane::RenderedToTextureObjectHandler> RenderedToTextureObjectHandler;
    Ref<corvane::Shop3DOfferUIHandler> Shop3DOfferUIHandler;
    /// Optional.
    Ref<SceneObject> LoadingIndicator;

private:
    void onStart() override;
    void onEnable() override;

    void ShowLoadingIndicator();
    void OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject);
    Callback<> backKeyEntry();
    void popBackKeyEntry();

    std::optional<ShopOffer> displayedOffer;
};

/// Writes its goods' coins into the text on its own object.
class ShopOfferCurrencyAmount : public Component {
public:
    static void describe(Type<ShopOfferCurrencyAmount>& type);

    AssetRef<corvane::ShopItem> ShopItem;

private:
    void onStart() override;
};

}  // namespace corvane
