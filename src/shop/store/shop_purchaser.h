#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"
#include "services/store/store_service.h"
#include "shop/store/product_ids.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class ShopManager;
class Text;

/// Buys one product for a tile or popup: shows its price, covers the screen while the store works, and hands the
/// delivery to the tile, or grants the offer in flight itself when the tile binds nothing.
class ShopPurchaser : public Component {
public:
    using ProductList = corvane::ProductList;

    static void describe(Type<ShopPurchaser>& type);

    void GenerateListOfProducts();
    /// An id that no entry has keeps the entry, but cannot be bought.
    void ChangeProductID(std::string_view fullId);
    /// Ready again, for NONE.
    void ResetPurchaser();
    void Initialize();
    void UpdateText();
    void SetBackgroundFade(bool enabled);

    /// The buy button.
    void BuyProduct();
    void ContinueByuing();
    void BreakBuying();
    void BuyProductID(const std::string& fullId);
    /// The restore button: the store delivers what it owns by itself.
    void RestorePurchases();
    void InternalStartRestore();
    void InternalRestoreFinished(bool success);

    /// The offer that a delivery of this purchaser's purchase grants: the one in flight when it was bought.
    ShopOffer BoughtOffer(const StoreProduct& product) const;

    bool IsPurchaserReady() const { return isPurchaserReady; }
    const std::string& ProductID() const { return productID; }

    BoundEvent<> OnPurchaseStarted;
    /// For the tile; the delivered product is the store manager's `GetPurchaseArgs`. Without bound calls, the
    /// purchaser grants the offer in flight itself.
    BoundEvent<> OnPurchaseComplete;
    /// Without listeners, the purchaser hides the fade itself.
    BoundEvent<> OnPurchaseFailed;
    Ref<Text> priceText;
    ProductList package = ProductList::NONE;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void CompletePurchase(const StoreProduct& product);
    void UnknownOfferPurchaseCompleted(const StoreProduct& product);
    void FailPurchase(const StoreProduct& product, PurchaseFailureReason reason);
    /// Busy with a purchase of that product.
    bool waitsFor(const StoreProduct& product) const { return !isPurchaserReady && product.id == buyingID; }
    void refuse(ShopManager& shop);
    void refuseWhileBusy(ShopManager& shop);
    void keepRunningPurchase(ShopManager& shop);
    void becomeReady();

    std::map<ProductList, std::string> dictOfProducts;
    bool isPurchaserReady = true;
    /// Valid: the id is one of the table's.
    bool isKnownProduct = false;
    std::string productID;
    std::string buyingID;
    std::optional<PotentialPurchaseOffer> buyingOffer;
    std::string buyingOfferName;
};

}  // namespace corvane
