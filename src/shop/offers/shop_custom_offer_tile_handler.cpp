/*
 * Runs the shop tile that shows one custom offer at a time, as a picture, a set of cards or a list
 * of items, and replaces it when its period ends or it is bought. onUpdate counts down from a
 * start time kept in the profile. Both endings note the offer as seen and advance the profile's
 * offer index before they call ChangeDisplayedOffer. That method asks the offers manager for the
 * next offer, points the purchaser at its product and fills the matching layout.
 */
#include "shop/offers/shop_custom_offer_tile_handler.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {

void ShopCustomOfferTileHandler::describe(Type<ShopCustomOfferTileHandler>& type) {
    DESCRIBE_FIELDS(type, ItemHandlers, HeaderText, TimeLeftText, TotalValueText, BuyNowForText, activePurchaser,
                    CustomOfferUIObject, WelcomeOfferUIObject, ItemsOfferUIObject, CardsOfferUIObject, CardsParents,
                    CardPrefab, CardsOfferCoinsAmount, CustomOfferDuration, RenderedToTextureObjectHandler,
                    Shop3DOfferUIHandler, LoadingIndicator);
    DESCRIBE_METHODS(type, ButtonBuyClicked, CustomOfferPurchaseCompleted);
}

// Checks each of the first kCards items, so that showCards can take front() of their SkillCards.
// The coin item behind them is not examined.
bool ShopCustomOfferTileHandler::isCardsOffer(const ShopOffer& offer) {
    if (offer.ShopItems.size() < kCards) return false;
    for (int index = 0; index < kCards; ++index) {
        const AssetRef<ShopItem>& goods = offer.ShopItems[static_cast<std::size_t>(index)];
        if (!goods || goods->SkillCards.empty()) return false;
    }
    return true;
}

void ShopCustomOfferTileHandler::onStart() {
    OfferTileSteps::initializeWhenShopIsReady(*this);
    OfferTileSteps::fadeWhilePurchasing(*activePurchaser, *this);
    // Settled at the start because both the countdown and the realignment of an ended period
    // measure by it.
    CustomOfferDuration = OfferTileSteps::remotePeriod("CustomShopOffers", "OfferTimeSeconds", CustomOfferDuration);
    ChangeDisplayedOffer();
}

void ShopCustomOfferTileHandler::initialize() {
    isInitialized = true;
    OfferTileSteps::startPeriodOnceShopIsReady(GameData::Instance()->CustomOfferTimestamp(), *this);
}

void ShopCustomOfferTileHandler::onEnable() { OfferTileSteps::redrawAfterRestoreOrUpdatePrice(*this); }

void ShopCustomOfferTileHandler::activateFade() { showPurchaseFade(true); }

void ShopCustomOfferTileHandler::deactivateFade() { showPurchaseFade(false); }

void ShopCustomOfferTileHandler::ShowLoadingIndicator() { setActiveIfAny(LoadingIndicator, true); }

void ShopCustomOfferTileHandler::InformAboutAccountIssue() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

void ShopCustomOfferTileHandler::OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject) {
    finishOfferPicture(loadedObject, displayedOffer, LoadingIndicator, *RenderedToTextureObjectHandler, *this);
}

Routine ShopCustomOfferTileHandler::UpdateSpecialOfferCost() {
    return fillBuyLabelOfShownOffer(BuyNowForText, displayedOffer);
}

// Zero or negative once the period is over. A start of 1000 with a duration of 600 leaves 100 at
// time 1500.
std::int64_t ShopCustomOfferTileHandler::getOfferSecondsRemaining() const {
    return GameData::Instance()->CustomOfferTimestamp() + CustomOfferDuration - Utils::getSystemTimestamp();
}

// Called at the start, when a period ends and after a purchase. Callers advance the offer index
// and note the old offer first, since displayedOffer is overwritten here.
void ShopCustomOfferTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    ShopOffersManager& offers = *ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers.GenerateCustomOffer();
    const bool showsCards = offer && isCardsOffer(*offer);
    if (showsCards && !CardsParents.empty()) {
        // The tile always shows a newly drawn bundle, never the one kept from before.
        GameData& hub = *GameData::Instance();
        // LastDisplayedCardsBundleOffer is left as it is, so the bundle generator goes on passing
        // over the kind saved last.
        hub.SavedCardsBundleOfferName().clear();
        hub.SavedCardsBundleOfferIdSuffix().clear();
        hub.SavedCardsBundleOfferCards().clear();
        offer = offers.GenerateCustomOffer();
    }
    // The previous offer stays in view, but an offer that could not be made is never sold.
    OfferTileSteps::allowBuying(*activePurchaser, offer.has_value());
    if (!offer) return;
    // From here on the code reads displayedOffer, as the local offer has been moved from.
    displayedOffer = std::move(offer);
    TotalValueText->setText(
        formatText(Localizer::text("OFFER_VALUE_OFF"), toText(displayedOffer->DiscountPercentage) + "%"));
    // Started after displayedOffer is replaced, because the label is filled from it.
    start(UpdateSpecialOfferCost());
    activePurchaser->GenerateListOfProducts();
    // The full product id is the shop's prefix plus the offer's suffix; for a card bundle that
    // suffix was chosen by the bundle's worth. The price charged therefore follows the offer on
    // show.
    activePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    // The offer's name doubles as a localization key, so a kind such as "CARDS_BUNDLE_MIX" needs a
    // text of that name.
    HeaderText->setText(Localizer::text(displayedOffer->Name));

    const bool hasPicture = !displayedOffer->Rendered3DPrefabName.empty();
    WelcomeOfferUIObject->setActive(hasPicture);
    CustomOfferUIObject->setActive(!hasPicture);
    if (hasPicture) {
        // Subscribed before the load is requested, so that even a load that completes at once is
        // noticed.
        if (LoadingIndicator) {
            RenderedToTextureObjectHandler->OnOfferObjectAsyncLoadingCompleted.add(
                this, &ShopCustomOfferTileHandler::OnLoading3DObjectCompleted);
        }
        RenderedToTextureObjectHandler->ShowOfferObject(displayedOffer->Rendered3DPrefabName);
        Shop3DOfferUIHandler->SetDisplayedOffer(*displayedOffer);
        // A picture offer has its own layout, so the cards and item slots below are not touched.
        return;
    }
    CardsOfferUIObject->setActive(showsCards);
    ItemsOfferUIObject->setActive(!showsCards);
    if (showsCards) return showCards();
    // Stops at the shorter of the two lists, as an offer may have more or fewer items than the
    // tile has slots.
    for (std::size_t index = 0; index < displayedOffer->ShopItems.size() && index < ItemHandlers.size(); ++index)
        ItemHandlers[index]->SetShopItem(displayedOffer->ShopItems[index]);
}

void ShopCustomOfferTileHandler::showCards() {
    // The card objects are created on first use and reused for later bundles; creating them each
    // time would pile them up in the slots.
    if (skillCards.empty()) {
        for (const Ref<SceneObject>& slot : CardsParents) skillCards.push_back(instantiate(CardPrefab, slot));
    }
    // isCardsOffer vouches for the first kCards items, so CardsParents must not have more slots
    // than that: the coin item has no SkillCards to take front() of.
    for (std::size_t index = 0; index < skillCards.size() && index < displayedOffer->ShopItems.size(); ++index) {
        // The generator writes "ID COUNT", so "abc 20" splits into the skill's id and the number
        // shown on the card.
        const std::vector<std::string> parts = split(displayedOffer->ShopItems[index]->SkillCards.front(), ' ');
        if (parts.size() < 2) return Debug::LogError("Error parsing skill cards data in ShopItem");
        skillCards[index]->SetMultipleAmount(parseInt(parts[1]).value_or(0));
        const AssetRef<Skill>* skill = skillCatalogue().SkillsDictionary.get(parts[0]);
        // An unknown skill or a malformed entry ends the whole fill, leaving later cards and the
        // coin label as they were.
        if (!skill) return Debug::LogError(formatText("A card bundle names the unknown skill {0}", parts[0]));
        skillCards[index]->setSkill(*skill);
    }
    // The generator appends the coins after the cards, which is why the last item holds the bonus.
    CardsOfferCoinsAmount->setText("+" + toText(displayedOffer->ShopItems.back()->CoinsAmount));
}

void ShopCustomOfferTileHandler::ButtonBuyClicked() {
    if (displayedOffer) OfferTileSteps::rememberPurchase(*displayedOffer, *activePurchaser, "CUSTOM_OFFER");
}

void ShopCustomOfferTileHandler::CustomOfferPurchaseCompleted() {
    GameData& hub = *GameData::Instance();
    if (OfferTileSteps::grantDeliveredOffer()) {
        // A purchase starts a full new period from this moment, whereas a period that runs out is
        // realigned to the grid in onUpdate.
        hub.CustomOfferTimestamp() = Utils::getSystemTimestamp();
        // Read before ChangeDisplayedOffer puts the next offer in its place.
        if (displayedOffer) hub.AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
        ++hub.DisplayedCustomOfferIndex();
        ChangeDisplayedOffer();
    } else {
        OfferTileSteps::reportForeignPurchase(*this, {this, &ShopCustomOfferTileHandler::InformAboutAccountIssue},
                                              activePurchaser);
    }
    // Runs on both branches, so the back button action is cleared whether or not the purchase was
    // this tile's.
    hub.setAndroidBackButtonAction(nullptr);
}

void ShopCustomOfferTileHandler::onUpdate() {
    GameData& hub = *GameData::Instance();
    const std::int64_t remaining = getOfferSecondsRemaining();
    if (remaining > 0) {
        TimeLeftText->setText(OfferTileSteps::endsInText(remaining));
        return;
    }
    // A period that never started, 0, ends here too: the next starts on the clock's own grid of periods.
    hub.CustomOfferTimestamp() = OfferTileSteps::realignedPeriodStart(hub.CustomOfferTimestamp(), CustomOfferDuration,
                                                                      Utils::getSystemTimestamp());
    if (displayedOffer) hub.AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
    ++hub.DisplayedCustomOfferIndex();
    // Saved ahead of the draw, so the new period and index are kept even when no offer can be
    // made.
    hub.savePlayerData();
    // Has to precede the draw, so that the new period does not begin with the old card bundle.
    ShopOffersManager::Instance()->ClearShopCardsOffer();
    ChangeDisplayedOffer();
}

}  // namespace corvane
