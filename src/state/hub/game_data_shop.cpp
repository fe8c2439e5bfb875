/*
 * Keeps the shop's lasting state in the player's profile: purchases, subscriptions, offers and
 * claim times. Methods that return a plain reference let callers change the profile directly, and
 * such a change is not saved until someone calls `savePlayerData`. An offer being bought is held
 * in the five current-offer fields, and earlier ones wait in `otherOffersInFlight`, both looked up
 * by product id. `SetCurrentOfferAside` makes room for a new offer, `KeptOfferFor` and
 * `TakeKeptLink` read a kept one, and `ForgetKeptOffer` drops it.
 */
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {

void GameDataShop::AddVerifiedPurchase(std::string_view purchaseId, float purchaseDollarsPrice) {
    // A price is added only with a new id, so reporting the same purchase twice does not count its
    // price twice. The profile is saved either way.
    if (appendUnique(profile().verifiedPurchasesIds, purchaseId)) {
        profile().verifiedPurchasesDollarPrices.push_back(purchaseDollarsPrice);
    }
    hub().savePlayerData();
}

void GameDataShop::RemoveVerifiedPurchaseIds(std::string_view purchaseID) {
    // What was paid stays in the prices, which the average spending reads.
    std::vector<std::string>& ids = profile().verifiedPurchasesIds;
    // Erasing one entry is enough, because `AddVerifiedPurchase` does not add an id twice. After a
    // removal the two lists differ in length, so an id's position no longer finds its price. An
    // unknown id changes nothing, and nothing is saved here.
    if (const auto id = std::ranges::find(ids, purchaseID); id != ids.end()) ids.erase(id);
}

const std::vector<std::string>& GameDataShop::GetVerifiedPurchasesIds() const { return profile().verifiedPurchasesIds; }

const std::vector<float>& GameDataShop::GetVerifiedPurchasesDollarsPrices() const {
    return profile().verifiedPurchasesDollarPrices;
}

int GameDataShop::getTotalNumberOfPurchasedIAPS() const { return profile().totalNumberOfPurchasedIAPS; }

void GameDataShop::increaseTotalNumberOfPurchasedIAPS() { ++profile().totalNumberOfPurchasedIAPS; }

std::int64_t GameDataShop::getLastIAPTimestamp() const { return profile().lastIAPTimestamp; }
void GameDataShop::setLastIAPTimestamp(std::int64_t timestamp) { profile().lastIAPTimestamp = timestamp; }
float GameDataShop::getTotalUSDSpent() const { return profile().totalUSDSpent; }
// Replaces the total and does not add to it, so the caller works out the new sum.
void GameDataShop::setTotalUSDSpent(float totalUSDSpent) { profile().totalUSDSpent = totalUSDSpent; }

// Appends without looking for duplicates, unlike the verified ids, so an id restored twice is
// listed twice.
void GameDataShop::AddRestoredPurchase(std::string_view restoredId) {
    profile().restoredPurchasesIds.emplace_back(restoredId);
    hub().savePlayerData();
}

// Saved at once, as is turning it off, so the wish for a new offer outlives a restart.
void GameDataShop::TurnOnNewOfferForRestore() {
    profile().shouldResotreGenerateNewOffer = true;
    hub().savePlayerData();
}

void GameDataShop::TurnOffNewOfferForRestore() {
    profile().shouldResotreGenerateNewOffer = false;
    hub().savePlayerData();
}

const std::vector<std::string>& GameDataShop::GetRestoredPurchasesIds() const { return profile().restoredPurchasesIds; }
bool GameDataShop::ShouldMakeNewOfferForRestore() const { return profile().shouldResotreGenerateNewOffer; }

// Gives the optional itself, so a caller can also empty it. It has no value until subscription
// data has been set.
std::optional<SubscriptionData>& GameDataShop::GetClaimSubscriptionData() { return profile().subscriptionData; }

void GameDataShop::SetSubscriptionData(const SubscriptionData& newSubscriptionData) {
    profile().subscriptionData = newSubscriptionData;
}

bool GameDataShop::wasVerifiedTrialSubscription() const { return profile().verifiedTrialSubscription; }

// Works one way: no method here sets the flag back to false.
void GameDataShop::setVerifiedTrialSubscription() { profile().verifiedTrialSubscription = true; }

// The name, product id, items, goods and link from here on describe one offer, so they have to be
// changed together. Call `SetCurrentOfferAside` before overwriting them, or the offer they hold is
// lost.
std::string& GameDataShop::CurrentOfferName() { return profile().currentOfferName; }
std::vector<std::string>& GameDataShop::CurrentOfferItems() { return profile().currentOfferItems; }
std::string& GameDataShop::CurrentOfferProductId() { return profile().currentOfferProductId; }
std::vector<std::string>& GameDataShop::CurrentOfferGoods() { return profile().currentOfferGoods; }
std::string& GameDataShop::CurrentOfferLink() { return profile().currentOfferLink; }
std::vector<KeptPurchaseOffer>& GameDataShop::OtherOffersInFlight() { return profile().otherOffersInFlight; }
std::vector<std::string>& GameDataShop::GrantedStoreTransactions() { return profile().grantedStoreTransactions; }

// Looks at the current offer first and then at those set aside. The result is a copy, so it stays
// valid after `ForgetKeptOffer`.
std::optional<KeptPurchaseOffer> GameDataShop::KeptOfferFor(std::string_view productId) {
    PlayerData& player = profile();
    // A forgotten current offer has an empty product id, which an empty argument would match.
    if (productId.empty()) return std::nullopt;
    if (player.currentOfferProductId == productId) {
        // A product id without a name is not a kept offer, and the list is not searched for that
        // product either.
        if (player.currentOfferName.empty()) return std::nullopt;
        return KeptPurchaseOffer{player.currentOfferName, player.currentOfferProductId, player.currentOfferItems,
                                 player.currentOfferGoods, player.currentOfferLink};
    }
    const auto earlier = std::ranges::find(player.otherOffersInFlight, productId, &KeptPurchaseOffer::productId);
    return earlier == player.otherOffersInFlight.end() ? std::nullopt : std::optional(*earlier);
}

// Called with the product whose offer is about to become current. Moves a copy of the present
// offer to the list and leaves the current fields for the caller to overwrite. With A current, B
// and an older A in the list, and B passed in, both entries go and the present A is added.
void GameDataShop::SetCurrentOfferAside(std::string_view productId) {
    PlayerData& player = profile();
    // Removing both products first keeps each product in the list at most once, and keeps an old
    // entry for the new product from lingering beside the current offer.
    std::erase_if(player.otherOffersInFlight, [&](const KeptPurchaseOffer& kept) {
        return kept.productId == productId || kept.productId == player.currentOfferProductId;
    });
    // An offer without a name or product could not be found again, and one for the same product is
    // about to be replaced, so neither is kept.
    if (player.currentOfferName.empty() || player.currentOfferProductId.empty() ||
        player.currentOfferProductId == productId)
        return;
    // The values are matched by position, so their order has to follow the members of
    // `KeptPurchaseOffer`: name, product id, items, goods, link.
    player.otherOffersInFlight.push_back({player.currentOfferName, player.currentOfferProductId,
                                          player.currentOfferItems, player.currentOfferGoods, player.currentOfferLink});
}

// Clears the offer in both places it can be kept. A product that is in neither changes nothing,
// and saving is left to the caller.
void GameDataShop::ForgetKeptOffer(std::string_view productId) {
    PlayerData& player = profile();
    if (player.currentOfferProductId == productId) {
        player.currentOfferName.clear();
        player.currentOfferProductId.clear();
        player.currentOfferItems.clear();
        player.currentOfferGoods.clear();
        player.currentOfferLink.clear();
    }
    std::erase_if(player.otherOffersInFlight,
                  [&](const KeptPurchaseOffer& kept) { return kept.productId == productId; });
}

// Hands a link out once: the exchange leaves an empty one behind, so a second call for the same
// product gives an empty string. The rest of the offer stays.
std::string GameDataShop::TakeKeptLink(std::string_view productId) {
    PlayerData& player = profile();
    if (productId.empty()) return {};
    if (player.currentOfferProductId == productId) return std::exchange(player.currentOfferLink, {});
    const auto earlier = std::ranges::find(player.otherOffersInFlight, productId, &KeptPurchaseOffer::productId);
    return earlier == player.otherOffersInFlight.end() ? std::string() : std::exchange(earlier->link, {});
}

// A suffix already in the list is not added again, and the same goes for special offers below.
void GameDataShop::AddSeenOfferPopup(std::string_view offerPopupIdSuffix) {
    appendUnique(profile().seenOfferPopups, offerPopupIdSuffix);
}

void GameDataShop::AddSeenSpecialOfferId(std::string_view specialOfferIdSuffix) {
    appendUnique(profile().seenSpecialOfferIds, specialOfferIdSuffix);
}

const std::vector<std::string>& GameDataShop::GetSeenOfferPopups() const { return profile().seenOfferPopups; }
const std::vector<std::string>& GameDataShop::GetSeenSpecialOfferIds() const { return profile().seenSpecialOfferIds; }

// Stores the price and the random pick together and saves once, so the same offer can be shown
// after a restart.
void GameDataShop::SaveDisplayedSpecialOffer(int averagePurchaseCostCents, int randomOffer) {
    profile().DisplayedSpecialOffer_AveragePurchaseCostCents = averagePurchaseCostCents;
    profile().DisplaySpecialOffer_RandomOffer = randomOffer;
    hub().savePlayerData();
}

int GameDataShop::DisplayedSpecialOffer_AveragePurchaseCostCents() const {
    return profile().DisplayedSpecialOffer_AveragePurchaseCostCents;
}
int GameDataShop::DisplayedSpecialOffer_RandomOffer() const { return profile().DisplaySpecialOffer_RandomOffer; }
std::int64_t& GameDataShop::SpecialOfferTimestamp() { return profile().specialOfferTimestamp; }
std::int64_t& GameDataShop::SpecialOfferNotificationTimestamp() { return profile().specialOfferNotificationTimestamp; }
std::string& GameDataShop::SpecialOfferName() { return profile().lastSpecialOfferName; }
std::string& GameDataShop::SpecialOfferIdSuffix() { return profile().lastSpecialOfferIdSuffix; }
std::vector<std::string>& GameDataShop::SpecialOfferItems() { return profile().lastSpecialOfferItems; }

std::int64_t& GameDataShop::CustomOfferTimestamp() { return profile().customOfferTimestamp; }
int& GameDataShop::DisplayedCustomOfferIndex() { return profile().displayedCustomOfferIndex; }

// Queues an offer unless it is on display, has been seen or is already waiting.
// `addPlayerRankPoints` comes here through the hub with names such as AchievementOfferEventRank3.
// The queue is not saved here.
void GameDataShop::RegisterAchievementForOffer(std::string_view achievementName) {
    if (achievementName == CurrentlyDisplayedAchievementOffer()) return;
    // Compares with the list that `AddSeenOfferPopup` fills, so an achievement offer counts as
    // seen only when its full name was added there.
    if (!Utils::isInArray(achievementName, GetSeenOfferPopups()))
        appendUnique(AchievementOffersToShow(), achievementName);
}

std::int64_t& GameDataShop::AchievementOfferTimestamp() { return profile().achievementOfferTimestamp; }
std::vector<std::string>& GameDataShop::AchievementOffersToShow() { return profile().achievementOffersToShow; }
std::string& GameDataShop::CurrentlyDisplayedAchievementOffer() { return profile().currentlyDisplayedAchievementOffer; }

std::string& GameDataShop::SavedCardsBundleOfferIdSuffix() { return profile().savedCardsBundleOfferIdSuffix; }
std::string& GameDataShop::SavedCardsBundleOfferName() { return profile().savedCardsBundleOfferName; }
std::vector<std::string>& GameDataShop::SavedCardsBundleOfferCards() { return profile().savedCardsBundleOfferCards; }
std::string& GameDataShop::LastDisplayedCardsBundleOffer() { return profile().lastDisplayedCardsBundleOffer; }

// Like the offer fields above, these flags are references into the profile; whoever sets one also
// has to save.
bool& GameDataShop::SawWelcomeOfferPopup1() { return profile().SawWelcomeOfferPopup1; }
bool& GameDataShop::SawWelcomeOfferPopup3() { return profile().SawWelcomeOfferPopup3; }
bool& GameDataShop::BaseBuildingUpgradeOffer1IsAvailable() { return profile().BaseBuildingUpgradeOffer1IsAvailable; }
bool& GameDataShop::SawBaseBuildingUpgradeOffer1() { return profile().SawBaseBuildingUpgradeOffer1; }
bool& GameDataShop::SawRateUsPopup() { return profile().SawRateUsPopup; }
bool& GameDataShop::marketingPopupsDisabled() { return profile().marketingPopupsDisabled; }

int GameDataShop::GetBoughtCardsCount() const { return profile().BoughtCardsCount; }
void GameDataShop::SetBoughtCardsCount(int boughtCardsCount) { profile().BoughtCardsCount = boughtCardsCount; }

// Adds to the stored count, where `SetBoughtCardsCount` replaces it: 5 on top of 12 gives 17.
void GameDataShop::AddBoughtCardsCount(int boughtCardsCount) { profile().BoughtCardsCount += boughtCardsCount; }

int GameDataShop::GetLiveEventsOfferCounter() const { return profile().LiveEventsOfferCounter; }
// The three counters from here on are simply overwritten, so counting up means reading, adding and
// setting.
void GameDataShop::SetLiveEventsOfferCounter(int amount) { profile().LiveEventsOfferCounter = amount; }
int GameDataShop::GetMenuEntrancesCounterOffer1() const { return profile().MenuEntrancesCounterOffer1; }
void GameDataShop::SetMenuEntrancesCounterOffer1(int amount) { profile().MenuEntrancesCounterOffer1 = amount; }
int GameDataShop::GetMenuEntrancesCounterOffer2() const { return profile().MenuEntrancesCounterOffer2; }
void GameDataShop::SetMenuEntrancesCounterOffer2(int amount) { profile().MenuEntrancesCounterOffer2 = amount; }

// The token, free-claim and rewarded-video values below are bare storage: no waiting time or claim
// limit is checked here, so callers have to apply those rules before they write.
std::int64_t& GameDataShop::ShopTokenTimestamp() { return profile().shopTokenTimestamp; }
std::vector<std::string>& GameDataShop::ShopAvailableTokens() { return profile().shopAvailableTokens; }
std::int64_t& GameDataShop::ShopFreeCoinsClaimTimestamp() { return profile().shopFreeCoinsClaimTimestamp; }
std::int64_t& GameDataShop::ShopFreeGemsClaimTimestamp() { return profile().shopFreeGemsClaimTimestamp; }
int& GameDataShop::ShopFreeCoinsClaimedCount() { return profile().shopFreeCoinsClaimedCount; }
int& GameDataShop::ShopFreeGemsClaimedCount() { return profile().shopFreeGemsClaimedCount; }
std::int64_t& GameDataShop::ShopRewardedVideoCoinsTimestamp() { return profile().shopRewardedVideoCoinsTimestamp; }
std::int64_t& GameDataShop::ShopRewardedVideoGemsTimestamp() { return profile().shopRewardedVideoGemsTimestamp; }

}  // namespace corvane
