/*
 * Checks how card bundles are sized, priced, filled, drawn, saved and rebuilt from the player's
 * profile. Each test gets its own generator and steers it through hub(): levels, tokens, equipped
 * skills and the kind shown last decide which bundles it can make. A draw by itself leaves the
 * profile unchanged; only saving records the offer, so a test can repeat draws under the same
 * conditions and check what holds for each result.
 */
#include "engine/core/text.h"
#include "offers_test.h"
#include "shell/localization/localizer.h"
#include "shop/offers/shop_cards_bundle_offer_generator.h"
#include "skills/catalogue/skill.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class CardBundles : public OffersTest {
protected:
    CardBundles() { generator.emplace(spawnWith<ShopPurchaser>("Owner")); }

    static AssetRef<Skill> skill(std::string_view id) { return hub().getSkills()->SkillsDictionary.at(id); }

    /// Whatever it draws, as names of kinds.
    std::vector<std::string> draws(int count) {
        std::vector<std::string> kinds;
        for (int draw = 0; draw < count; ++draw) {
            // An empty result is noted as "none", so a series can show refusals beside names. The
            // kind shown last stays the same throughout the series.
            const std::optional<ShopOffer> offer = generator->GenerateCardsBundleOffer();
            kinds.push_back(offer ? offer->Name : "none");
        }
        return kinds;
    }

    // Optional so that it can be built in the constructor's body from a spawned purchaser, and
    // built again by a test that relaunches.
    std::optional<ShopCardsBundleOfferGenerator> generator;
};

TEST_F(CardBundles, CardCountsFollowRarityAndLevel) {
    // Levels past the end of the list take its last entry.
    const std::pair<int, int> levels[] = {{0, 5}, {9, 50}, {12, 50}};
    for (const auto& [level, cards] : levels) {
        // The call takes a difference, not a target: after the first pass has set level 0, the
        // steps are 9 and then 3.
        hub().increaseSkillLevel("GRENADE", level - hub().getSkillLevel("GRENADE"));
        EXPECT_EQ(generator->getAmountOfSkillTokens(*skill("GRENADE")), cards) << level;
    }
}

TEST_F(CardBundles, TheBundlesWorthPicksItsProductAndCoins) {
    const AssetRef<Skill> epic = skill("ORBITAL_STRIKE");
    // The worth below depends on the skill's price list, so a change in the catalogue stops the
    // test here and not at a puzzling number.
    ASSERT_EQ(epic->UpgradePrices, PriceListIds::LIST_PRICE_EPIC);
    hub().increaseSkillLevel(epic->Id, 2);
    EXPECT_EQ(generator->getOfferValue({epic, epic, epic}), 450);
    EXPECT_EQ(generator->getOfferSuffix(450), "spe_off_xl");
    EXPECT_EQ(generator->coinsFor("spe_off_xl"), 4000);

    const AssetRef<Skill> common = skill("GRENADE");
    // Three times the 5 cards of a grenade at its starting level.
    EXPECT_EQ(generator->getOfferValue({common, common, common}), 15);
    EXPECT_EQ(generator->getOfferSuffix(15), "spe_off_s");
    EXPECT_EQ(generator->coinsFor("spe_off_s"), 1000);
    EXPECT_EQ(generator->getOfferSuffix(100), "spe_off_m");
    // A worth below zero still maps to the smallest product, so the choice has no lower limit.
    EXPECT_EQ(generator->getOfferSuffix(-3), "spe_off_s");
    EXPECT_EQ(generator->coinsFor("cards_off_5"), 1000);
}

TEST_F(CardBundles, ASkillGoesInOnlyWhenItStillLacksTheCards) {
    const AssetRef<Skill> grenade = skill("GRENADE");
    ASSERT_EQ(generator->getAmountOfSkillTokens(*grenade), 5);
    // Leaves exactly 5 cards missing: a skill that lacks 20 is given 15. The bundle's own amount
    // is the limit, and meeting it is enough.
    hub().addTokens(grenade->Id, grenade->GetAmountOfMissingTokens() - 5);
    EXPECT_TRUE(generator->isSkillAvailable(grenade.get())) << "missing exactly its 5 cards";
    hub().addTokens(grenade->Id, 1);
    EXPECT_FALSE(generator->isSkillAvailable(grenade.get())) << "missing 4";
    EXPECT_FALSE(generator->isSkillAvailable(nullptr));
    EXPECT_FALSE(generator->isSkillAvailable(skill("MACHINE_GUN").get())) << "locked";
}

TEST_F(CardBundles, TheKindShownLastIsNotDrawnAgain) {
    equipGear();
    hub().LastDisplayedCardsBundleOffer() = "CARDS_BUNDLE_MIX";
    for (const std::string& kind : draws(12)) EXPECT_NE(kind, "CARDS_BUNDLE_MIX");

    // With the second slot empty, only the mixed bundle can be made, and its gear card comes from the others.
    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_NONE);
    hub().LastDisplayedCardsBundleOffer() = "CARDS_BUNDLE_PASSIVE";
    for (int draw = 0; draw < 8; ++draw) {
        const std::optional<ShopOffer> offer = generator->GenerateCardsBundleOffer();
        // Stops before the offer is dereferenced, since a refused draw returns an empty optional.
        ASSERT_TRUE(offer);
        ASSERT_EQ(offer->Name, "CARDS_BUNDLE_MIX");
        EXPECT_EQ(offer->ShopItems[0]->Name, "ASSAULT_RIFLE");
        EXPECT_THAT((std::vector<std::string>{"GRENADE", "TURRET"}), testing::Contains(offer->ShopItems[1]->Name));
    }

    // Only the kind shown last is possible: no bundle.
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_NONE);
    // All three slots are empty now, so the mixed bundle has no gear card left to take, and the
    // passive one is still ruled out as the kind shown last.
    hub().setActiveSkill(2, SkillIds::PLAYER_SKILL_NONE);
    EXPECT_THAT(draws(3), ElementsAre("none", "none", "none"));
}

TEST_F(CardBundles, APassiveBundleLeadsWithTheHighestLevel) {
    std::vector<AssetRef<Skill>> passives;
    // Gathers the passives in the dictionary's order, which decides the tie below.
    for (const auto& [id, candidate] : hub().getSkills()->SkillsDictionary) {
        if (candidate->Category == hub().getSkills()->PassiveSkill && generator->isSkillAvailable(candidate.get()))
            passives.push_back(candidate);
    }
    ASSERT_GE(passives.size(), 3U);
    hub().increaseSkillLevel(passives[0]->Id, 3);
    // The second and third are both raised by 5, the first only by 3. The tie must go to the one
    // that comes first in the dictionary, in each draw.
    hub().increaseSkillLevel(passives[1]->Id, 5);
    hub().increaseSkillLevel(passives[2]->Id, 5);
    // The level changes both the cards a bundle holds and the cards a skill lacks, so a raised
    // passive could have dropped out of the choice.
    for (const AssetRef<Skill>& passive : passives) ASSERT_TRUE(generator->isSkillAvailable(passive.get()));
    for (int draw = 0; draw < 5; ++draw) {
        const std::optional<ShopOffer> offer = generator->GenerateCardsBundleOffer();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->Name, "CARDS_BUNDLE_PASSIVE");
        EXPECT_EQ(offer->ShopItems[0]->Name, passives[1]->Id);
        ASSERT_EQ(offer->ShopItems.size(), 4U);
        // Cards are recorded as the skill's id, a space and the amount.
        EXPECT_EQ(offer->ShopItems[0]->SkillCards,
                  std::vector<std::string>{passives[1]->Id + " " +
                                           std::to_string(generator->getAmountOfSkillTokens(*passives[1]))});
        EXPECT_EQ(offer->ShopItems[3]->CoinsAmount, generator->coinsFor(offer->TransactionIdSuffix()));
    }
}

TEST_F(CardBundles, ASavedBundleIsRebuiltFromTheProfile) {
    equipGear();
    const std::optional<ShopOffer> offer = generator->GenerateCardsBundleOffer();
    ASSERT_TRUE(offer);
    generator->SaveCardsBundleOffer(*offer);
    EXPECT_EQ(hub().LastDisplayedCardsBundleOffer(), offer->Name);

    // Takes no offer: name, product, cards and coins all have to come back from what was saved.
    const ShopOffer rebuilt = generator->LoadSavedCardsBundleOffer();
    EXPECT_EQ(rebuilt.Name, offer->Name);
    EXPECT_EQ(rebuilt.TransactionIdSuffix(), offer->TransactionIdSuffix());
    ASSERT_EQ(rebuilt.ShopItems.size(), 4U);
    // The first three goods are the cards; the fourth holds the coins and is compared on its own.
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(rebuilt.ShopItems[index]->Name, offer->ShopItems[index]->Name);
        EXPECT_EQ(rebuilt.ShopItems[index]->SkillCards, offer->ShopItems[index]->SkillCards);
    }
    EXPECT_EQ(rebuilt.ShopItems[3]->CoinsAmount, offer->ShopItems[3]->CoinsAmount);
    // The cards are shown as cards, so their goods carry no text of their own.
    EXPECT_EQ(rebuilt.ShopItems[0]->GetLocalizedDescription(), "");
    EXPECT_EQ(rebuilt.ShopItems[3]->Name, "Item");
    EXPECT_EQ(rebuilt.ShopItems[3]->GetLocalizedDescription(), std::to_string(rebuilt.ShopItems[3]->CoinsAmount));

    // Granting the rebuilt bundle gives the cards.
    const int before = hub().getTokenCount(rebuilt.ShopItems[0]->Name);
    shop().ConsumeItems(rebuilt.ShopItems, "Test", false);
    EXPECT_GT(hub().getTokenCount(rebuilt.ShopItems[0]->Name), before);
}

TEST_F(CardBundles, CardAmountsThatCannotBeReadFallBackToTheDefaults) {
    relaunchWithRemote(R"({"ShopCardsBundles_Android": {"CommonCardsAmounts": "5,x,15", "RareCardsAmounts": "0,4",
                                                "EpicCardsAmounts": ""}})");
    // Built anew after the relaunch, with a purchaser spawned in the new run.
    generator.emplace(spawnWith<ShopPurchaser>("Owner"));
    hub().increaseSkillLevel("GRENADE", 1);
    // At level 1 the second entry counts, here the "x". One bad entry discards the whole list.
    EXPECT_EQ(generator->getAmountOfSkillTokens(*skill("GRENADE")), 10);
    hub().increaseSkillLevel("MINEFIELD", 1);
    // The second entry of "0,4" is a readable 4, yet the default 10 applies: the 0 before it
    // spoils the list as well.
    EXPECT_EQ(generator->getAmountOfSkillTokens(*skill("MINEFIELD")), 10);
    const std::vector<std::string> errors = takeErrors();
    EXPECT_THAT(errors, testing::Contains("Card amounts \"5,x,15\" of CommonCardsAmounts cannot be read; the defaults "
                                          "apply"));
    EXPECT_THAT(errors, testing::Contains("Card amounts \"0,4\" of RareCardsAmounts cannot be read; the defaults "
                                          "apply"));
}

TEST_F(CardBundles, TheDeveloperCommandDrawsWithoutSaving) {
    equipGear();
    // The argument may be absent, zero, a number or no number at all; the command is accepted each
    // time.
    for (const char* command : {"cardsOff", "cardsOff 0", "cardsOff 3", "cardsOff many"})
        EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand(command)) << command;
    EXPECT_EQ(hub().SavedCardsBundleOfferIdSuffix(), "");
    EXPECT_EQ(hub().LastDisplayedCardsBundleOffer(), "");
}

}  // namespace
}  // namespace corvane
