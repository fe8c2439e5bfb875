/*
 * Fills one line of an offer tile from a shop item and remembers that item, so that a later press
 * of the line's button can open its chest. Filling takes one of two routes, an amount beside a
 * currency icon or a picture. Each route also switches off parts that the other switches on,
 * because the same line is filled again for later offers.
 */
#include "shop/offers/shop_special_offer_item_handler.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "shop/store/shop_item.h"

namespace corvane {

void ShopSpecialOfferItemHandler::describe(Type<ShopSpecialOfferItemHandler>& type) {
    DESCRIBE_FIELDS(type, HeaderText, CurrencyAmountText, CoinsIcon, GemsIcon, MainIcon, RenderObjectsParent,
                    RenderImage, ChestDetailsPanel, InfoIcon, button);
    DESCRIBE_METHODS(type, ShowChestInfo);
}

void ShopSpecialOfferItemHandler::SetShopItem(const AssetRef<ShopItem>& shopItem) {
    shownItem = shopItem;
    const ShopItem& item = *shopItem;
    HeaderText->setText(item.GetLocalizedName());
    // Coins win over gems: an item with 500 coins and 20 gems shows only the 500 coins. An item
    // with neither amount takes the picture route.
    if (item.CoinsAmount >= 1) {
        showAmount(CoinsIcon, GemsIcon, item.CoinsAmount, item);
    } else if (item.GemsAmount >= 1) {
        showAmount(GemsIcon, CoinsIcon, item.GemsAmount, item);
    } else {
        showPicture(item);
    }
    // The button and the info icon follow one flag, so the icon never marks a line that cannot be
    // pressed.
    const bool isChest = static_cast<bool>(item.Chest);
    button->setEnabled(isChest);
    InfoIcon->object().setActive(isChest);
}

void ShopSpecialOfferItemHandler::showAmount(Ref<Image> shownIcon, Ref<Image> hiddenIcon, int amount,
                                             const ShopItem& item) {
    shownIcon->object().setActive(true);
    hiddenIcon->object().setActive(false);
    CurrencyAmountText->object().setActive(true);
    CurrencyAmountText->setText(toText(amount) + " ");
    if (RenderObjectsParent) RenderObjectsParent->setActive(false);
    RenderImage->object().setActive(false);
    MainIcon->object().setActive(true);
    MainIcon->sprite = item.ShopTileSprite;
}

/// Chests and other goods have a picture of their own, when the line has pictures at all, and no amount. The currency
/// icons stay as the line's last goods left them.
void ShopSpecialOfferItemHandler::showPicture(const ShopItem& item) {
    CurrencyAmountText->object().setActive(false);
    if (!RenderObjectsParent) return;
    RenderObjectsParent->setActive(true);
    RenderImage->object().setActive(true);
    MainIcon->object().setActive(false);
    // The name must match exactly; when no child bears the item's name, all of them end up hidden.
    for (const Ref<SceneObject>& picture : RenderObjectsParent->children())
        picture->setActive(picture->name() == item.name());
}

void ShopSpecialOfferItemHandler::ShowChestInfo() {
    // Until the first `SetShopItem` there is no item, and a press does nothing.
    if (!shownItem || !shownItem->Chest) return;
    // The panel is set up before it is activated, so whatever it does on activation already finds
    // this chest.
    ChestDetailsPanel->ChestConfig = shownItem->Chest;
    ChestDetailsPanel->IsBuyButtonVisible = false;
    ChestDetailsPanel->object().setActive(true);
}

}  // namespace corvane
