#pragma once

#include <optional>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "services/store/store_service.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class ShopItem;
class ShopPurchaser;
class Text;

/// A pack of gems for real money, through the purchaser on the same object. The scene binds `PurchaseComplete` to
/// the purchaser's completion, beside its buy button's `ButtonBuyClicked` and `BuyProduct`.
class ShopGemsTileHandler : public Component {
public:
    static void describe(Type<ShopGemsTileHandler>& type);

    void ButtonBuyClicked();
    void PurchaseComplete();
    /// The base's gem tile grants otherwise.
    virtual void CompletePurchase(const StoreProduct& purchaseArgs);

    void activateFade();
    void deactivateFade();

protected:
    void onCreate() override;

    Ref<Text> CurrencyAmountText;
    AssetRef<ShopItem> ShopItem;
    std::optional<ShopOffer> displayedOffer;
    Ref<ShopPurchaser> purchaser;
};

/// Gems for coins, at the rate of one goods asset.
class ShopCoinsForGemsTileHandler : public Component {
public:
    static void describe(Type<ShopCoinsForGemsTileHandler>& type);

    void ExchangeCurrency();

private:
    void onStart() override;

    AssetRef<ShopItem> ShopItem;
    Ref<Text> CoinsText, GemsText;
};

}  // namespace corvane
