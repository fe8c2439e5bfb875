#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "shop/offers/shop_special_offer_group.h"
#include "shop/store/shop_offer.h"
#include "state/persistent.h"

namespace corvane {

class ShopCardsBundleOfferGenerator;
class ShopItem;
class ShopOffersConfig;

/// Decides which offer each offer surface shows, and keeps their rotation in the profile: the special offer (welcome
/// offers first, then one matched to what the player usually spends), the custom offer (welcome, cards, then card
/// bundles or the remote rotation), the achievement offers and the subscription. It keeps nothing of its own between
/// runs; everything lives in the profile.
class ShopOffersManager : public Persistent<ShopOffersManager> {
public:
    static void describe(Type<ShopOffersManager>& type);

    /// Nothing when the configuration fails to name an offer of a product that it must hold.
    std::optional<ShopOffer> GenerateSpecialOffer();
    std::optional<ShopOffer> GenerateCustomOffer();
    /// Built from the remote resource of that name.
    std::optional<ShopOffer> GenerateAchievementOffer(std::string_view achievementOfferId);
    std::optional<ShopOffer> GenerateSubscriptionOffer() { return ShowSubscriptionOffer(); }
    std::optional<ShopOffer> ShowSubscriptionOffer();

    std::optional<ShopOffer> GenerateCardsBundleOffer();
    ShopOffer LoadCardsBundleOffer();
    void SaveCardsBundleOffer(const ShopOffer& offerToSave);

    /// The special offer kept in the profile; it has no 3D picture.
    std::optional<ShopOffer> LoadLastSpecialOffer();
    /// Such as "50%".
    std::string GetOfferPercentageDiscount(const ShopOffer& shopOffer) const;

    /// Ends the custom offer and then the special offer when their periods are over.
    void DiscardOldShopOffers();
    /// Forgets the kept special offer. Requests no save.
    void RemovePurhcasedDisplayedOffer();
    /// Empties the kept bundle's product, and saves.
    void ClearShopCardsOffer();

    /// The predefined offers in their designed order; empty without a configuration.
    const std::vector<ShopOffer>& PredefinedOffers() const;
    /// The entry at that place, or none with an error when the list is shorter.
    const ShopOffer* PredefinedOfferAt(int position) const;
    /// The first predefined offer of that product.
    const ShopOffer* FindPredefinedOffer(suffix product) const;

    /// The custom offer's period in seconds: remote, never 0 or less.
    static std::int64_t CustomOfferPeriod();
    /// The special offer's period in seconds.
    static constexpr std::int64_t kSpecialOfferPeriod = 86400;

    std::vector<AssetRef<ShopItem>> CoinsItems;
    std::vector<AssetRef<ShopItem>> GemsItems;
    std::vector<AssetRef<ShopItem>> ChestsItems;
    AssetRef<ShopOffersConfig> ShopOffersConfig;

    /// The six bands, each holding every coins, gems and chest combination worth at least its threshold.
    std::array<ShopSpecialOfferGroup, 6> getSpecialOfferGroups();
    /// The row of the band pair for that average; 0 when none qualifies.
    static int getPossibleOfferGroupsIds(int averagePurchaseCostCents);
    std::optional<ShopOffer> getRandomSpecialOffer(int averagePurchaseCostCents);

    ShopOffersManager();
    ~ShopOffersManager() override;

private:
    void onCreate() override;
    void onDestroy() override;

    std::vector<ShopOffer> getAllPossibleSpecialOffers() const;
    void discardOldSpecialOffer();
    void discardOldCustomOffer();
    std::optional<ShopOffer> remoteCustomOffer() const;

    std::unique_ptr<ShopCardsBundleOfferGenerator> shopCardsBundleOfferGenerator;
};

/// Goods named in the profile or a remote resource, from "Config/ShopItems/". Any name that loads nothing is logged and
/// makes the whole list none, so that such an offer is never sold.
std::optional<std::vector<AssetRef<ShopItem>>> loadOfferGoods(const std::vector<std::string>& names);

}  // namespace corvane
