#pragma once

#include <optional>

#include "state/hub/accessor_family.h"
#include "state/profile/profile_records.h"

namespace corvane {

struct SubscriptionData;

/// What the shop and its offers keep between runs. The rules are theirs; times are those of the game clock.
class GameDataShop : public AccessorFamily<GameDataShop> {
public:
    // Purchases.

    /// A product is recorded once, with its price. Saves.
    void AddVerifiedPurchase(std::string_view purchaseId, float purchaseDollarsPrice);
    /// Forgets a purchase that was never paid; the price recorded with it stays.
    void RemoveVerifiedPurchaseIds(std::string_view purchaseID);
    const std::vector<std::string>& GetVerifiedPurchasesIds() const;
    const std::vector<float>& GetVerifiedPurchasesDollarsPrices() const;
    bool IsPayingUser() const { return !GetVerifiedPurchasesIds().empty(); }

    int getTotalNumberOfPurchasedIAPS() const;
    void increaseTotalNumberOfPurchasedIAPS();
    std::int64_t getLastIAPTimestamp() const;
    void setLastIAPTimestamp(std::int64_t timestamp);
    float getTotalUSDSpent() const;
    void setTotalUSDSpent(float totalUSDSpent);

    /// These three save. A product that is restored twice is listed twice.
    void AddRestoredPurchase(std::string_view restoredId);
    void TurnOnNewOfferForRestore();
    void TurnOffNewOfferForRestore();
    const std::vector<std::string>& GetRestoredPurchasesIds() const;
    bool ShouldMakeNewOfferForRestore() const;

    /// None until the first claim.
    std::optional<SubscriptionData>& GetClaimSubscriptionData();
    void SetSubscriptionData(const SubscriptionData& newSubscriptionData);
    bool wasVerifiedTrialSubscription() const;
    void setVerifiedTrialSubscription();

    /// The offer being bought, kept in case the store delivers it after a restart: its name, the asset names of its
    /// goods, the product that it is for, the goods that are no assets, each as JSON, and for a link's bundle the link.
    std::string& CurrentOfferName();
    std::vector<std::string>& CurrentOfferItems();
    std::string& CurrentOfferProductId();
    std::vector<std::string>& CurrentOfferGoods();
    std::string& CurrentOfferLink();
    /// The offers kept for purchases of other products than the current offer's.
    std::vector<KeptPurchaseOffer>& OtherOffersInFlight();
    /// The store's ids of the purchases that have been granted.
    std::vector<std::string>& GrantedStoreTransactions();
    /// What is kept for that product: the current offer, or that of an earlier purchase which has not been delivered
    /// yet. None for an empty id.
    std::optional<KeptPurchaseOffer> KeptOfferFor(std::string_view productId);
    /// Before the current offer is replaced by one for that product: the current one, when it is for another product,
    /// is kept among the earlier ones. A purchase of it may have been paid for and still be on its way.
    void SetCurrentOfferAside(std::string_view productId);
    /// Once its goods are given, or its purchase ended unpaid.
    void ForgetKeptOffer(std::string_view productId);
    /// The link kept with that product's offer, once.
    std::string TakeKeptLink(std::string_view productId);

    // Offers.

    void AddSeenOfferPopup(std::string_view offerPopupIdSuffix);
    void AddSeenSpecialOfferId(std::string_view specialOfferIdSuffix);
    const std::vector<std::string>& GetSeenOfferPopups() const;
    const std::vector<std::string>& GetSeenSpecialOfferIds() const;

    /// Saves.
    void SaveDisplayedSpecialOffer(int averagePurchaseCostCents, int randomOffer);
    int DisplayedSpecialOffer_AveragePurchaseCostCents() const;
    int DisplayedSpecialOffer_RandomOffer() const;
    std::int64_t& SpecialOfferTimestamp();
    std::int64_t& SpecialOfferNotificationTimestamp();
    std::string& SpecialOfferName();
    std::string& SpecialOfferIdSuffix();
    std::vector<std::string>& SpecialOfferItems();

    std::int64_t& CustomOfferTimestamp();
    int& DisplayedCustomOfferIndex();

    /// Queues the offer, unless it is queued, on display or has been seen.
    void RegisterAchievementForOffer(std::string_view achievementName);
    std::int64_t& AchievementOfferTimestamp();
    std::vector<std::string>& AchievementOffersToShow();
    std::string& CurrentlyDisplayedAchievementOffer();

    std::string& SavedCardsBundleOfferIdSuffix();
    std::string& SavedCardsBundleOfferName();
    std::vector<std::string>& SavedCardsBundleOfferCards();
    std::string& LastDisplayedCardsBundleOffer();

    bool& SawWelcomeOfferPopup1();
    bool& SawWelcomeOfferPopup3();
    bool& BaseBuildingUpgradeOffer1IsAvailable();
    bool& SawBaseBuildingUpgradeOffer1();
    bool& SawRateUsPopup();
    bool& marketingPopupsDisabled();

    int GetBoughtCardsCount() const;
    void SetBoughtCardsCount(int boughtCardsCount);
    void AddBoughtCardsCount(int boughtCardsCount);
    int GetLiveEventsOfferCounter() const;
    void SetLiveEventsOfferCounter(int amount);
    int GetMenuEntrancesCounterOffer1() const;
    void SetMenuEntrancesCounterOffer1(int amount);
    int GetMenuEntrancesCounterOffer2() const;
    void SetMenuEntrancesCounterOffer2(int amount);

    // The shop's cards and free currency.

    std::int64_t& ShopTokenTimestamp();
    std::vector<std::string>& ShopAvailableTokens();
    std::int64_t& ShopFreeCoinsClaimTimestamp();
    std::int64_t& ShopFreeGemsClaimTimestamp();
    int& ShopFreeCoinsClaimedCount();
    int& ShopFreeGemsClaimedCount();
    std::int64_t& ShopRewardedVideoCoinsTimestamp();
    std::int64_t& ShopRewardedVideoGemsTimestamp();
};

}  // namespace corvane
