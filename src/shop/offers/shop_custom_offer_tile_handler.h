#pragma once

#include <vector>

#include "shop/offers/timed_offer_tile.h"

namespace corvane {

class ShopSpecialOfferItemHandler;
class SkillCardHandler;

/// The shop's tile of the custom offer: the second welcome offer, a fixed cards offer, then card bundles made for the
/// player, else a rotation of remotely configured offers. It shows a picture, a row of three cards or one line per
/// goods, counts down the offer's period, and moves the rotation on when the period ends or the offer is bought.
class ShopCustomOfferTileHandler : public TimedOfferTile {
public:
    static void describe(Type<ShopCustomOfferTileHandler>& type);

    /// Its first three goods each hold a card.
    static bool isCardsOffer(const ShopOffer& offer);

    void ChangeDisplayedOffer() override;
    /// Bound to the purchaser's completion.
    void CustomOfferPurchaseCompleted() { purchaseCompleted(); }

private:
    static constexpr int kCards = 3;

    std::int64_t& periodStart() const override;
    std::string offerKind() const override { return "CUSTOM_OFFER"; }
    void retireOffer(bool wasBought) override;
    void SetDuration() override;

    void showPicture();
    void showCards();

    std::vector<Ref<ShopSpecialOfferItemHandler>> ItemHandlers;
    Ref<Text> TotalValueText;
    /// Without a picture: the goods lines, or the cards.
    Ref<SceneObject> CustomOfferUIObject, ItemsOfferUIObject, CardsOfferUIObject;
    std::vector<Ref<SceneObject>> CardsParents;
    Ref<SkillCardHandler> CardPrefab;
    Ref<Text> CardsOfferCoinsAmount;

    std::vector<Ref<SkillCardHandler>> skillCards;
};

}  // namespace corvane
