/*
 * Drives the shop's offer manager through its public calls and checks both the offers it returns
 * and what it leaves behind in the hub. The hub is the shared state: seen ids, purchases, period
 * timestamps and the kept offer decide what the next generate call returns. Fixed offers come
 * before drawn ones, so tests about drawing first mark the fixed ones as seen. Tests that need
 * their own remote configuration relaunch before they touch the hub, and expected error messages
 * are read back through takeErrors().
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "offers_test.h"
#include "shell/localization/localizer.h"
#include "state/utils.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing to the fixture; it gives these tests their suite name.
class OfferManager : public OffersTest {};

TEST_F(OfferManager, TheSpecialOfferWelcomesThenDrawsOneThatItKeeps) {
    std::optional<ShopOffer> offer = offers().GenerateSpecialOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), "wel_off_1");

    // Bought, though never seen to its end.
    hub().AddVerifiedPurchase("wel_off_1", 1.99f);
    // A purchase alone moves the sequence on, without the offer being marked as seen. The next
    // fixed offer below is passed the other way, by its seen id.
    EXPECT_EQ(offers().GenerateSpecialOffer()->TransactionIdSuffix(), "ext_off_4");
    hub().AddSeenSpecialOfferId("ext_off_4");

    offer = offers().GenerateSpecialOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Name, "SPECIAL_OFFER");
    EXPECT_EQ(offer->Rendered3DPrefabName, "3dAchievementOffer");
    // The hub stores the suffix and the goods names. These two values are what a later call
    // rebuilds the offer from, so they have to match what was handed out.
    EXPECT_EQ(hub().SpecialOfferIdSuffix(), offer->TransactionIdSuffix());
    EXPECT_EQ(hub().SpecialOfferItems(), goodsNames(*offer));

    // Nothing was discarded or marked as seen since the last call, so the offer must come back
    // unchanged instead of being drawn again.
    const std::optional<ShopOffer> kept = offers().GenerateSpecialOffer();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->TransactionIdSuffix(), offer->TransactionIdSuffix());
    EXPECT_EQ(goodsNames(*kept), goodsNames(*offer));
    EXPECT_EQ(kept->Rendered3DPrefabName, "") << "a kept offer has no picture";
}

TEST_F(OfferManager, TheAveragePurchasePicksTheBands) {
    // Each pair is an average in cents and the row it selects. The pairs sit on the edges: 498 is
    // still row 0 and 499 is already row 1. Negative averages fall into row 0, and values far
    // above the last edge stay in row 4.
    const std::pair<int, int> rows[] = {{-5, 0}, {0, 0}, {498, 0}, {499, 1}, {500, 1}, {999, 2}, {2999, 4}, {9000, 4}};
    for (const auto& [cents, row] : rows) EXPECT_EQ(ShopOffersManager::getPossibleOfferGroupsIds(cents), row) << cents;

    // In single precision 4.99 dollars are 498.99997 cents, which is 498.
    passFixedOffers();
    // The price is chosen for its rounding: 498 selects row 0, while rounding up to 499 would
    // select row 1 and so change the bands drawn from.
    hub().AddVerifiedPurchase("medium_hc", 4.99f);
    const std::optional<ShopOffer> offer = offers().GenerateSpecialOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(hub().DisplayedSpecialOffer_AveragePurchaseCostCents(), 498);
    // Row 0 draws from the first two bands, and the draw may land in either. The list is therefore
    // the subject of the matcher and the drawn suffix is the element looked for.
    EXPECT_THAT((std::vector<std::string>{"spe_off_s", "spe_off_m"}), testing::Contains(offer->TransactionIdSuffix()));
}

TEST_F(OfferManager, CombinationsFallIntoTheHighestBandTheyReach) {
    // One item from each of the three lists makes a combination, so 2 x 1 x 2 gives four sums:
    // 500+200+0 = 700, 500+200-101 = 599, 1000+200+0 = 1200 and 1000+200-101 = 1099.
    offers().CoinsItems = {goodsWorth(500), goodsWorth(1000)};
    offers().GemsItems = {goodsWorth(200)};
    // The negative worth is only a way to shift a sum: it lowers 700 to 599 and 1200 to 1099, next
    // to the band edges.
    offers().ChestsItems = {goodsWorth(0), goodsWorth(-101)};
    const auto groups = offers().getSpecialOfferGroups();
    std::vector<std::pair<std::string, std::size_t>> counts;
    // Bands without a combination stay in the result with a count of 0, so a group's position can
    // serve as its band number.
    for (const ShopSpecialOfferGroup& group : groups)
        counts.emplace_back(group.TransactionIdSuffix, group.AvailableSpecialOffers.size());
    // 599 cents reach no band; 700 is S; 1099 is M; exactly 1200 would be M too, 1700 L.
    EXPECT_THAT(counts,
                ElementsAre(std::pair{"spe_off_s", 1}, std::pair{"spe_off_m", 2}, std::pair{"spe_off_l", 0},
                            std::pair{"spe_off_xl", 0}, std::pair{"spe_off_xxl", 0}, std::pair{"spe_off_xxxl", 0}));
    EXPECT_EQ(groups[0].AvailableSpecialOffers[0].Name, "SPECIAL_OFFER");
    EXPECT_EQ(groups[1].AvailableSpecialOffers[0].TransactionIdSuffix(), "spe_off_m");

    // The gems item worth 200 is still set from above, so the single combination is 1500+200+0 =
    // 1700, and index 2 is band L.
    offers().CoinsItems = {goodsWorth(1500)};
    offers().ChestsItems = {goodsWorth(0)};
    EXPECT_EQ(offers().getSpecialOfferGroups()[2].AvailableSpecialOffers.size(), 1U) << "1700 cents are band L";
}

TEST_F(OfferManager, TwoEmptyBandsGiveWayToTheNearestThatHasOffers) {
    passFixedOffers();
    // The only combination is worth 7000+600+0 = 7600, which lands in the last band and leaves the
    // other five empty.
    offers().CoinsItems = {goodsWorth(7000)};
    offers().GemsItems = {goodsWorth(600)};
    offers().ChestsItems = {goodsWorth(0)};
    // An average of 0 selects row 0, which means bands 0 and 1. Both are empty, so the search goes
    // on to the nearest band with an offer, here the last one, and reports the detour once.
    const std::optional<ShopOffer> offer = offers().getRandomSpecialOffer(0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), "spe_off_xxxl");
    EXPECT_THAT(takeErrors(), ElementsAre("Special offer bands 0 and 1 hold no offer"));

    // Without coins items no combination can be formed, so there is no band left to fall back on
    // and the result is empty.
    offers().CoinsItems.clear();
    EXPECT_FALSE(offers().getRandomSpecialOffer(0));
    takeErrors();
}

TEST_F(OfferManager, DrawsInTheSameSecondPickTheSameOffer) {
    const std::optional<ShopOffer> first = offers().getRandomSpecialOffer(1000);
    const int index = hub().DisplayedSpecialOffer_RandomOffer();
    // Moves the shared random generator on between the two draws. If the pick depended on the
    // generator's running state, the second index could differ from the first.
    Random::range(0, 1000);
    const std::optional<ShopOffer> second = offers().getRandomSpecialOffer(1000);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(hub().DisplayedSpecialOffer_RandomOffer(), index);
    EXPECT_EQ(goodsNames(*first), goodsNames(*second));
    EXPECT_EQ(hub().DisplayedSpecialOffer_AveragePurchaseCostCents(), 1000);
}

TEST_F(OfferManager, AnEndedSpecialPeriodStartsAgainOnItsGrid) {
    // With the fixed offers passed, the next one is a drawn offer, the kind whose suffix and goods
    // are stored in the hub and can be checked for removal below.
    passFixedOffers();
    const std::optional<ShopOffer> offer = offers().GenerateSpecialOffer();
    ASSERT_TRUE(offer);
    const std::int64_t now = Utils::getSystemTimestamp();
    const std::int64_t hours5 = 5 * 3600;
    // The period began three days and five hours ago. The new start moves on by whole periods,
    // three days in all, and keeps the remainder: 3 x 86400 + 18000 s ago becomes 18000 s ago.
    // Restarting at the present moment would shift the daily grid.
    hub().SpecialOfferTimestamp() = now - 3 * 86400 - hours5;
    hub().CustomOfferTimestamp() = now - 100;

    offers().DiscardOldShopOffers();
    EXPECT_EQ(hub().SpecialOfferTimestamp(), now - hours5);
    // An ended offer is recorded as seen and its stored suffix and goods are cleared, so the next
    // call draws anew instead of rebuilding it.
    EXPECT_THAT(hub().GetSeenSpecialOfferIds(), testing::Contains(offer->TransactionIdSuffix()));
    EXPECT_EQ(hub().SpecialOfferIdSuffix(), "");
    EXPECT_TRUE(hub().SpecialOfferItems().empty());
    EXPECT_EQ(hub().CustomOfferTimestamp(), now - 100) << "the custom offer has time left";

    // Zero marks a period that has not started. It is not treated as a very old start, so no grid
    // is carried over from it.
    hub().SpecialOfferTimestamp() = 0;
    offers().DiscardOldShopOffers();
    EXPECT_EQ(hub().SpecialOfferTimestamp(), now) << "a period that never started starts now";
}

TEST_F(OfferManager, TheCustomOfferWelcomesThenOffersCardsThenBundles) {
    EXPECT_EQ(offers().GenerateCustomOffer()->TransactionIdSuffix(), "wel_off_3");
    hub().AddSeenSpecialOfferId("wel_off_3");
    const std::optional<ShopOffer> cards = offers().GenerateCustomOffer();
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->TransactionIdSuffix(), "cards_off_3");
    EXPECT_THAT(goodsNames(*cards), ElementsAre("WeaponCards", "GearCards", "PassiveCards", "CoinsM"));
    // A restored purchase passes the fixed offer just as a seen id does.
    hub().AddRestoredPurchase("cards_off_3");
    equipGear();

    const std::optional<ShopOffer> bundle = offers().GenerateCustomOffer();
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->Name, HasSubstr("CARDS_BUNDLE_"));
    EXPECT_EQ(hub().SavedCardsBundleOfferIdSuffix(), bundle->TransactionIdSuffix());
    EXPECT_EQ(hub().SavedCardsBundleOfferCards().size(), 3U);

    // A kept bundle is rebuilt as it was, unless it holds a skill that bundles no longer sell.
    const std::optional<ShopOffer> again = offers().GenerateCustomOffer();
    EXPECT_EQ(again->Name, bundle->Name);
    EXPECT_EQ(again->ShopItems[0]->SkillCards, bundle->ShopItems[0]->SkillCards);
    // Each saved card is text, a skill name followed by a number. One unsellable entry is enough
    // to drop the whole saved bundle, even though the other two are still good.
    hub().SavedCardsBundleOfferCards()[1] = "FASTER_MOVEMENT 15";
    const std::optional<ShopOffer> redrawn = offers().GenerateCustomOffer();
    ASSERT_TRUE(redrawn);
    EXPECT_NE(redrawn->Name, bundle->Name) << "the same kind is not drawn twice in a row";

    // With two cards kept, nothing is reused.
    hub().SavedCardsBundleOfferCards().pop_back();
    // A different name proves a new draw: rebuilding would keep the name, while drawing never
    // repeats the previous kind.
    EXPECT_NE(offers().GenerateCustomOffer()->Name, redrawn->Name);
}

// The special and the custom tile stand side by side, each on one of its fixed offers for a while: whichever two they
// show, the titles differ, in every language.
TEST_F(OfferManager, TheFixedOffersOfTheTwoTilesNeverShareATitle) {
    // The order matters: these two calls must come before the ids are marked as seen, so that they
    // return the welcome offers. The calls after the marking return the second fixed offer of each
    // tile.
    std::vector<ShopOffer> special{*offers().GenerateSpecialOffer()}, custom{*offers().GenerateCustomOffer()};
    for (const char* seen : {"wel_off_1", "wel_off_3"}) hub().AddSeenSpecialOfferId(seen);
    special.push_back(*offers().GenerateSpecialOffer());
    custom.push_back(*offers().GenerateCustomOffer());
    ASSERT_EQ(special[1].TransactionIdSuffix(), "ext_off_4");
    ASSERT_EQ(custom[1].TransactionIdSuffix(), "cards_off_3");
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        // Loads the strings that Localizer::text() uses in the loops below. Offer names are keys
        // here, and two different keys could still be translated to the same title, so the texts
        // are compared.
        Localizer::Instance()->loadStrings(language.ShortName);
        for (const ShopOffer& one : special) {
            for (const ShopOffer& other : custom) {
                EXPECT_NE(Localizer::text(one.Name), Localizer::text(other.Name))
                    << language.ShortName << " " << one.TransactionIdSuffix() << " " << other.TransactionIdSuffix();
            }
        }
    }
}

TEST_F(OfferManager, TheRemoteCustomOffersRotate) {
    relaunchWithRemote(R"({"CustomShopOffers": {"DisplayedOffers": "01,02,03", "OfferTimeSeconds": "0"},
                          "CustomShopOffer02": {"OfferId": "spe_off_xl", "Item1": "CoinsS", "Item2": "ChestEpic",
                                                "Item3": "Crystals", "DiscountPercentage": "35"}})");
    passFixedOffers();
    hub().LastDisplayedCardsBundleOffer() = "";
    // No skill may go into a bundle once every one is complete.
    completeEverySkill();
    // The index may exceed the list length and wraps around: 7 modulo 3 listed ids is 1, which
    // selects "02" and so the resource CustomShopOffer02.
    hub().DisplayedCustomOfferIndex() = 7;

    const std::optional<ShopOffer> offer = offers().GenerateCustomOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), "spe_off_xl");
    EXPECT_THAT(goodsNames(*offer), ElementsAre("CoinsS", "ChestEpic", "Crystals"));
    EXPECT_EQ(offer->DiscountPercentage, 35);
    // The remote text above sets neither the name nor the picture, so both come from the defaults
    // beneath it.
    EXPECT_EQ(offer->Name, "GALACTIC_OFFER");
    EXPECT_EQ(offer->Rendered3DPrefabName, "3dAchievementOffer");

    // A period of 0 s lasts a day.
    EXPECT_EQ(ShopOffersManager::CustomOfferPeriod(), 86400);
    EXPECT_THAT(takeErrors(), ElementsAre("A custom offer period of 0 s lasts a day instead"));
    // The period ended 60 s ago. Discarding moves the start on by one day, to 60 s ago, and steps
    // the rotation index from 7 to 8 without wrapping the stored value.
    hub().CustomOfferTimestamp() = Utils::getSystemTimestamp() - 86400 - 60;
    offers().DiscardOldShopOffers();
    EXPECT_EQ(hub().DisplayedCustomOfferIndex(), 8);
    EXPECT_EQ(hub().CustomOfferTimestamp(), Utils::getSystemTimestamp() - 60);
    EXPECT_THAT(hub().GetSeenSpecialOfferIds(), testing::Contains("spe_off_xl"));
    takeErrors();
}

TEST_F(OfferManager, TheRotationTakesEachListedIdAsItStands) {
    struct Case {
        const char* listed;
        int index;
        const char* offerId;
    };
    // "CustomShopOffer01" sells "spe_off_l"; a resource that does not exist gives the defaults.
    const Case cases[] = {{"02,01", 1, "spe_off_l"}, {"02, 01", 1, "spe_off_s"}, {" , ", 5, "spe_off_s"}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.listed);
        relaunchWithRemote(std::string(R"({"CustomShopOffers": {"DisplayedOffers": ")") + expected.listed + "\"}}");
        passFixedOffers();
        completeEverySkill();
        hub().DisplayedCustomOfferIndex() = expected.index;
        const std::optional<ShopOffer> offer = offers().GenerateCustomOffer();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->TransactionIdSuffix(), expected.offerId);
        // Falling back to the defaults is silent, so a mistyped id shows only in the offer that
        // appears.
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }
}

TEST_F(OfferManager, OffersNamingGoodsThatDoNotExistAreNotSold) {
    // Only the named item is replaced; the other fields keep their defaults. One unknown item is
    // enough to withhold the whole offer, which is not sold with the remaining goods.
    relaunchWithRemote(R"({"CustomShopOffer01": {"Item2": "NoSuchGoods"},
                          "AchievementOfferChapter3": {"Item3": "NoSuchGoods"}})");
    passFixedOffers();
    completeEverySkill();
    EXPECT_FALSE(offers().GenerateCustomOffer());
    EXPECT_FALSE(offers().GenerateAchievementOffer("AchievementOfferChapter3"));
    EXPECT_THAT(takeErrors(), testing::Contains("An offer naming goods \"NoSuchGoods\" is not sold"));

    // A kept special offer that names lost goods makes way for a new one.
    hub().SpecialOfferIdSuffix() = "spe_off_m";
    hub().SpecialOfferItems() = {"CoinsS", "Gone", "ChestRare"};
    const std::optional<ShopOffer> offer = offers().GenerateSpecialOffer();
    ASSERT_TRUE(offer);
    EXPECT_THAT(goodsNames(*offer), testing::Not(testing::Contains("Gone")));
    takeErrors();
}

TEST_F(OfferManager, AnAchievementOfferComesWhollyFromItsResource) {
    relaunchWithRemote(R"({"AchievementOfferTest": {"OfferId": "live_offer_9", "Item1": "CoinsS", "Item2": "Revives",
                                                   "Prefab3dName": "3dWeaponOffer", "DiscountPercentage": "20",
                                                   "LockitId": "ACHIEVEMENT_OFFER_CHAPTER", "LockitParam": "7"},
                          "AchievementOfferLocalized": {"LockitId": "ACHIEVEMENT_OFFER_EVENT_RANK",
                                                        "LockitParam": "OK", "LocalizeParam": "true"},
                          "AchievementOfferPlain": {"LockitId": "GALACTIC_OFFER", "LockitParam": "ignored",
                                                    "DiscountPercentage": "120"}})");
    const std::optional<ShopOffer> offer = offers().GenerateAchievementOffer("AchievementOfferTest");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), "live_offer_9");
    // Item3 is not set in the remote text, so "CoinsL" comes from the defaults.
    EXPECT_THAT(goodsNames(*offer), ElementsAre("CoinsS", "Revives", "CoinsL"));
    EXPECT_EQ(offer->Rendered3DPrefabName, "3dWeaponOffer");
    EXPECT_EQ(offer->DiscountPercentage, 20);
    EXPECT_EQ(offer->AchievementOfferId, "AchievementOfferTest");
    // The name is finished text with the parameter filled in, whereas special and custom offers
    // carry a key that is translated later.
    EXPECT_EQ(offer->Name, "Chapter 7 cleared!");

    // With LocalizeParam set, the parameter is itself a key and is translated before it goes into
    // the title.
    EXPECT_EQ(offers().GenerateAchievementOffer("AchievementOfferLocalized")->Name,
              "Rank " + Localizer::text("OK") + " in the event!");
    EXPECT_EQ(offers().GenerateAchievementOffer("AchievementOfferPlain")->Name, Localizer::text("GALACTIC_OFFER"));
    EXPECT_EQ(offers().GenerateAchievementOffer("AchievementOfferPlain")->DiscountPercentage, 120) << "as written";
    // An unknown resource name still yields an offer, built wholly from defaults.
    const std::optional<ShopOffer> defaults = offers().GenerateAchievementOffer("AchievementOfferNone");
    EXPECT_EQ(defaults->TransactionIdSuffix(), "spe_off_s");
    EXPECT_EQ(defaults->Name, Localizer::text("SPECIAL_OFFER"));
    EXPECT_EQ(defaults->DiscountPercentage, 50);
}

TEST_F(OfferManager, TheDiscountComparesThePriceWithTheGoodsWorth) {
    ShopOffer offer;
    offer.SetTransactionIdSuffix("spe_off_s");
    offer.ShopItems = {goodsWorth(1000)};
    // 4.99 for 10 dollars' worth, in the store's own currency, which is dollars here.
    EXPECT_EQ(offers().GetOfferPercentageDiscount(offer), "50%");
    // A product that is not found counts as costing nothing, which makes the discount complete.
    offer.SetTransactionIdSuffix("no_such_product");
    EXPECT_EQ(offers().GetOfferPercentageDiscount(offer), "100%");
    offer.ShopItems.clear();
    offer.SetTransactionIdSuffix("spe_off_s");
    EXPECT_EQ(offers().GetOfferPercentageDiscount(offer), "-Infinity%");
}

TEST_F(OfferManager, PredefinedOffersAreFoundByPlaceAndByProduct) {
    EXPECT_GE(offers().PredefinedOffers().size(), 24U);
    // Offers are addressed by fixed position, so inserting or reordering entries changes what
    // these places return. Each one checked must hold at most four goods, agree with its suffix
    // constant and belong to a product the store knows.
    for (const int position : {0, 2, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 23}) {
        const ShopOffer* offer = offers().PredefinedOfferAt(position);
        ASSERT_TRUE(offer) << position;
        EXPECT_LE(offer->ShopItems.size(), 4U);
        EXPECT_EQ(offer->TransactionIdSuffix(), suffixText(offer->ProductSuffix));
        EXPECT_TRUE(shop().GetProduct(id(offer->TransactionIdSuffix()))) << offer->TransactionIdSuffix();
    }
    EXPECT_EQ(offers().PredefinedOfferAt(0)->ProductSuffix, suffix::wel_off_1);
    EXPECT_EQ(offers().PredefinedOfferAt(2)->ProductSuffix, suffix::wel_off_3);
    EXPECT_EQ(offers().GenerateSubscriptionOffer()->TransactionIdSuffix(), "subscription.vip");
    // A position past the end gives a null pointer and one logged error.
    EXPECT_FALSE(offers().PredefinedOfferAt(400));
    EXPECT_THAT(takeErrors(), ElementsAre("There is no predefined offer at 400"));
}

}  // namespace
}  // namespace corvane
