/*
 * Draws what a reward chest holds, credits it to the player and remembers what is still to be
 * paid. `draw` picks the skill cards, deals tokens among them and turns tokens that land on a full
 * card into a refund. Tokens are credited during the draw, whereas coins and refunds wait in a
 * record in GameData until payRefunds or payAll hands them over. A second list holds won chests
 * that have yet to be opened. `payWhatIsOwed` settles both after a run that ended early.
 */
#include "rewards/chests/chest_contents.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/data/resources.h"
#include "rewards/chests/token_currency_chest.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/profile_records.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kCoinsPerGem = 100;
constexpr std::array kRarities{PriceListIds::LIST_PRICE_COMMON, PriceListIds::LIST_PRICE_RARE,
                               PriceListIds::LIST_PRICE_EPIC, PriceListIds::LIST_PRICE_GALACTIC};

using Skills = std::vector<AssetRef<Skill>>;

float rarityFrequency(const TokenCurrencyChest& chest, PriceListIds rarity) {
    switch (rarity) {
        case PriceListIds::LIST_PRICE_COMMON: return chest.CommonTokenFrequency;
        case PriceListIds::LIST_PRICE_RARE: return chest.RareTokenFrequency;
        case PriceListIds::LIST_PRICE_EPIC: return chest.EpicTokenFrequency;
        case PriceListIds::LIST_PRICE_GALACTIC: return chest.GalacticTokenFrequency;
        default: return 0;
    }
}

bool isSkillAvailableForLottery(const Skill& skill, const TokenCurrencyChest& chest) {
    return !skill.IsLocked() && !skill.AreAllTokensFound() && !skill.IsMaxLevel() &&
           !Utils::isInArray(skill.Category, chest.BannedCategories);
}

// The class's own skill must be unlocked before cards limited to that class can be dealt. A skill
// without a class passes, and an unlisted value throws, which ends the whole draw.
bool ArmorClassIsLocked(const Skill& skill, const CorvaneSkills& catalogue) {
    switch (skill.LimitedToClass) {
        case EPlayerClassType::PLAYER_CLASS_UNASSIGNED: return false;
        case EPlayerClassType::PLAYER_CLASS_STANDARD: return catalogue.PlayerClassSkillStandard->IsLocked();
        case EPlayerClassType::PLAYER_CLASS_LIGHT: return catalogue.PlayerClassSkillLight->IsLocked();
        case EPlayerClassType::PLAYER_CLASS_HEAVY: return catalogue.PlayerClassSkillHeavy->IsLocked();
    }
    throw std::out_of_range("The skill " + skill.Id + " is limited to an unknown class");
}

Skills getAvailableSkills(const TokenCurrencyChest& chest) {
    const CorvaneSkills& catalogue = *GameData::Instance()->getSkills();
    Skills available;
    for (const auto& [id, skill] : catalogue.SkillsDictionary) {
        if (isSkillAvailableForLottery(*skill, chest) && !ArmorClassIsLocked(*skill, catalogue))
            available.push_back(skill);
    }
    return available;
}

/// The card that the tutorial's next upgrade needs, if the player has yet to find it.
AssetRef<Skill> selectTutorialChestSkills() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->isTutorialCompleted()) return {};
    // The order counts: the standard class comes before the health pack. A card found here skips
    // the lottery's tests, so locks and banned categories do not hold it back.
    for (const AssetRef<Skill>& skill : {hub->getSkills()->PlayerClassSkillStandard, hub->getSkills()->HealthPack}) {
        if (hub->getTokenCount(skill->Id) == 0 && hub->getSkillLevel(skill->Id) == 0) return skill;
    }
    return {};
}

/// A rarity by its weight, then any skill of it. None when no rarity has both a weight and a skill.
AssetRef<Skill> selectSkillCard(const Skills& available, const TokenCurrencyChest& chest) {
    std::vector<Skills> groups;
    std::vector<float> weights;
    for (const PriceListIds rarity : kRarities) {
        Skills group = available;
        std::erase_if(group, [&](const AssetRef<Skill>& skill) { return skill->UpgradePrices != rarity; });
        // A rarity without skills takes its weight out of the draw: with common 70, rare 25 and
        // epic 5 but no rare skill, common has 70 of 75.
        if (group.empty() || rarityFrequency(chest, rarity) <= 0) continue;
        groups.push_back(std::move(group));
        weights.push_back(rarityFrequency(chest, rarity));
    }
    if (groups.empty()) return {};
    return Random::pick(groups.at(Utils::PickRandomIndex(weights)));
}

void addToken(ChestContents::Card& card) {
    ++card.amount;
    // Credited at once, so the drawn tokens need no entry among what is owed.
    GameData::Instance()->addTokens(card.skill->Id, 1);
}

}  // namespace

ChestContents ChestContents::draw(const AssetRef<TokenCurrencyChest>& chest, int forcedTokensCount) {
    ChestContents contents;
    contents.chest = chest;
    // The steps build on each other: refunds depend on the coins, amounts on the cards, and the
    // record on all of them.
    contents.coins = chest->CoinsAmount();
    contents.areCoinsOwed = contents.areRefundsOwed = true;
    contents.selectSkillCards();
    contents.calculateSkillCardsAmounts(forcedTokensCount);
    contents.keepOwed();
    return contents;
}

void ChestContents::selectSkillCards() {
    Skills available = getAvailableSkills(*chest);
    const auto take = [&](const AssetRef<Skill>& skill) {
        selectedSkillCards.push_back({skill});
        // Out of the pool, so that no card is dealt twice. When the pool runs dry, the chest shows
        // fewer cards.
        std::erase(available, skill);
    };

    if (const AssetRef<Skill> forced = selectTutorialChestSkills()) take(forced);
    while (std::ssize(selectedSkillCards) < std::min(chest->DisplayedCardsAmount(), kMostCards)) {
        const AssetRef<Skill> skill = selectSkillCard(available, *chest);
        if (!skill) break;
        take(skill);
    }
}

void ChestContents::calculateSkillCardsAmounts(int forcedTokensCount) {
    // The cards shown get one token each before chance decides, and these count towards the total:
    // with 3 cards and 10 tokens, 7 are left to draw.
    for (Card& card : selectedSkillCards) addToken(card);

    // Weighed once, after the first tokens. A card that fills up during the loop keeps its weight,
    // and further draws of it become refunds.
    const std::vector<float> weights = calculateCardNormalizedFrequencies();
    int amountOfRefundedCards = 0;
    for (auto token = std::ssize(selectedSkillCards); token < chest->TotalTokenAmount(); ++token) {
        Card* card = weights.empty() ? nullptr : &selectedSkillCards.at(Utils::PickRandomIndex(weights));
        if (!card || card->skill->AreAllTokensFound()) {
            ++amountOfRefundedCards;
        } else if (forcedTokensCount == 0 || card->amount < forcedTokensCount) {
            // With a forced count of 2, a card stops at two tokens; further draws of it add
            // nothing and earn no refund.
            addToken(*card);
        }
    }
    calculateRefunds(amountOfRefundedCards, forcedTokensCount);
}

std::vector<float> ChestContents::calculateCardNormalizedFrequencies() const {
    std::vector<float> weights;
    for (const Card& card : selectedSkillCards) {
        const PriceListIds rarity = card.skill->UpgradePrices;
        const auto incomplete = std::ranges::count_if(selectedSkillCards, [&](const Card& other) {
            return other.skill->UpgradePrices == rarity && !other.skill->AreAllTokensFound();
        });
        // Splits a rarity's frequency among its incomplete cards: at 30 with two of them, each
        // weighs 15, so a rarity is not favoured for showing more such cards. The test avoids a
        // division by zero when the whole rarity is complete.
        weights.push_back(incomplete > 0 ? rarityFrequency(*chest, rarity) / static_cast<float>(incomplete) : 0);
    }
    return weights;
}

void ChestContents::calculateRefunds(int amountOfRefundedCards, int forcedTokensCount) {
    if (amountOfRefundedCards == 0) return;
    const auto tokens = static_cast<float>(forcedTokensCount != 0 ? forcedTokensCount : amountOfRefundedCards);
    const auto shareOf = [&](int price) {
        // Without a forced count, 3 refunded tokens out of 10 in a chest for 300 coins bring back
        // 90 coins.
        return tokens * static_cast<float>(price) / static_cast<float>(chest->TotalTokenAmount());
    };
    if (chest->GemsCost < 1) {
        amountOfRefundedCoins = shareOf(chest->CoinsCost);
        return;
    }
    amountOfRefundedGems = shareOf(chest->GemsCost);
    if (coins >= 1) considerCoinsAmountForGemsRefund();
}

// Takes the worth of the coins off the price first, as the player keeps them. A chest for 50 gems
// with 1000 coins has cards worth 50 - 10 = 40, so a refund of 15 gems becomes 15 * 40 / 50 = 12.
// The division by 100 drops the remainder, and coins worth the whole price bring the refund to 0.
void ChestContents::considerCoinsAmountForGemsRefund() {
    const int priceOfCards = std::max(chest->GemsCost - coins / kCoinsPerGem, 0);
    amountOfRefundedGems =
        amountOfRefundedGems * static_cast<float>(priceOfCards) / static_cast<float>(chest->GemsCost);
}

// The fraction is kept until here and rounded up, so 12.1 gems pay 13.
int ChestContents::refundedGems() const { return ceilToInt(amountOfRefundedGems); }

int ChestContents::allCoins() const { return coins + ceilToInt(amountOfRefundedCoins); }

void ChestContents::keepOwed() const {
    GameData::Instance()->ChestCoinsOwed() = OwedChestCoins{.source = chest->ChestName,
                                                            .coins = areCoinsOwed ? coins : 0,
                                                            .refundedCoins = ceilToInt(amountOfRefundedCoins),
                                                            .refundedGems = refundedGems()};
}

void ChestContents::payRefunds() {
    // The flag drops on the first call, so payAll may follow without paying the refund twice.
    if (!std::exchange(areRefundsOwed, false)) return;
    const Ref<GameData> hub = GameData::Instance();
    if (amountOfRefundedGems > 0) hub->addGems(refundedGems(), "ChestRefund");
    if (amountOfRefundedCoins > 0) hub->addCoins(ceilToInt(amountOfRefundedCoins), "ChestRefund");
    // The coins stay owed; only the refunds are struck from the record, or payWhatIsOwed would pay
    // them again.
    if (std::optional<OwedChestCoins>& owed = hub->ChestCoinsOwed()) owed->refundedCoins = owed->refundedGems = 0;
    hub->savePlayerData();
}

void ChestContents::payAll() {
    if (!std::exchange(areCoinsOwed, false)) return;
    const Ref<GameData> hub = GameData::Instance();
    hub->addCoins(coins, chest->ChestName);
    payRefunds();
    hub->ChestCoinsOwed().reset();
    hub->savePlayerData();
}

void ChestContents::owe(const AssetRef<TokenCurrencyChest>& chest, int forcedTokensCount) {
    // One made in memory could not be found again.
    if (chest->path().empty()) return;
    const Ref<GameData> hub = GameData::Instance();
    hub->ChestsOwed().push_back({chest->path(), forcedTokensCount, chest->scallingPlanetNumber()});
    hub->savePlayerData();
}

void ChestContents::forgetOwed(const AssetRef<TokenCurrencyChest>& chest) {
    const Ref<GameData> hub = GameData::Instance();
    std::vector<OwedChest>& owed = hub->ChestsOwed();
    // The latest: one left by an earlier mission of the run, whose scene went before its chest was opened, keeps its
    // own size for the next launch.
    const auto found = std::ranges::find(owed | std::views::reverse, chest->path(), &OwedChest::chest);
    if (found == owed.rend()) return;
    // A reverse iterator's base lies one element further on, hence the step before converting it:
    // this erases the very element found.
    owed.erase(std::next(found).base());
    hub->savePlayerData();
}

namespace {

/// The chest, as big as it was where it was won: out of a mission, it would go by the player's level instead.
AssetRef<TokenCurrencyChest> asItWasWon(const OwedChest& owed) {
    const auto chest = Resources::load<TokenCurrencyChest>(owed.chest);
    // Loaded before remote configuration came, it would hold the designer's rows.
    chest->updateVariables();
    if (owed.planetNumber < 1) return chest;
    // The single row goes into a copy, so that the loaded asset keeps its full table.
    const auto sized = cloneAsset(chest);
    sized->RewardsScalling = {chest->rowOfPlanet(owed.planetNumber)};
    return sized;
}

}  // namespace

void ChestContents::payWhatIsOwed() {
    const Ref<GameData> hub = GameData::Instance();
    // Settled before the chests below: draw writes to this same record and payAll clears it, which
    // would lose the older debt.
    if (const std::optional<OwedChestCoins> owed = std::exchange(hub->ChestCoinsOwed(), std::nullopt)) {
        Debug::Log(
            formatText("The last run ended before it paid the coins of a chest: {0} coins, {1} refunded coins and "
                       "{2} refunded gems are paid now.",
                       owed->coins, owed->refundedCoins, owed->refundedGems));
        if (owed->coins > 0) hub->addCoins(owed->coins, owed->source);
        if (owed->refundedGems > 0) hub->addGems(owed->refundedGems, "ChestRefund");
        if (owed->refundedCoins > 0) hub->addCoins(owed->refundedCoins, "ChestRefund");
        hub->savePlayerData();
    }
    for (const OwedChest& owed : std::exchange(hub->ChestsOwed(), {})) {
        Debug::Log(formatText("The last run ended before it opened the chest {0}, which is opened now.", owed.chest));
        try {
            draw(asItWasWon(owed), owed.forcedTokensCount).payAll();
        } catch (const std::exception& problem) {
            Debug::LogWarning(formatText("The chest {0} cannot be opened: {1}", owed.chest, problem.what()));
        }
        // Saved after a failure too. The chest is already off the list, so one that cannot be
        // opened is not tried again at the next launch.
        hub->savePlayerData();
    }
}

}  // namespace corvane
