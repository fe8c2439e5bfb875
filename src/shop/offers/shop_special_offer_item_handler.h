#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class ChestDetailsPanelHandler;
class Image;
class RawImage;
class ShopItem;
class Text;

/// One line of an offer tile for one goods: its name, and either an amount of coins or gems beside the currency's
/// icon, or a picture of the goods. A chest's line opens the chest's details.
class ShopSpecialOfferItemHandler : public Component {
public:
    static void describe(Type<ShopSpecialOfferItemHandler>& type);

    void SetShopItem(const AssetRef<ShopItem>& shopItem);
    /// Bound to the line's button.
    void ShowChestInfo();

    const AssetRef<ShopItem>& ShownItem() const { return shownItem; }

private:
    void showAmount(Ref<Image> shownIcon, Ref<Image> hiddenIcon, int amount, const ShopItem& item);
    void showPicture(const ShopItem& item);

    Ref<Text> HeaderText, CurrencyAmountText;
    Ref<Image> CoinsIcon, GemsIcon, MainIcon;
    /// Optional. Its children are pictures named after goods.
    Ref<SceneObject> RenderObjectsParent;
    Ref<RawImage> RenderImage;
    Ref<ChestDetailsPanelHandler> ChestDetailsPanel;
    Ref<Image> InfoIcon;
    Ref<Button> button;

    AssetRef<ShopItem> shownItem;
};

}  // namespace corvane
