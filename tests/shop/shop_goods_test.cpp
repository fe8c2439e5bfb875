/*
 * Checks the goods themselves, without the store: how product ids are formed, what a grant adds to
 * the profile, and which content and card entries are refused. Goods come from ShopItem::load or
 * makeAsset and are granted through ConsumeItems or givePlayerSkillCard; the totals are then
 * compared with values noted beforehand. Refusals show up in the log, which takeErrors hands over.
 */
#include "engine/data/content.h"
#include "shop/store/product_ids.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_offer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "store_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShopGoods : public StoreTest {};

TEST_F(ShopGoods, ProductIdsFollowTheStoresListing) {
    // Ids cannot be derived from the enum's names: the first card offer has a padded number and
    // the second has not, and NONE carries no prefix. An entry without a product gives nullopt.
    EXPECT_EQ(productIdOf(ProductList::CARDS_OFF_1), id("cards_off_01"));
    EXPECT_EQ(productIdOf(ProductList::CARDS_OFF_2), id("cards_off_2"));
    EXPECT_EQ(productIdOf(ProductList::SUBSCRIPTION), id("subscription.vip"));
    EXPECT_EQ(productIdOf(ProductList::NONE), "none");
    EXPECT_EQ(productIdOf(ProductList::SPECIALOFFER), std::nullopt);
    // The letters' case does not matter in this lookup, and an ordinary offer id is no known
    // suffix.
    EXPECT_EQ(suffixOf("Subscription.VIP"), suffix::subscription);
    EXPECT_EQ(suffixOf("cards_off_5"), std::nullopt);
    EXPECT_EQ(suffixText(suffix::subscription), "subscription.vip");

    ShopOffer offer;
    // The short form is stored as the full suffix, so a clone already carries subscription.vip.
    // The doubling is not copied with the goods.
    offer.SetTransactionIdSuffix("subscription");
    offer.isDoubled = true;
    offer.ShopItems = {ShopItem::load("CoinsL")};
    const ShopOffer copy = offer.Clone();
    EXPECT_EQ(copy.TransactionIdSuffix(), "subscription.vip");
    EXPECT_FALSE(copy.isDoubled);
    EXPECT_EQ(copy.ShopItems, offer.ShopItems);
}

TEST_F(ShopGoods, GrantingGivesEveryPartOnce) {
    const int coins = hub().getCoins(), gems = hub().getGems(), crystals = hub().getCrystals();
    shop().ConsumeItems({ShopItem::load("CoinsS"), ShopItem::load("SmallHCPack"), ShopItem::load("Crystals")}, "Test",
                        false);
    // CoinsS holds 1000 coins and SmallHCPack 80 gems; each is counted once although the three
    // goods are granted in one call.
    EXPECT_EQ(hub().getCoins(), coins + 1000);
    EXPECT_EQ(hub().getGems(), gems + 80);
    EXPECT_EQ(hub().getCrystals(), crystals) << "crystals are only shown";
    // Loading by name again reaches the goods that were just granted, so the source written during
    // the grant can be read from them.
    EXPECT_EQ(ShopItem::load("CoinsS")->PurchaseSource, "Test");
}

TEST_F(ShopGoods, CardsGoNoFurtherThanACardsLastLevel) {
    const CorvaneSkills& catalogue = *hub().getSkills();
    std::vector<std::pair<std::string, int>> expected;
    // Each weapon still lacks this many tokens once the cards are given.
    for (const auto& [skillId, skill] : catalogue.SkillsDictionary) {
        if (skill->Category != catalogue.WeaponSkill) continue;
        const int missing = skill->GetAmountOfMissingTokens();
        // Worked out before any card is given. A weapon that lacks 12 tokens must lack 7
        // afterwards; one that lacks 3 must lack 0, not -2.
        expected.emplace_back(skill->Id, missing - std::min(5, missing));
    }
    // With no weapon in the catalogue the loops below would check nothing and the test would pass
    // empty.
    ASSERT_FALSE(expected.empty());
    ShopItem::load("WeaponCards")->givePlayerSkillCard("WEAPON_CARDS 5");
    for (const auto& [skillId, missing] : expected)
        EXPECT_EQ(catalogue.SkillsDictionary.at(skillId)->GetAmountOfMissingTokens(), missing) << skillId;

    // Neither a count below 0, which would take cards away, nor an entry whose words are not where they belong.
    for (const char* entry : {"WEAPON_CARDS -5", " WEAPON_CARDS 5", "WEAPON_CARDS  5", "WEAPON_CARDS five"}) {
        ShopItem::load("WeaponCards")->givePlayerSkillCard(entry);
        for (const auto& [skillId, missing] : expected)
            EXPECT_EQ(catalogue.SkillsDictionary.at(skillId)->GetAmountOfMissingTokens(), missing) << entry;
    }
    ShopItem::load("WeaponCards")->givePlayerSkillCard("ALL_CARDS");
    // An entry without a count is reported. It is the sole error in the list, so the four bad
    // entries above were ignored without one.
    EXPECT_THAT(takeErrors(), ElementsAre("Error parsing skill cards data in ShopItem"));
}

TEST_F(ShopGoods, ContentThatWouldGrantANegativeAmountIsRefused) {
    for (const std::string grant : {"GemsAmount", "CoinsAmount", "CrystalsAmount", "ReviveAmount"}) {
        const std::string name = "Debt" + grant;
        Content::addFile("Config/ShopItems/" + name + ".yaml", "type: ShopItem\nName: SHOP_GEMS\n" + grant + ": -500");
        EXPECT_FALSE(ShopItem::load(name)) << grant;
        EXPECT_THAT(takeErrors(),
                    ElementsAre(HasSubstr("Config/ShopItems/" + name + ".yaml:1: " + grant + " cannot be negative"),
                                HasSubstr("There are no goods called")));
    }
}

TEST_F(ShopGoods, AmountsAndNames) {
    const AssetRef<ShopItem> goods = makeAsset<ShopItem>();
    // Goods with no amount set count as one, and revives count by their number.
    EXPECT_EQ(goods->GetAmount(), 1);
    goods->ReviveAmount = 1;
    EXPECT_EQ(goods->GetAmount(), 1);
    goods->ReviveAmount = 3;
    EXPECT_EQ(goods->GetAmount(), 3);
    goods->Name = "SHOP_ARMOUR_TIER";
    goods->ArmourTier = 2;
    goods->RobotTier = 3;
    // Both tiers are set, and the name decides which one is shown: armour's 2, not the robot's 3.
    EXPECT_EQ(goods->GetLocalizedName(), "Armour, tier 2");
}

}  // namespace
}  // namespace corvane
