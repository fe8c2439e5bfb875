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
class SkillCardHandler;
class Text;

/// The shop's tile of the custom offer: the second welcome offer, a fixed cards offer, then card bundles made for the
/// player, else a rotation of remotely configured offers. It shows a picture, a row of three cards or one line per
/// goods, counts down the offer's period, and moves the rotation on when the period ends or the offer is bought.
class ShopCustomOfferTileHandler : public Component {
public:
    static void describe(Type<ShopCustomOfferTileHandler>& type);

    /// Its first three goods each hold a card.
    static bool isCardsOffer(const ShopOffer& offer);

    /// Draws and shows the custom offer of the moment.
    void ChangeDisplayedOffer();
    /// The seconds left of the period; 0 or less once it is over.
    std::int64_t getOfferSecondsRemaining() const;
    /// Bound to the buy button, before the purchaser buys.
    void ButtonBuyClicked();
    /// Bound to the purchaser's completion.
    void CustomOfferPurchaseCompleted();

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
    static constexpr int kCards = 3;

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    void showCards();

    std::vector<Ref<ShopSpecialOfferItemHandler>> ItemHandlers;
    Ref<Text> HeaderText;
    Ref<Text> TimeLeftText;
    Ref<Text> TotalValueText;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> activePurchaser;
    /// Without a picture: the goods lines, or the cards.
    Ref<SceneObject> CustomOfferUIObject;
    /// The layout of an offer with a picture.
    Ref<SceneObject> WelcomeOfferUIObject;
    Ref<SceneObject> ItemsOfferUIObject, CardsOfferUIObject;
    std::vector<Ref<SceneObject>> CardsParents;
    Ref<SkillCardHandler> CardPrefab;
    Ref<Text> CardsOfferCoinsAmount;
    /// In seconds; the remote configuration may say otherwise at the start.
    std::int64_t CustomOfferDuration = 86400;
    Ref<corvane::RenderedToTextureObjectHandler> RenderedToTextureObjectHandler;
    Ref<corvane::Shop3DOfferUIHandler> Shop3DOfferUIHandler;
    /// Optional.
    Ref<SceneObject> LoadingIndicator;

    std::optional<ShopOffer> displayedOffer;
    bool isInitialized = false;
    std::vector<Ref<SkillCardHandler>> skillCards;
};

}  // namespace corvane
