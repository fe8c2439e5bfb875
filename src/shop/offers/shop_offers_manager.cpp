/*
 * Chooses the offers the shop surfaces show and rotates them through the player's profile.
 * Generating a special or custom offer first tries the fixed offers the player has neither seen
 * nor bought, then one kept in the profile, then a fresh one; drawn special offers and card
 * bundles are kept so that later calls return them. Fixed offers come from the configuration
 * asset, special offers from combinations of goods sorted into price bands, and the others from
 * remote resources or the card bundle generator. Discarding an offer whose period is over marks it
 * as seen and clears what was kept, so that the next generation moves on.
 */
#include "shop/offers/shop_offers_manager.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/shop_cards_bundle_offer_generator.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using Remote = RemoteConfigManager;

constexpr std::string_view kSpecialOfferName = "SPECIAL_OFFER";
constexpr std::string_view kPicturedOffer = "3dAchievementOffer";
constexpr std::string_view kDefaultGoods = "CoinsL";
constexpr std::string_view kDefaultOfferId = "spe_off_s";
constexpr int kDefaultDiscount = 50;

// One price band: the product its offers are sold as, the remote attribute of its least value, and
// the value used when that attribute is not configured.
struct Band {
    std::string_view productSuffix;
    std::string_view attribute;
    int defaultCents;
};

// Kept in ascending order of value: the bands are searched from the last to the first, and the
// average rows below point into this array by index.
constexpr std::array<Band, 6> kBands{{{"spe_off_s", "S_OfferThresholdCents", 600},
                                      {"spe_off_m", "M_OfferThresholdCents", 1000},
                                      {"spe_off_l", "L_OfferThresholdCents", 1700},
                                      {"spe_off_xl", "XL_OfferThresholdCents", 3200},
                                      {"spe_off_xxl", "XXL_OfferThresholdCents", 6000},
                                      {"spe_off_xxxl", "XXXL_OfferThresholdCents", 7600}}};

/// The least average purchase of each row, and its two bands, the row's index and the next.
constexpr std::array<std::pair<std::string_view, int>, 5> kAverageRows{{{"", 0},
                                                                        {"AvgPurchaseThresholdCents1", 499},
                                                                        {"AvgPurchaseThresholdCents2", 999},
                                                                        {"AvgPurchaseThresholdCents3", 1999},
                                                                        {"AvgPurchaseThresholdCents4", 2999}}};

/// Card bundles holding these skills are dropped from the profile.
constexpr std::array<std::string_view, 3> kRetiredBundleSkills{"INCREASED_HEALTH", "FASTER_MOVEMENT",
                                                               "DECREASE_ITEMS_COOLDOWN"};

// One of the three lists is enough, so an offer that was bought or restored without being marked
// as seen is skipped as well.
bool seenOrBought(std::string_view productSuffix) {
    const GameData& hub = *GameData::Instance();
    return contains(hub.GetSeenSpecialOfferIds(), productSuffix) ||
           contains(hub.GetVerifiedPurchasesIds(), productSuffix) ||
           contains(hub.GetRestoredPurchasesIds(), productSuffix);
}

/// The three goods of a remote offer: "Item1" to "Item3" of the resource.
std::vector<std::string> remoteGoodsNames(std::string_view resource) {
    std::vector<std::string> names;
    for (const std::string_view attribute : {"Item1", "Item2", "Item3"})
        names.push_back(Remote::GetResourceAttribute(resource, attribute, std::string(kDefaultGoods)));
    return names;
}

/// The start of the period that holds now, on the grid of periods counted from the old start.
std::int64_t realigned(std::int64_t now, std::int64_t oldStart, std::int64_t period) {
    // With a start at 1000, a period of 86400 and now at 201000, 200000 % 86400 is 27200, and the
    // new start is 173800, two whole periods after the old one. Restarting at now instead would
    // shift the time of the change by the delay.
    return now - ((now - oldStart) % period);
}

/// The share of the full price off that the offer shows, as the resource writes it.
int discount(std::string_view resource) {
    return Remote::GetResourceAttribute(resource, "DiscountPercentage", kDefaultDiscount);
}

}  // namespace

// Stops at the first name that fails, so the later ones are neither tried nor logged. An empty
// list of names gives an empty list of goods, not none.
std::optional<std::vector<AssetRef<ShopItem>>> loadOfferGoods(const std::vector<std::string>& names) {
    std::vector<AssetRef<ShopItem>> goods;
    for (const std::string& name : names) {
        AssetRef<ShopItem> item = ShopItem::load(name);
        if (!item) {
            Debug::LogError(formatText("An offer naming goods \"{0}\" is not sold", name));
            return std::nullopt;
        }
        goods.push_back(std::move(item));
    }
    return goods;
}

void ShopOffersManager::describe(Type<ShopOffersManager>& type) {
    DESCRIBE_FIELDS(type, CoinsItems, GemsItems, ChestsItems, ShopOffersConfig);
}

// Defined here, where the generator's type is complete, because a unique_ptr cannot destroy a type
// that is only forward-declared, as it is in the header.
ShopOffersManager::ShopOffersManager() = default;
ShopOffersManager::~ShopOffersManager() = default;

void ShopOffersManager::onCreate() {
    // An instance that fails to claim its place sets nothing up, so it has no generator and no
    // scene listener.
    if (!claimInstance()) return;
    // Done before an offer is handed out, since the ids marked as seen and the store's product ids
    // are built from this text.
    if (ShopOffersConfig) ShopOffersConfig->SetProductSuffixToTransactionIdSuffix();
    // Created before the scene listener, which uses it without a check.
    shopCardsBundleOfferGenerator = std::make_unique<ShopCardsBundleOfferGenerator>(Ref<Component>(this));
    Scenes::activeChanged().add(
        this, [this](const std::string&, const std::string&) { shopCardsBundleOfferGenerator->UpdateVariables(); });
}

// The listener captures this component, so it must not outlive it.
void ShopOffersManager::onDestroy() { Scenes::activeChanged().removeOwnedBy(*this); }

// The predefined offers.

const std::vector<ShopOffer>& ShopOffersManager::PredefinedOffers() const {
    // A static list, so that the returned reference stays valid when there is no configuration.
    static const std::vector<ShopOffer> none;
    return ShopOffersConfig ? ShopOffersConfig->ShopOffersList : none;
}

// The pointer leads into the configuration's own list and holds only as long as that list is not
// changed.
const ShopOffer* ShopOffersManager::PredefinedOfferAt(int position) const {
    const std::vector<ShopOffer>& offers = PredefinedOffers();
    if (position >= 0 && static_cast<std::size_t>(position) < offers.size()) return &offers[position];
    Debug::LogError(formatText("There is no predefined offer at {0}", position));
    return nullptr;
}

const ShopOffer* ShopOffersManager::FindPredefinedOffer(suffix product) const {
    const ShopOffer* offer = findBy(PredefinedOffers(), &ShopOffer::ProductSuffix, product);
    if (!offer) Debug::LogError(formatText("The predefined offers hold none of {0}", enumName(product)));
    return offer;
}

// Returns a copy, so that callers can change the offer without touching the configuration.
std::optional<ShopOffer> ShopOffersManager::ShowSubscriptionOffer() {
    const ShopOffer* offer = FindPredefinedOffer(suffix::subscription);
    return offer ? std::optional(*offer) : std::nullopt;
}

// The special offer.

std::optional<ShopOffer> ShopOffersManager::GenerateSpecialOffer() {
    // The first fixed offer not yet seen or bought decides the result: if the configuration lacks
    // it, nothing is returned and the later steps are not tried.
    for (const suffix fixed : {suffix::wel_off_1, suffix::ext_off_4}) {
        if (seenOrBought(enumName(fixed))) continue;
        const ShopOffer* offer = FindPredefinedOffer(fixed);
        return offer ? std::optional(*offer) : std::nullopt;
    }
    GameData& hub = *GameData::Instance();
    // A kept offer whose goods no longer load falls through to a new draw, which overwrites it.
    if (!hub.SpecialOfferIdSuffix().empty()) {
        if (std::optional<ShopOffer> kept = LoadLastSpecialOffer()) return kept;
    }
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Dollars become whole cents, cut off and not rounded. Without a shop manager the player
    // counts as spending 0, which leads to the lowest bands.
    const int averageCents = shop ? static_cast<int>(shop->GetAverageDollarPurchaseCost() * 100.0f) : 0;
    std::optional<ShopOffer> offer = getRandomSpecialOffer(averageCents);
    if (!offer) return std::nullopt;
    offer->Name = kSpecialOfferName;
    hub.SpecialOfferIdSuffix() = offer->TransactionIdSuffix();
    hub.SpecialOfferItems().clear();
    // The goods are kept by name, and LoadLastSpecialOffer loads them again by that name.
    for (const AssetRef<ShopItem>& goods : offer->ShopItems) hub.SpecialOfferItems().push_back(goods->name());
    hub.SpecialOfferName() = kSpecialOfferName;
    hub.savePlayerData();
    return offer;
}

// Rebuilds the offer from the id, the name and the first three goods names in the profile. The
// product value is set only if the id matches a product; otherwise it keeps its default.
std::optional<ShopOffer> ShopOffersManager::LoadLastSpecialOffer() {
    GameData& hub = *GameData::Instance();
    const std::vector<std::string>& names = hub.SpecialOfferItems();
    if (names.size() < 3) {
        Debug::LogError("The kept special offer names too few goods, and a new one is drawn");
        return std::nullopt;
    }
    const std::optional<std::vector<AssetRef<ShopItem>>> goods = loadOfferGoods({names.begin(), names.begin() + 3});
    if (!goods) return std::nullopt;
    ShopOffer offer;
    offer.SetTransactionIdSuffix(hub.SpecialOfferIdSuffix());
    if (const std::optional<suffix> value = suffixOf(hub.SpecialOfferIdSuffix())) offer.ProductSuffix = *value;
    offer.ShopItems = *goods;
    offer.Name = hub.SpecialOfferName();
    return offer;
}

std::array<ShopSpecialOfferGroup, 6> ShopOffersManager::getSpecialOfferGroups() {
    std::array<ShopSpecialOfferGroup, 6> groups;
    for (std::size_t index = 0; index < kBands.size(); ++index) {
        groups[index].TransactionIdSuffix = kBands[index].productSuffix;
        groups[index].ThresholdValue = Remote::GetPlatformSpecificResourceAttribute(
            "SpecialOffer", kBands[index].attribute, kBands[index].defaultCents);
    }
    for (ShopOffer& offer : getAllPossibleSpecialOffers()) {
        int value = 0;
        for (const AssetRef<ShopItem>& goods : offer.ShopItems) value += goods->ValueInCents;
        // Goes from the dearest band down and puts the offer into the first whose threshold it
        // reaches, so a combination is in one band at most. With the default thresholds, goods
        // worth 2000 cents miss 7600, 6000 and 3200 and land in the 1700 band, spe_off_l. Goods
        // worth less than 600 fit no band and are dropped.
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (group->ThresholdValue > value) continue;
            offer.SetTransactionIdSuffix(group->TransactionIdSuffix);
            offer.Name = kSpecialOfferName;
            for (const AssetRef<ShopItem>& goods : offer.ShopItems) {
                goods->PurchaseSource = "SpecialOffer";
                goods->SendCurrencyGivenEvent = true;
            }
            // The offer is moved out here, so the search must end with it.
            group->AvailableSpecialOffers.push_back(std::move(offer));
            break;
        }
    }
    return groups;
}

// Builds one offer for each choice of a coins, a gems and a chest entry, so lists of 4, 4 and 3
// entries give 48 offers. One empty list leaves no offers at all.
std::vector<ShopOffer> ShopOffersManager::getAllPossibleSpecialOffers() const {
    std::vector<ShopOffer> offers;
    for (const AssetRef<ShopItem>& coins : CoinsItems) {
        for (const AssetRef<ShopItem>& gems : GemsItems) {
            for (const AssetRef<ShopItem>& chest : ChestsItems) {
                if (!coins || !gems || !chest) continue;
                ShopOffer& offer = offers.emplace_back();
                offer.ShopItems = {coins, gems, chest};
            }
        }
    }
    return offers;
}

// Searches from the highest row, so the first threshold not above the average wins. With the
// defaults, an average of 1500 cents fails 2999 and 1999 and meets 999, which gives row 2 and so
// the bands spe_off_l and spe_off_xl. Row 0 has no attribute to read and is what remains.
int ShopOffersManager::getPossibleOfferGroupsIds(int averagePurchaseCostCents) {
    for (int row = static_cast<int>(kAverageRows.size()) - 1; row > 0; --row) {
        const auto& [attribute, fallback] = kAverageRows[row];
        if (Remote::GetPlatformSpecificResourceAttribute("SpecialOffer", attribute, fallback) <=
            averagePurchaseCostCents)
            return row;
    }
    return 0;
}

std::optional<ShopOffer> ShopOffersManager::getRandomSpecialOffer(int averagePurchaseCostCents) {
    std::array<ShopSpecialOfferGroup, 6> groups = getSpecialOfferGroups();
    const int row = getPossibleOfferGroupsIds(averagePurchaseCostCents);
    std::vector<ShopOffer> candidates;
    // The row is at most 4, so row + 1 stays within the six bands.
    for (const int band : {row, row + 1}) {
        const std::vector<ShopOffer>& offers = groups[band].AvailableSpecialOffers;
        candidates.insert(candidates.end(), offers.begin(), offers.end());
    }
    // Two empty bands give way to the nearest band that has offers, the cheaper side first.
    if (candidates.empty()) Debug::LogError(formatText("Special offer bands {0} and {1} hold no offer", row, row + 1));
    // For row 1, with bands 1 and 2 empty, the search tries 0, 3, 4 and then 5, and the first that
    // has offers ends it.
    for (int distance = 1; candidates.empty() && distance < static_cast<int>(groups.size()); ++distance) {
        for (const int band : {row - distance, row + 1 + distance}) {
            if (band < 0 || band >= static_cast<int>(groups.size()) || !candidates.empty()) continue;
            candidates = groups[band].AvailableSpecialOffers;
        }
    }
    // Reached when no combination got into a band, for example because one of the goods lists is
    // empty.
    if (candidates.empty()) return std::nullopt;
    Random::seed(static_cast<std::uint32_t>(Utils::getSystemTimestamp()));
    const int index = Random::range(0, static_cast<int>(candidates.size()));
    ShopOffer offer = std::move(candidates[index]);
    offer.Rendered3DPrefabName = kPicturedOffer;
    // The recorded index is the place among this draw's candidates, where the lower band comes
    // first, not a place within one band.
    GameData::Instance()->SaveDisplayedSpecialOffer(averagePurchaseCostCents, index);
    return offer;
}

// The empty id is what makes GenerateSpecialOffer pass over the kept offer and draw again.
void ShopOffersManager::RemovePurhcasedDisplayedOffer() {
    GameData& hub = *GameData::Instance();
    hub.SpecialOfferName().clear();
    hub.SpecialOfferIdSuffix().clear();
    hub.SpecialOfferItems().clear();
}

// The custom offer.

std::optional<ShopOffer> ShopOffersManager::GenerateCustomOffer() {
    for (const suffix fixed : {suffix::wel_off_3, suffix::cards_off_3}) {
        if (seenOrBought(enumName(fixed))) continue;
        const ShopOffer* offer = FindPredefinedOffer(fixed);
        return offer ? std::optional(*offer) : std::nullopt;
    }
    GameData& hub = *GameData::Instance();
    // A kept bundle counts only with a product and at least three cards. ClearShopCardsOffer
    // relies on this, as it empties the product alone.
    if (!hub.SavedCardsBundleOfferIdSuffix().empty() && hub.SavedCardsBundleOfferCards().size() >= 3) {
        const bool retired = std::ranges::any_of(hub.SavedCardsBundleOfferCards(), [](const std::string& card) {
            // The skill is the text before the first blank: "FASTER_MOVEMENT 2" gives
            // "FASTER_MOVEMENT". Without a blank, find returns npos and the whole text is
            // compared.
            return contains(kRetiredBundleSkills, std::string_view(card).substr(0, card.find(' ')));
        });
        if (!retired) return LoadCardsBundleOffer();
        hub.SavedCardsBundleOfferName().clear();
        hub.SavedCardsBundleOfferIdSuffix().clear();
        hub.SavedCardsBundleOfferCards().clear();
    }
    if (std::optional<ShopOffer> bundle = GenerateCardsBundleOffer()) {
        // Kept at once, so that the next call can load this bundle instead of making another.
        SaveCardsBundleOffer(*bundle);
        return bundle;
    }
    return remoteCustomOffer();
}

std::optional<ShopOffer> ShopOffersManager::remoteCustomOffer() const {
    // Each id is taken as it is listed, blanks and all.
    std::vector<std::string> ids =
        Remote::GetResourceAttributeArray<std::string>("CustomShopOffers", "DisplayedOffers", {"01"});
    // An empty list would make the modulo below divide by zero.
    if (ids.empty()) {
        Debug::LogError("The remote custom offers list none, and the first is shown");
        ids = {"01"};
    }
    const int rotation = GameData::Instance()->DisplayedCustomOfferIndex();
    const int count = static_cast<int>(ids.size());
    // The second modulo brings a negative index into range: with three ids, index 4 picks place 1,
    // and -1 gives -1 + 3 = 2, the last place. The id "01" leads to the resource
    // "CustomShopOffer01".
    const std::string resource = "CustomShopOffer" + ids[((rotation % count) + count) % count];
    const std::optional<std::vector<AssetRef<ShopItem>>> goods = loadOfferGoods(remoteGoodsNames(resource));
    if (!goods) return std::nullopt;
    ShopOffer offer;
    offer.SetTransactionIdSuffix(Remote::GetResourceAttribute(resource, "OfferId", std::string(kDefaultOfferId)));
    offer.ShopItems = *goods;
    offer.DiscountPercentage = discount(resource);
    offer.Name = "GALACTIC_OFFER";
    offer.Rendered3DPrefabName = kPicturedOffer;
    return offer;
}

std::optional<ShopOffer> ShopOffersManager::GenerateCardsBundleOffer() {
    return shopCardsBundleOfferGenerator->GenerateCardsBundleOffer();
}

ShopOffer ShopOffersManager::LoadCardsBundleOffer() {
    return shopCardsBundleOfferGenerator->LoadSavedCardsBundleOffer();
}

void ShopOffersManager::SaveCardsBundleOffer(const ShopOffer& offerToSave) {
    shopCardsBundleOfferGenerator->SaveCardsBundleOffer(offerToSave);
}

void ShopOffersManager::ClearShopCardsOffer() {
    GameData& hub = *GameData::Instance();
    hub.SavedCardsBundleOfferIdSuffix().clear();
    hub.savePlayerData();
}

// The achievement offers.

std::optional<ShopOffer> ShopOffersManager::GenerateAchievementOffer(std::string_view achievementOfferId) {
    const std::optional<std::vector<AssetRef<ShopItem>>> goods = loadOfferGoods(remoteGoodsNames(achievementOfferId));
    if (!goods) return std::nullopt;
    ShopOffer offer;
    offer.SetTransactionIdSuffix(
        Remote::GetResourceAttribute(achievementOfferId, "OfferId", std::string(kDefaultOfferId)));
    offer.ShopItems = *goods;
    offer.Rendered3DPrefabName = Remote::GetResourceAttribute(achievementOfferId, "Prefab3dName", std::string());
    offer.DiscountPercentage = discount(achievementOfferId);

    const std::string key =
        Remote::GetResourceAttribute(achievementOfferId, "LockitId", std::string(kSpecialOfferName));
    std::string parameter = Remote::GetResourceAttribute(achievementOfferId, "LockitParam", std::string());
    // The parameter can itself be a text key, and is then translated before it goes into the
    // title.
    if (Remote::GetResourceAttribute(achievementOfferId, "LocalizeParam", false))
        parameter = Localizer::text(parameter);
    std::string title = Localizer::text(key);
    // A title without the "{0}" mark stays as it is, and the parameter goes unused.
    if (title.find("{0}") != std::string::npos) title = replaceAll(title, "{0}", parameter);

    // Lets the popup mark the offer as seen under this id once it is bought.
    offer.AchievementOfferId = achievementOfferId;
    offer.Name = title;
    return offer;
}

// The full price is the goods' value in dollars, divided by the rate to get local currency. Goods
// of 1000 cents at a rate of 1.25 are worth 8 in local currency, and a price of 4 gives floor((1 -
// 4 / 8) * 100) = 50, so "50%". Goods that are not set count as 0.
std::string ShopOffersManager::GetOfferPercentageDiscount(const ShopOffer& shopOffer) const {
    int cents = 0;
    for (const AssetRef<ShopItem>& goods : shopOffer.ShopItems) cents += goods ? goods->ValueInCents : 0;
    const float valueDollars = static_cast<float>(cents) / 100.0f;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const float rate = shop ? shop->GetLocalCurrencyToDollarConversionRate() : 0;
    const float price = shop ? shop->GetProductLocalizedPrice(shopOffer.TransactionIdSuffix()) : 0;
    const float discount = std::floor((1.0f - price / (valueDollars / rate)) * 100.0f);
    // NaN and the infinities are answered before the cast, because converting them to an integer
    // is undefined in C++.
    if (std::isnan(discount)) return "NaN%";
    if (std::isinf(discount)) return discount > 0 ? "Infinity%" : "-Infinity%";
    return std::to_string(static_cast<long long>(discount)) + "%";
}

// Periods.

std::int64_t ShopOffersManager::CustomOfferPeriod() {
    const std::int64_t period = Remote::GetResourceAttribute("CustomShopOffers", "OfferTimeSeconds", 86400);
    // The period must stay above 0, because realigned takes a remainder by it.
    if (period > 0) return period;
    Debug::LogError(formatText("A custom offer period of {0} s lasts a day instead", period));
    return kSpecialOfferPeriod;
}

void ShopOffersManager::DiscardOldShopOffers() {
    discardOldCustomOffer();
    discardOldSpecialOffer();
}

void ShopOffersManager::discardOldCustomOffer() {
    GameData& hub = *GameData::Instance();
    const std::int64_t now = Utils::getSystemTimestamp();
    // On the first run the period starts now, so nothing is discarded then.
    if (hub.CustomOfferTimestamp() == 0) hub.CustomOfferTimestamp() = now;
    // Taken before the index and the kept bundle change, because afterwards the same call could
    // give the next offer. It runs while the period still holds too, and may then create and save
    // a card bundle.
    const std::optional<ShopOffer> offer = Instance()->GenerateCustomOffer();
    const std::int64_t period = CustomOfferPeriod();
    if (now < hub.CustomOfferTimestamp() + period) return;
    hub.CustomOfferTimestamp() = realigned(now, hub.CustomOfferTimestamp(), period);
    if (offer) hub.AddSeenSpecialOfferId(offer->TransactionIdSuffix());
    // Advances whatever kind of offer has expired, so the remote rotation also moves on while
    // fixed offers or card bundles are on show.
    ++hub.DisplayedCustomOfferIndex();
    // Comes last because it saves the profile, and with it the new start, the seen id and the
    // index.
    ClearShopCardsOffer();
}

void ShopOffersManager::discardOldSpecialOffer() {
    GameData& hub = *GameData::Instance();
    const std::int64_t now = Utils::getSystemTimestamp();
    if (hub.SpecialOfferTimestamp() == 0) hub.SpecialOfferTimestamp() = now;
    // Draws and keeps a special offer if there is none yet, even when the period is not over.
    const std::optional<ShopOffer> offer = Instance()->GenerateSpecialOffer();
    if (now < hub.SpecialOfferTimestamp() + kSpecialOfferPeriod) return;
    hub.SpecialOfferTimestamp() = realigned(now, hub.SpecialOfferTimestamp(), kSpecialOfferPeriod);
    // Being seen moves GenerateSpecialOffer on from a fixed offer; a drawn one makes way because
    // the kept fields are cleared next.
    if (offer) hub.AddSeenSpecialOfferId(offer->TransactionIdSuffix());
    RemovePurhcasedDisplayedOffer();
}

}  // namespace corvane
