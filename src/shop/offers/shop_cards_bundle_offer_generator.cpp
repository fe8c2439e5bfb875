/*
 * Turns the player's skills into three-card offers and keeps the current one in the profile. The
 * constructor sorts the skill catalogue into gear, weapons and passives, and UpdateVariables loads
 * the remote numbers that the later steps look up. GenerateCardsBundleOffer then picks a bundle,
 * adds up its worth, lets that worth choose a product and lets the product choose the coin bonus.
 * SaveCardsBundleOffer writes the result to the profile and records its kind, which the next draw
 * passes over. LoadSavedCardsBundleOffer rebuilds the offer from those strings without drawing
 * again.
 */
#include "shop/offers/shop_cards_bundle_offer_generator.h"

#include <array>
#include <climits>

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/store/shop_item.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/skill_ids.h"
#include "skills/weapons/weapon_config.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using Remote = RemoteConfigManager;

constexpr std::string_view kBundles = "ShopCardsBundles";
// The position in the list is the skill's level, so level 0 gets 5 cards and level 3 gets 20.
constexpr std::string_view kDefaultAmounts = "5,10,15,20,25,30,35,40,45,50";
// Bonus for a product suffix that has no entry in the coins table.
constexpr int kDefaultCoins = 1000;
// An offer's cards come first in ShopItems and the coins after them, so saving and loading stop at
// this count.
constexpr std::size_t kCards = 3;

// Ordered from the least worth to the greatest. The arrays of thresholds and coins below run
// parallel to this one, so a product added or moved here has to be added or moved in each of them.
constexpr std::array<std::string_view, 6> kProducts{"spe_off_s",  "spe_off_m",   "spe_off_l",
                                                    "spe_off_xl", "spe_off_xxl", "spe_off_xxxl"};
/// The remote least worth of each product but the first, whose is 0, and the coins of each.
constexpr std::array<std::string_view, 6> kThresholdAttributes{
    "", "OfferM_Threshold", "OfferL_Threshold", "OfferXL_Threshold", "OfferXXL_Threshold", "OfferXXXL_Threshold"};
constexpr std::array<std::string_view, 6> kCoinsAttributes{"OfferS_CoinsAmount",   "OfferM_CoinsAmount",
                                                           "OfferL_CoinsAmount",   "OfferXL_CoinsAmount",
                                                           "OfferXXL_CoinsAmount", "OfferXXXL_CoinsAmount"};
constexpr std::array<int, 6> kDefaultThresholds{0, 100, 200, 400, 800, 1400};
constexpr std::array<int, 6> kDefaultCoinsAmounts{1000, 2000, 3000, 4000, 5000, 6000};

// Ties a rarity to its two remote attributes: amounts names a list of card counts by level, value
// names the worth of a single card in cents.
struct Rarity {
    PriceListIds id;
    std::string_view amounts;
    std::string_view value;
    int defaultValue;
};

// The lookups by a skill's UpgradePrices use at(), which throws for a missing key, so each rarity
// that an offered skill can have needs a row here.
constexpr std::array<Rarity, 4> kRarities{
    {{PriceListIds::LIST_PRICE_COMMON, "CommonCardsAmounts", "CommonCard", 1},
     {PriceListIds::LIST_PRICE_RARE, "RareCardsAmounts", "RareCard", 3},
     {PriceListIds::LIST_PRICE_EPIC, "EpicCardsAmounts", "EpicCard", 10},
     {PriceListIds::LIST_PRICE_GALACTIC, "GalacticCardsAmounts", "GalacticCard", 50}}};

/// Numbers separated by commas; none when any is no positive number.
std::optional<std::vector<int>> parseAmounts(std::string_view text) {
    std::vector<int> amounts;
    for (const std::string& entry : split(text, ',')) {
        const std::optional<int> amount = parseInt(entry);
        // One bad entry rejects the whole list. Skipping it would shift the later counts to lower
        // levels: "5,x,15" would give level 1 the 15 meant for level 2.
        if (!amount || *amount <= 0) return std::nullopt;
        amounts.push_back(*amount);
    }
    // getAmountOfSkillTokens calls front() and back() on the list, which must therefore hold at
    // least one number.
    if (amounts.empty()) return std::nullopt;
    return amounts;
}

// Dereferences without a check, so the game data and its skills have to be loaded before a
// generator is built.
const CorvaneSkills& catalogue() { return *GameData::Instance()->getSkills(); }

/// "ID COUNT": one skill's cards, named by the skill.
AssetRef<ShopItem> cardGoods(std::string card) {
    AssetRef<ShopItem> goods = makeAsset<ShopItem>();
    // Has to come before the move below, which takes the string's contents away. "abc 20" gives
    // the name "abc".
    goods->Name = card.substr(0, card.find(' '));
    goods->SkillCards = {std::move(card)};
    return goods;
}

/// The bundle's bonus.
AssetRef<ShopItem> coinsGoods(int amount) {
    AssetRef<ShopItem> coins = makeAsset<ShopItem>();
    coins->CoinsAmount = amount;
    return coins;
}

}  // namespace

// The skill lists are filled here once; UpdateVariables refreshes the numbers but not the lists.
// The console command captures a bare this, so the generator must live as long as owner does.
ShopCardsBundleOfferGenerator::ShopCardsBundleOfferGenerator(Ref<Component> owner) {
    const CorvaneSkills& skills = catalogue();
    for (const auto& [id, skill] : skills.SkillsDictionary) {
        // Dropping null entries here lets the loops over the three lists dereference their skills
        // without a check.
        if (!skill) continue;
        if (skill->Category == skills.ActiveSkill) equipment.push_back(skill);
        if (skill->Category == skills.WeaponSkill) weapons.push_back(skill);
        if (skill->Category == skills.PassiveSkill) passiveSkills.push_back(skill);
    }
    UpdateVariables();
    ConsoleCommandManager::RegisterConsoleCommand(
        "cardsOff", {owner, [this](const std::string& args) { generateTestCardsOffers(args); }},
        "generates [X] test cards offers");
}

// The command goes with its owner.
ShopCardsBundleOfferGenerator::~ShopCardsBundleOfferGenerator() = default;

std::vector<int> ShopCardsBundleOfferGenerator::getCardsRaritiesAmounts(std::string_view parameterName) {
    const std::string text =
        Remote::GetPlatformSpecificResourceAttribute(kBundles, parameterName, std::string(kDefaultAmounts));
    if (std::optional<std::vector<int>> amounts = parseAmounts(text)) return *amounts;
    Debug::LogError(formatText("Card amounts \"{0}\" of {1} cannot be read; the defaults apply", text, parameterName));
    // Dereferenced without a check because the built-in list parses; an edit to kDefaultAmounts
    // has to keep it a list of positive numbers.
    return *parseAmounts(kDefaultAmounts);
}

// Rebuilds all four tables from scratch, so a second call leaves no stale or doubled entries. The
// thresholds are a plain vector whose index must match kProducts, hence the leading 0 for the
// first product and one push for each later one.
void ShopCardsBundleOfferGenerator::UpdateVariables() {
    cardRaritiesAmounts.clear();
    cardRaritiesValuesCents.clear();
    for (const Rarity& rarity : kRarities) {
        cardRaritiesAmounts[rarity.id] = getCardsRaritiesAmounts(rarity.amounts);
        cardRaritiesValuesCents[rarity.id] = Remote::GetPlatformSpecificResourceAttributeWithin(
            "ItemsValues", rarity.value, rarity.defaultValue, 0, INT_MAX);
    }
    offerValueThresholdsCents = {0};
    offersCoinsAmounts.clear();
    for (std::size_t index = 0; index < kProducts.size(); ++index) {
        if (index > 0) {
            offerValueThresholdsCents.push_back(Remote::GetPlatformSpecificResourceAttributeWithin(
                kBundles, kThresholdAttributes[index], kDefaultThresholds[index], 0, INT_MAX));
        }
        // Negative coins in a bundle would take coins away.
        offersCoinsAmounts[std::string(kProducts[index])] = Remote::GetPlatformSpecificResourceAttributeWithin(
            kBundles, kCoinsAttributes[index], kDefaultCoinsAmounts[index], 0, INT_MAX);
    }
}

// Levels past the end of the list get its last count and negative levels its first. With the
// default ten entries, level 12 gives 50 cards.
int ShopCardsBundleOfferGenerator::getAmountOfSkillTokens(const Skill& skill) const {
    const std::vector<int>& amounts = cardRaritiesAmounts.at(skill.UpgradePrices);
    const int level = GameData::Instance()->getSkillLevel(skill.Id);
    if (level < 0) return amounts.front();
    return static_cast<std::size_t>(level) < amounts.size() ? amounts[level] : amounts.back();
}

// The last condition keeps a bundle from holding more cards than the skill can still take: a skill
// due 20 cards is refused when 19 are missing. It comes last because it needs a non-null skill.
// Null is a normal argument here, as the lookups of equipped items return it for an empty slot.
bool ShopCardsBundleOfferGenerator::isSkillAvailable(const Skill* skill) const {
    return skill && !skill->IsLocked() && !skill->AreAllTokensFound() && !skill->IsMaxLevel() &&
           skill->GetAmountOfMissingTokens() >= getAmountOfSkillTokens(*skill);
}

// The weapon and its skill are linked by text: the enum name of the weapon's id must equal the
// skill's AssociatedSpecsId. Without an active weapon or a match the result is null, which
// isSkillAvailable turns down.
AssetRef<Skill> ShopCardsBundleOfferGenerator::getEquippedWeaponSkill() const {
    const WeaponSpecs* weapon = GameData::Instance()->getActiveWeapon();
    if (!weapon) return nullptr;
    const std::string name = enumName(weapon->id);
    for (const AssetRef<Skill>& skill : weapons) {
        if (skill->AssociatedSpecsId == name) return skill;
    }
    return nullptr;
}

std::vector<AssetRef<Skill>> ShopCardsBundleOfferGenerator::getEquippedGearSkills() const {
    std::vector<AssetRef<Skill>> gear;
    for (const SkillIds slot : GameData::Instance()->getActiveSkills()) {
        AssetRef<Skill> found;
        if (slot != SkillIds::PLAYER_SKILL_NONE) {
            const std::string name = enumName(slot);
            for (const AssetRef<Skill>& skill : equipment) {
                if (skill->AssociatedSpecsId != name) continue;
                found = skill;
                break;
            }
        }
        // Pushed even when null, so that chooseEquipmentOffer sees an unfilled slot and gives up
        // on its bundle.
        gear.push_back(found);
    }
    return gear;
}

// Takes the available passive with the highest level and two others at random.
std::optional<ShopCardsBundleOfferGenerator::Bundle> ShopCardsBundleOfferGenerator::choosePassivesOffer() const {
    std::vector<AssetRef<Skill>> candidates;
    for (const AssetRef<Skill>& skill : passiveSkills) {
        if (isSkillAvailable(skill.get())) candidates.push_back(skill);
    }
    if (candidates.size() < kCards) return std::nullopt;
    const GameData& hub = *GameData::Instance();
    std::size_t highest = 0;
    for (std::size_t index = 1; index < candidates.size(); ++index) {
        // The strict comparison leaves a tie with the earlier skill: levels 2, 5, 5, 1 select
        // index 1.
        if (hub.getSkillLevel(candidates[index]->Id) > hub.getSkillLevel(candidates[highest]->Id)) highest = index;
    }
    Bundle bundle{{candidates[highest]}, "CARDS_BUNDLE_PASSIVE"};
    // Each chosen skill leaves the candidates, so no candidate is drawn twice. The check for
    // kCards above guarantees two are left for the draws.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(highest));
    for (int draw = 0; draw < 2; ++draw) {
        const int index = Random::range(0, static_cast<int>(candidates.size()));
        bundle.cards.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    return bundle;
}

// All or nothing: a single slot that is empty, unmatched or unavailable rules this kind out.
std::optional<ShopCardsBundleOfferGenerator::Bundle> ShopCardsBundleOfferGenerator::chooseEquipmentOffer() const {
    Bundle bundle{getEquippedGearSkills(), "CARDS_BUNDLE_EQUIPMENT"};
    for (const AssetRef<Skill>& skill : bundle.cards) {
        if (!isSkillAvailable(skill.get())) return std::nullopt;
    }
    return bundle;
}

// One card each from the equipped weapon, the equipped gear and the passives. Unlike the equipment
// bundle, it tolerates unusable gear slots as long as one usable skill remains.
std::optional<ShopCardsBundleOfferGenerator::Bundle> ShopCardsBundleOfferGenerator::chooseMixedOffer() const {
    const AssetRef<Skill> weapon = getEquippedWeaponSkill();
    if (!isSkillAvailable(weapon.get())) return std::nullopt;
    std::vector<AssetRef<Skill>> gear;
    for (const AssetRef<Skill>& skill : getEquippedGearSkills()) {
        if (isSkillAvailable(skill.get())) gear.push_back(skill);
    }
    if (gear.empty()) return std::nullopt;
    const AssetRef<Skill> gearCard = Random::pick(gear);
    std::vector<AssetRef<Skill>> passives;
    for (const AssetRef<Skill>& skill : passiveSkills) {
        if (isSkillAvailable(skill.get())) passives.push_back(skill);
    }
    if (passives.empty()) return std::nullopt;
    return Bundle{{weapon, gearCard, Random::pick(passives)}, "CARDS_BUNDLE_MIX"};
}

bool ShopCardsBundleOfferGenerator::wasOfferShownLastTime(const Bundle& offer) const {
    // Compares the kind of bundle, not its cards, so a passive bundle with three different skills
    // still counts as shown.
    return offer.name == GameData::Instance()->LastDisplayedCardsBundleOffer();
}

// Builds each kind that is possible and picks among those not saved last. When the sole possible
// kind is also the last one, there is no offer.
std::optional<ShopCardsBundleOfferGenerator::Bundle> ShopCardsBundleOfferGenerator::chooseOffer() const {
    std::vector<Bundle> kept;
    // Taken by value because the elements of an initializer list are const and could not be moved
    // from.
    for (std::optional<Bundle> bundle : {choosePassivesOffer(), chooseEquipmentOffer(), chooseMixedOffer()}) {
        if (bundle && !wasOfferShownLastTime(*bundle)) kept.push_back(std::move(*bundle));
    }
    if (kept.empty()) return std::nullopt;
    return Random::pick(kept);
}

// Worth in cents. With the defaults, a common skill at level 0 (5 x 1), a rare one at level 1 (10
// x 3) and an epic one at level 3 (20 x 10) make 235.
int ShopCardsBundleOfferGenerator::getOfferValue(const std::vector<AssetRef<Skill>>& offerSkills) const {
    int value = 0;
    for (const AssetRef<Skill>& skill : offerSkills)
        value += getAmountOfSkillTokens(*skill) * cardRaritiesValuesCents.at(skill->UpgradePrices);
    return value;
}

// Searches from the dearest product down and takes the first threshold that is met. By the
// defaults, 235 misses 1400, 800 and 400 but reaches 200, which gives "spe_off_l".
std::string ShopCardsBundleOfferGenerator::getOfferSuffix(int offerValueCents) const {
    // The decrement sits in the condition because the index is unsigned and would wrap around
    // below 0.
    for (std::size_t index = offerValueThresholdsCents.size(); index-- > 0;) {
        if (offerValueThresholdsCents[index] <= offerValueCents) return std::string(kProducts[index]);
    }
    return std::string(kProducts.front());
}

int ShopCardsBundleOfferGenerator::coinsFor(const std::string& productSuffix) const {
    const auto found = offersCoinsAmounts.find(productSuffix);
    return found == offersCoinsAmounts.end() ? kDefaultCoins : found->second;
}

std::optional<ShopOffer> ShopCardsBundleOfferGenerator::GenerateCardsBundleOffer() {
    const std::optional<Bundle> bundle = chooseOffer();
    if (!bundle) return std::nullopt;
    ShopOffer offer;
    offer.Name = bundle->name;
    const std::string productSuffix = getOfferSuffix(getOfferValue(bundle->cards));
    offer.SetTransactionIdSuffix(productSuffix);
    for (const AssetRef<Skill>& skill : bundle->cards)
        offer.ShopItems.push_back(cardGoods(skill->Id + " " + std::to_string(getAmountOfSkillTokens(*skill))));
    // The coins go last: the tile reads the bonus from the back of ShopItems, and saving takes the
    // cards from the front.
    offer.ShopItems.push_back(coinsGoods(coinsFor(productSuffix)));
    return offer;
}

// Stores the card strings, name and product suffix but not the coins, which loading looks up again
// by the suffix.
void ShopCardsBundleOfferGenerator::SaveCardsBundleOffer(const ShopOffer& offerToSave) {
    GameData& hub = *GameData::Instance();
    hub.SavedCardsBundleOfferIdSuffix() = offerToSave.TransactionIdSuffix();
    hub.SavedCardsBundleOfferName() = offerToSave.Name;
    hub.SavedCardsBundleOfferCards().clear();
    for (std::size_t index = 0; index < kCards && index < offerToSave.ShopItems.size(); ++index) {
        const AssetRef<ShopItem>& goods = offerToSave.ShopItems[index];
        if (goods && !goods->SkillCards.empty()) hub.SavedCardsBundleOfferCards().push_back(goods->SkillCards.front());
    }
    // Kept apart from the saved name, so the kind is still known to wasOfferShownLastTime after
    // the saved bundle has been cleared.
    hub.LastDisplayedCardsBundleOffer() = offerToSave.Name;
    hub.savePlayerData();
}

// The card counts are those saved, even if the player has since gained levels, while the coins
// follow the current remote table. With nothing saved it still returns an offer, holding just the
// coin item.
ShopOffer ShopCardsBundleOfferGenerator::LoadSavedCardsBundleOffer() const {
    GameData& hub = *GameData::Instance();
    ShopOffer offer;
    offer.SetTransactionIdSuffix(hub.SavedCardsBundleOfferIdSuffix());
    offer.Name = hub.SavedCardsBundleOfferName();
    const std::vector<std::string>& cards = hub.SavedCardsBundleOfferCards();
    for (std::size_t index = 0; index < kCards && index < cards.size(); ++index)
        offer.ShopItems.push_back(cardGoods(cards[index]));
    offer.ShopItems.push_back(coinsGoods(coinsFor(offer.TransactionIdSuffix())));
    return offer;
}

void ShopCardsBundleOfferGenerator::generateTestCardsOffers(std::string_view args) {
    const std::optional<int> parsed = parseInt(trim(args));
    // Text that is not a number, and 0, both mean one draw. The draws are not saved, so they do
    // not affect which kind the next offer may be.
    const int count = parsed && *parsed != 0 ? *parsed : 1;
    for (int draw = 0; draw < count; ++draw) static_cast<void>(GenerateCardsBundleOffer());
}

}  // namespace corvane
