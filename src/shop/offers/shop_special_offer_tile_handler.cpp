#include "shop/offers/shop_special_offer_tile_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {

void ShopSpecialOfferTileHandler::describe(Type<ShopSpecialOfferTileHandler>& type) {
    type.base<TimedOfferTile>();
    DESCRIBE_FIELDS(type, ItemHandlers, TotalValueText, SpecialOfferUIObject);
    DESCRIBE_METHODS(type, SpecialOfferPurchaseCompleted);
}

std::int64_t& ShopSpecialOfferTileHandler::periodStart() const { return GameData::Instance()->SpecialOfferTimestamp(); }

void ShopSpecialOfferTileHandler::retireOffer(bool) { ShopOffersManager::Instance()->RemovePurhcasedDisplayedOffer(); }

void ShopSpecialOfferTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    ShopOffersManager& offers = *ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers.GenerateSpecialOffer();
    // The previous offer stays in view, but an offer that could not be made is never sold.
    OfferTileSteps::allowBuying(*activePurchaser, offer.has_value());
    if (!offer) return;
    displayedOffer = std::move(offer);
    for (std::size_t index = 0; index < displayedOffer->ShopItems.size() && index < ItemHandlers.size(); ++index)
        ItemHandlers[index]->SetShopItem(displayedOffer->ShopItems[index]);
    const std::string discount = offers.GetOfferPercentageDiscount(*displayedOffer);
    // Until the store has its prices there is nothing to compare the worth with, and the line waits for them
    // rather than read "NaN%".
    const bool isPriced = discount.find("NaN") == std::string::npos;
    TotalValueText->setText(isPriced ? formatText(Localizer::text("OFFER_VALUE_OFF"), discount) : "");
    if (!isPriced) {
        ShopManager::Instance()->ProductCatalogCompleted.add(
            this, &ShopSpecialOfferTileHandler::SetOfferPercentageDiscountAfterShopInitialization);
    }
    if (object().isActive()) startBuyLabel();
    activePurchaser->GenerateListOfProducts();
    activePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    HeaderText->setText(Localizer::text(displayedOffer->Name));

    const bool hasPicture = !displayedOffer->Rendered3DPrefabName.empty();
    WelcomeOfferUIObject->setActive(hasPicture);
    SpecialOfferUIObject->setActive(!hasPicture);
    if (!hasPicture) return;
    OfferTileSteps::loadOfferPicture(*this);
    Shop3DOfferUIHandler->SetDisplayedOffer(*displayedOffer);
}

void ShopSpecialOfferTileHandler::SetOfferPercentageDiscountAfterShopInitialization() {
    if (displayedOffer) {
        TotalValueText->setText(formatText(Localizer::text("OFFER_VALUE_OFF"),
                                           ShopOffersManager::Instance()->GetOfferPercentageDiscount(*displayedOffer)));
    }
    ShopManager::Instance()->ProductCatalogCompleted.removeOwnedBy(*this);
}

}  // namespace corvane
