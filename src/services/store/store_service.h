#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(ProductType, Consumable, NonConsumable, Subscription);
CORVANE_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable);
CORVANE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
             SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
CORVANE_ENUM(PurchaseProcessingResult, Complete, Pending);
/// How the store answers a question about a subscription. Only `Yes` counts.
CORVANE_ENUM(StoreAnswer, Yes, No, Unsupported);

/// What the game asks the store to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    /// In the local currency; 0 for a product that the store does not sell.
    double price = 0;
    std::string isoCurrencyCode;
    /// Empty for a product that the store does not sell.
    std::string priceText;
    std::string title;
    bool availableToPurchase = false;
    /// JSON. Empty unless the product is owned or being delivered.
    std::string receipt;
    /// The purchase being delivered; empty otherwise.
    std::string transactionId;

    bool hasReceipt() const { return !receipt.empty(); }
};

struct StorePurchase {
    StoreProduct product;
    /// Bought and confirmed before, and delivered again because this installation does not remember it.
    bool isRestore = false;
};

/// The store's view of one subscription.
struct SubscriptionInfo {
    std::string productId;
    StoreAnswer subscribed = StoreAnswer::Unsupported;
    StoreAnswer freeTrial = StoreAnswer::Unsupported;
    StoreAnswer cancelled = StoreAnswer::Unsupported;
    /// On the wall clock; the end of the period that has been paid for.
    std::int64_t expiry = 0;
};

/// Whoever the store reports to. A purchase is delivered until it is confirmed: by answering `Complete` at once, or
/// later with `StoreService::confirm`.
struct StoreListener {
    Callback<> initialized;
    Callback<StoreInitializationFailure> initializeFailed;
    Callback<const StorePurchase&, PurchaseProcessingResult&> processPurchase;
    Callback<const StoreProduct&, PurchaseFailureReason> purchaseFailed;
};

/// The platform's in-app purchases. It answers on the main thread in a later frame, never inside a call.
class StoreService {
public:
    static std::unique_ptr<StoreService> create();
    virtual ~StoreService() = default;

    /// May be asked again, also after it failed. Once ready it delivers again what was paid for and never confirmed,
    /// and, as restores, what is owned but missing from its cache.
    virtual void initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    virtual bool isReady() const = 0;

    /// None before it is ready, and for a product that was not asked for.
    virtual const StoreProduct* product(std::string_view id) const = 0;
    virtual std::vector<StoreProduct> products() const = 0;

    /// The outcome reaches the listener: a delivery, or a failure with its reason.
    virtual void buy(std::string_view id) = 0;
    /// From `buy` until the store has answered it, during which it refuses another purchase.
    virtual bool isBuying() const = 0;
    /// Ends the delivery of the purchase that the product carries. Again, or with nothing to confirm, it does nothing.
    virtual void confirm(const StoreProduct& product) = 0;

    /// Introductory prices as JSON, by store-specific id.
    virtual std::map<std::string, std::string> introductoryPrices() const = 0;
    /// None for a product that is no subscription or has no receipt. Cheap enough to ask every second.
    virtual std::optional<SubscriptionInfo> readSubscription(const StoreProduct& product,
                                                             std::string_view introductoryPriceJson) const = 0;

    /// Where it remembers what it has delivered. Deleting the folder has owned purchases delivered again.
    virtual std::filesystem::path cacheFolder() const = 0;
    /// Deletes the cache folder, and forgets too what it remembers without it, such as in a folder that cannot be
    /// written to: owned purchases are delivered again at the next initialisation.
    virtual void forgetDeliveries() = 0;
};

}  // namespace corvane
