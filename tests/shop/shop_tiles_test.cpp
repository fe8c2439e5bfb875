/*
 * Checks shop tiles by spawning their prefabs, setting player state through profile() and hub(),
 * acting as a player would, and reading back balances, timestamps, labels and visibility. The
 * fixtures differ in how much scene they build: free-currency tiles with a notification counter, a
 * single card slot, a whole card tile, a gem exchange and a store-backed gem pack. Time-dependent
 * tests either rewrite a stored timestamp or jump the wall clock, then run frames so that the
 * tiles can react. Tests of remote configuration relaunch with a JSON string first and spawn their
 * scene afterwards, because a scene from before the relaunch belongs to the earlier run.
 */
#include <cmath>
#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shop/screen/shop_card_handler.h"
#include "shop/screen/shop_gems_tile_handler.h"
#include "shop/screen/shop_notification_handler.h"
#include "shop/screen/shop_offerwall_tile_handler.h"
#include "shop/screen/shop_rewarded_video_tile_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/utils.h"
#include "store_test.h"

namespace corvane {
namespace {

using testing::Each;
using testing::Gt;
using testing::HasSubstr;

// FreeCoins and DailyCoins carry the same level table, so one expected amount serves both. The
// counter lists the badges of FreeGems and DailyCoins but not that of FreeCoins, which is why its
// highest number here is 2 although there are three tiles.
constexpr std::string_view kFreeTiles =
    "{name: Canvas, Canvas: {}, children: ["
    "{name: FreeGems, from: Prefabs/Shop/FreeCurrencyTile, "
    "ShopRewardedVideoTileHandler: {IsFreeGems: true, ShopItem: Config/ShopItems/FreeGems}}, "
    "{name: FreeCoins, from: Prefabs/Shop/FreeCurrencyTile, ShopRewardedVideoTileHandler: {RewardsScalling: "
    "[{CorvaneLevel: 1, CoinsAmount: 100}, {CorvaneLevel: 10, CoinsAmount: 200}, {CorvaneLevel: 20, CoinsAmount: "
    "400}]}}, "
    "{name: DailyCoins, from: Prefabs/Shop/DailyCoinsTile, ShopOfferwallTileHandler: {RewardsScalling: "
    "[{CorvaneLevel: 1, CoinsAmount: 100}, {CorvaneLevel: 10, CoinsAmount: 200}, {CorvaneLevel: 20, CoinsAmount: "
    "400}]}}, "
    "{name: Counter, rect: {size: 48}, ShopNotificationHandler: {NotificationObject: ./Mark, NotificationsAmountText: "
    "./Mark/Label, NotificationHandlers: [../FreeGems/Badge, ../DailyCoins/Badge]}, children: [{name: Mark, rect: "
    "fill, "
    "children: [{name: Label, from: Prefabs/UI/Label}]}]}]}";

// Holds the three free tiles and their counter in one canvas. Claims and timestamps live in the
// hub rather than in the tiles, so a test can change them there and watch the tiles follow.
class FreeTiles : public GameTest {
protected:
    FreeTiles() {
        moveTimeWithTheDeviceClock();
        hub().completeTutorialWithoutUltraBossAnimation();
        canvas = spawn(kFreeTiles);
        runFrames(2);
    }

    Ref<ShopRewardedVideoTileHandler> tile(std::string_view name) const {
        return canvas->findChild(name)->find<ShopRewardedVideoTileHandler>();
    }
    Ref<ShopOfferwallTileHandler> daily() const {
        return canvas->findChild("DailyCoins")->find<ShopOfferwallTileHandler>();
    }
    bool counterShown() const { return canvas->findChild("Counter/Mark")->isActiveSelf(); }
    std::string counter() const { return canvas->findChild("Counter/Mark/Label")->find<Text>()->text(); }

    Ref<SceneObject> canvas;
};

TEST_F(FreeTiles, TheCoinsFollowTheLevelAndALevelBelowTheTableTakesItsFirstRow) {
    // The row with the highest level not above the player's applies. Level 9 still takes the row
    // of level 1 and its 100 coins, level 10 moves on to 200, and level 50, past the last row,
    // keeps 400.
    const std::pair<int, int> levels[] = {{1, 100}, {9, 100}, {10, 200}, {19, 200}, {20, 400}, {50, 400}};
    for (const auto& [level, coins] : levels) {
        profile().level = level;
        EXPECT_EQ(daily()->coinsForPlayerLevel(), coins) << level;
        EXPECT_EQ(tile("FreeCoins")->currencyAmount(), coins) << level;
    }
    // Level 0 lies below the first row, so no row matches and the first one's 100 is used. Errors
    // collected up to here may only be about where the table starts.
    profile().level = 0;
    EXPECT_EQ(daily()->coinsForPlayerLevel(), 100);
    EXPECT_THAT(takeErrors(), Each(HasSubstr("start above level 0")));
}

TEST_F(FreeTiles, RemoteConfigurationReplacesTheCoinTableOnlyWithPairedArrays) {
    // Level 6 tells the tables apart. The remote rows 1 and 5 give 9, while the scene table still
    // has level 6 in its first row, giving 100. In the fourth case, dropping just the negative
    // pair would give 3, and pairing the new levels 1, 5, 6 with the old amounts would give 400,
    // so 100 shows that the remote table was refused whole.
    for (const auto& [remote, coins] :
         {std::pair{R"({"FreeCoins": {"CorvaneLevel": "1,5", "CoinsAmount": "7,9"}})", 9},
          std::pair{R"({"FreeCoins": {"CorvaneLevel": "1,5", "CoinsAmount": "7"}})", 100},
          // Negative free coins would take coins away.
          std::pair{R"({"FreeCoins": {"CorvaneLevel": "1,5", "CoinsAmount": "7,-9"}})", 100},
          // and the levels go with them, rather than pair with the old amounts.
          std::pair{R"({"FreeCoins": {"CorvaneLevel": "1,5,6", "CoinsAmount": "7,-9,3"}})", 100},
          std::pair{R"({"FreeCoins": {"CorvaneLevel": "", "CoinsAmount": ""}})", 100}}) {
        relaunch(remote);
        // The level is set and the canvas spawned after the relaunch, so that both belong to the
        // run that has this remote configuration.
        profile().level = 6;
        canvas = spawn(kFreeTiles);
        runFrames(2);
        EXPECT_EQ(daily()->coinsForPlayerLevel(), coins) << remote;
        EXPECT_EQ(canvas->findChild("DailyCoins/Amount/Amount")->find<Text>()->text(), std::to_string(coins));
        // Clears the errors that a refused table leaves, so they don't pile up from one case to
        // the next.
        takeErrors();
    }
}

TEST_F(FreeTiles, AFreeClaimComesBackOnlyAfterAWholeDayAndAVideoRestartsTheDay) {
    const Ref<ShopRewardedVideoTileHandler> gems = tile("FreeGems");
    ASSERT_TRUE(gems->isFreeClaimAvailable());
    gems->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), 5);
    EXPECT_EQ(hub().ShopFreeGemsClaimedCount(), 1);

    const std::int64_t now = Utils::getSystemTimestamp();
    // The limit is strict: a claim exactly 86400 seconds old still blocks the next one, and at
    // 86401 seconds it is free again. The notification handler is built on the spot and must agree
    // with the tile, since both judge by the hub's timestamp.
    hub().ShopFreeGemsClaimTimestamp() = now - 86400;
    EXPECT_FALSE(gems->isFreeClaimAvailable());
    EXPECT_FALSE(FreeGemsNotificationHandler().IsNotificationActive());
    hub().ShopFreeGemsClaimTimestamp() = now - 86401;
    EXPECT_TRUE(gems->isFreeClaimAvailable());
    EXPECT_TRUE(FreeGemsNotificationHandler().IsNotificationActive());
    // Marks the free claim as just used, so the gems that follow can come only from the video.
    hub().ShopFreeGemsClaimTimestamp() = now;

    // The flag says whether the video earned its reward. False leaves the 5 gems as they are; true
    // adds 5 more, without raising the count of free claims.
    gems->OnRewardedVideoEnded(false);
    EXPECT_EQ(hub().getGems(), 5);
    gems->OnRewardedVideoEnded(true);
    EXPECT_EQ(hub().getGems(), 10);
    EXPECT_EQ(hub().ShopFreeGemsClaimedCount(), 1);
    // A rewarded video writes the same time to both timestamps, which also starts the free claim's
    // day afresh.
    EXPECT_EQ(hub().ShopRewardedVideoGemsTimestamp(), hub().ShopFreeGemsClaimTimestamp());

    // Both times alike: the tile waits for the day, and a tap gives nothing.
    WallClock::jump(1);
    runFrames(2);
    EXPECT_TRUE(canvas->findChild("FreeGems/Fade")->isActiveSelf());
    gems->ClaimButtonClicked();
    EXPECT_EQ(hub().getGems(), 10);
    // One second into the day the timer is near 23:59:59. Leaving out the last digit lets the test
    // run up to nine seconds slow without failing.
    EXPECT_THAT(canvas->findChild("FreeGems/Fade/Timer/Time")->find<Text>()->text(), HasSubstr("23:59:5"));
}

TEST_F(FreeTiles, BothCoinTilesShareTheirDayAndTheCounterFollowsTheBadges) {
    runFrames(1);
    EXPECT_TRUE(counterShown());
    EXPECT_EQ(counter(), "2");

    // The daily tile pays the first row's 100 coins and stamps the shared coin timestamp. That
    // closes FreeCoins too, though it was never tapped, and makes the second tap worth nothing.
    daily()->ClaimButtonClicked();
    EXPECT_EQ(hub().getCoins(), 100);
    EXPECT_EQ(hub().ShopFreeCoinsClaimedCount(), 1);
    EXPECT_FALSE(tile("FreeCoins")->isFreeClaimAvailable());
    daily()->ClaimButtonClicked();
    EXPECT_EQ(hub().getCoins(), 100);
    // With the coins claimed, stamping the gems as well puts out both badges the counter watches.
    // At zero it hides its mark rather than showing a 0.
    hub().ShopFreeGemsClaimTimestamp() = Utils::getSystemTimestamp();
    runFrames(1);
    EXPECT_FALSE(counterShown());

    // A timestamp of zero is far more than a day old, so both claims open again and the counter
    // returns to 2.
    hub().ShopFreeCoinsClaimTimestamp() = 0;
    hub().ShopFreeGemsClaimTimestamp() = 0;
    runFrames(1);
    EXPECT_TRUE(counterShown());
    EXPECT_EQ(counter(), "2");
}

// Works on one slot without the tile around it, so a test picks the skill, price and amount itself
// instead of depending on a draw.
class CardSlot : public GameTest {
protected:
    CardSlot() {
        hub().completeTutorialWithoutUltraBossAnimation();
        slot = spawn("{name: Canvas, Canvas: {}, children: [{name: Slot, from: Prefabs/Shop/CardSlot}]}")
                   ->findInChildren<ShopCardHandler>();
        runFrames(1);
    }

    /// A skill that lacks that many tokens to its last level.
    static AssetRef<Skill> lacking(int tokens) {
        const AssetRef<Skill> skill = skillCatalogue().SkillsDictionary.at("ASSAULT_RIFLE");
        // Adds the gap to the maximum less the tokens that should stay missing. With 100 needed,
        // 20 held and 3 to be left, it adds 77. The sum may be negative, which takes tokens away.
        hub().addTokens(skill->Id,
                        skill->GetAmountOfTokensNeededToMax() - skill->GetAggregatedAmountOfTokens() - tokens);
        return skill;
    }

    /// As the tile does: a slot without a skill hides.
    void offer(const AssetRef<Skill>& skill, int fullCost, int fullAmount) {
        // The slot is woken first because it hides while it has no skill. Amount, cost and skill
        // all go in before Refresh, which works out the tokens and price that the tests read.
        slot->object().setActive(true);
        slot->SetCardAmount(fullAmount);
        slot->SetCardCost(fullCost);
        slot->SetSkill(skill);
        slot->Refresh();
    }

    Ref<ShopCardHandler> slot;
};

TEST_F(CardSlot, APartCardCostsItsShareOfTheFullPriceRoundedUpEveryTime) {
    struct Case {
        int fullCost, fullAmount, missing, tokens, price;
    };
    // A card holds the smaller of its full amount and what the skill still lacks, and costs that
    // share of the full price. 3 of 10 tokens at 100 cost 30. 3 of 7 at 10 come to about 4.29,
    // rounded up to 5. With 40 missing, the card stays at its full 10 tokens for 300.
    for (const Case& card : {Case{100, 10, 3, 3, 30}, Case{10, 7, 3, 3, 5}, Case{300, 10, 40, 10, 300}}) {
        const AssetRef<Skill> skill = lacking(card.missing);
        offer(skill, card.fullCost, card.fullAmount);
        EXPECT_EQ(slot->AmountOfTokens(), card.tokens);
        EXPECT_EQ(slot->CardsCost(), card.price);
        // Another refresh must start from the full price, not from the reduced one. Taking 30 as
        // the full price in the first case would bring the cost down to 9.
        slot->Refresh();
        EXPECT_EQ(slot->CardsCost(), card.price) << "again";
        // Takes back the tokens held, so the next case starts from an empty stock of the same
        // skill.
        hub().addTokens(skill->Id, -hub().getTokenCount(skill->Id));
    }
}

TEST_F(CardSlot, BuyingTheLastTokensPaysOnceAndTakesTheButtonAway) {
    hub().SetGDPRAnalyticsAndSupport(true);
    const AssetRef<Skill> skill = lacking(3);
    offer(skill, 100, 10);
    std::vector<int> missing;
    // The callback writes to a local vector by reference, so it is valid only while this test's
    // body runs.
    hub().NotEnoughCoins.add(Callback<int>::unowned([&](int lack) { missing.push_back(lack); }));
    // 3 of 10 tokens at 100 cost 30, so 29 coins fall short by 1. The shortfall is reported, and
    // the button stays because nothing was bought.
    profile().coins = 29;
    slot->BuyCardClicked();
    EXPECT_EQ(missing, std::vector<int>{1});
    EXPECT_TRUE(slot->object().findChild("Buy")->isActiveSelf());

    profile().coins = 30;
    slot->BuyCardClicked();
    EXPECT_EQ(hub().getCoins(), 0);
    // The count rises by the tokens bought, 3 here, and not by one for the purchase.
    EXPECT_EQ(hub().GetBoughtCardsCount(), 3);
    EXPECT_TRUE(skill->AreAllTokensFound());
    EXPECT_FALSE(slot->object().findChild("Buy")->isActiveSelf());
    // Reported at what was paid, not at what the refreshed slot would charge now (nothing, so no report at all).
    const std::vector<DataNode> purchases = eventsSent("analytics", "user_purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].at("item").asText(), "Shop_Card_" + ShopCardHandler::GetRarityString(skill->UpgradePrices));
    EXPECT_EQ(purchases[0].at("cost").asInt64(), 30);
}

TEST_F(CardSlot, RemoteWeightsAndLocksAreTakenAsTheyAre) {
    relaunch(R"({"ShopCards": {"Slot_CommonFrequency": "-2", "Slot_RareFrequency": "0.5",
                               "Slot_SlotLockedCardsAmount": "-3"}})");
    hub().completeTutorialWithoutUltraBossAnimation();
    const Ref<ShopCardHandler> remote =
        spawn("{name: Canvas, Canvas: {}, children: [{name: Slot, from: Prefabs/Shop/CardSlot}]}")
            ->findInChildren<ShopCardHandler>();
    // The weights arrive unclamped, even a negative one. 0.5 has an exact binary form, so
    // comparing floats for equality holds here. A locked amount of -3 leaves the slot open, and
    // none of these values logs an error.
    EXPECT_EQ(remote->GetRaritiesFrequencies().at(PriceListIds::LIST_PRICE_COMMON), -2);
    EXPECT_EQ(remote->GetRaritiesFrequencies().at(PriceListIds::LIST_PRICE_RARE), 0.5f);
    EXPECT_FALSE(remote->IsSlotLocked());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

class CardsTile : public GameTest {
protected:
    CardsTile() {
        moveTimeWithTheDeviceClock();
        hub().completeTutorialWithoutUltraBossAnimation();
    }

    std::vector<Ref<ShopCardHandler>> showTile() {
        const Ref<SceneObject> tile = spawn("{name: Canvas, Canvas: {}, children: [{from: Prefabs/Shop/CardsTile}]}");
        runFrames(2);
        // Hidden slots are included, since several tests check which slots have disappeared and
        // would otherwise not find them.
        return tile->findAllInChildren<ShopCardHandler>(Search::InactiveToo);
    }
};

TEST_F(CardsTile, ADrawNeverRepeatsASkillAndTheNextOneChangesEveryCard) {
    // High enough for more open skills than slots.
    profile().level = 60;
    const std::vector<Ref<ShopCardHandler>> slots = showTile();
    const std::vector<std::string> first = hub().ShopAvailableTokens();
    ASSERT_EQ(first.size(), slots.size()) << "Too few skills are open to fill every slot";
    // A set drops duplicates, so equal sizes mean that no skill was drawn twice.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size());
    // Slots that have yet to open draw too, but show their lock.
    const Ref<SceneObject> last = slots[0]->object().parent()->findChild("Slot4");
    EXPECT_FALSE(last->findChild("Buy")->isActiveSelf());
    EXPECT_TRUE(last->findChild("Locked")->isActiveSelf());

    const std::int64_t drawn = hub().ShopTokenTimestamp();
    // The draw stands after 899 seconds and is replaced once 901 have passed. The later test jumps
    // 901 seconds at once for the same reason.
    WallClock::jump(899);
    runFrames(1);
    EXPECT_EQ(hub().ShopTokenTimestamp(), drawn);
    WallClock::jump(2);
    runFrames(1);
    EXPECT_GT(hub().ShopTokenTimestamp(), drawn);
    for (const std::string& id : hub().ShopAvailableTokens()) EXPECT_FALSE(Utils::isInArray(id, first)) << id;
}

TEST_F(CardsTile, ADrawWithNothingLeftHidesTheOpenSlotsAndLeavesALockedOneItsLastSkill) {
    profile().level = 60;
    const std::vector<Ref<ShopCardHandler>> slots = showTile();
    const Ref<ShopCardHandler> locked = slots[0]->object().parent()->findChild("Slot4")->find<ShopCardHandler>();
    ASSERT_TRUE(locked->IsSlotLocked());
    const AssetRef<Skill> drawn = locked->DrawnSkill();
    ASSERT_TRUE(drawn);
    // Brings every skill in the catalogue to its maximum, so the next draw has no candidates.
    for (const auto& [id, skill] : skillCatalogue().SkillsDictionary)
        hub().addTokens(id, skill->GetAmountOfTokensNeededToMax() - skill->GetAggregatedAmountOfTokens());

    WallClock::jump(901);
    runFrames(1);
    EXPECT_TRUE(hub().ShopAvailableTokens().empty());
    for (const Ref<ShopCardHandler>& slot : slots) {
        // One comparison covers both kinds of slot: an open one must be hidden and a locked one
        // must still show.
        EXPECT_EQ(slot->object().isActiveSelf(), slot->IsSlotLocked()) << slot->object().name();
    }
    EXPECT_TRUE(locked->object().isActiveSelf());
    // The stored list is empty by now, yet the locked slot keeps the skill from the draw before.
    EXPECT_EQ(locked->DrawnSkill(), drawn);
}

TEST_F(CardsTile, TheCardsOnOfferOutlastARestartAndAnUnknownOneHidesItsSlot) {
    profile().level = 60;
    showTile();
    std::vector<std::string> onOffer = hub().ShopAvailableTokens();
    // The checks below use the first three entries, so fewer would make the indexing invalid.
    ASSERT_GE(onOffer.size(), 3u);
    onOffer[1] = "NO_SUCH_SKILL";
    hub().ShopAvailableTokens() = onOffer;
    // The altered list has to be saved before the relaunch, which starts again from the saved
    // data.
    hub().savePlayerData();
    runFrames(1);

    relaunch();
    const std::vector<Ref<ShopCardHandler>> slots = showTile();
    const auto slot = [&](std::string_view name) {
        return slots[0]->object().parent()->findChild(name)->find<ShopCardHandler>();
    };
    // The list comes back as stored, unknown id included, so neither the restart nor the bad entry
    // causes a new draw. Entry 0 belongs to Slot0, entry 1 to Slot1 and so on; the bad one hides
    // its own slot without shifting its neighbours.
    EXPECT_EQ(hub().ShopAvailableTokens(), onOffer);
    EXPECT_EQ(slot("Slot0")->DrawnSkill()->Id, onOffer[0]);
    EXPECT_FALSE(slot("Slot1")->object().isActiveSelf());
    EXPECT_EQ(slot("Slot2")->DrawnSkill()->Id, onOffer[2]);
}

TEST_F(CardsTile, ACardAmountOfNothingFromRemoteConfigurationKeepsTheSceneValue) {
    relaunch(R"({"ShopCards": {"CommonAmount": "0", "RareAmount": "-2"}})");
    hub().completeTutorialWithoutUltraBossAnimation();
    const std::vector<Ref<ShopCardHandler>> slots = showTile();
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("cannot hold 0 tokens")));
    for (const Ref<ShopCardHandler>& slot : slots) {
        // The price is the full cost divided by the card's amount, times the tokens offered, so an
        // amount of zero could give no usable price. Slots without a skill have nothing to sell
        // and are passed over.
        if (slot->DrawnSkill()) EXPECT_THAT(slot->CardsCost(), Gt(0)) << slot->DrawnSkill()->Id;
    }
}

TEST_F(CardsTile, ANegativeCardCostFromRemoteConfigurationKeepsTheScenePrice) {
    relaunch(R"({"ShopCards": {"CommonCost": "-1000", "RareCost": "-1000", "EpicCost": "-1000",
                               "GalacticCost": "-1000"}})");
    hub().completeTutorialWithoutUltraBossAnimation();
    const std::vector<Ref<ShopCardHandler>> slots = showTile();
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("CommonCost")));
    // Full cost and full amount per rarity as the scene sets them. A rare card costs 600 / 8 = 75
    // a token, so one with 3 tokens would cost 225.
    const std::map<PriceListIds, std::pair<int, int>> scene = {{PriceListIds::LIST_PRICE_COMMON, {300, 10}},
                                                               {PriceListIds::LIST_PRICE_RARE, {600, 8}},
                                                               {PriceListIds::LIST_PRICE_EPIC, {1200, 5}},
                                                               {PriceListIds::LIST_PRICE_GALACTIC, {3000, 3}}};
    Ref<ShopCardHandler> open;
    for (const Ref<ShopCardHandler>& slot : slots) {
        // Which rarities are drawn varies, so the price is looked up by the skill on offer. Empty
        // and locked slots are left out because the purchase below needs a card that can be
        // bought.
        if (!slot->DrawnSkill() || slot->IsSlotLocked()) continue;
        const auto [cost, amount] = scene.at(slot->DrawnSkill()->UpgradePrices);
        EXPECT_EQ(slot->CardsCost(),
                  static_cast<int>(std::ceil(static_cast<float>(cost) / amount * slot->AmountOfTokens())))
            << slot->DrawnSkill()->Id;
        open = slot;
    }
    ASSERT_TRUE(open);
    // 5000 covers even the dearest full card, 3000. A negative price would leave more coins than
    // before, which the last check rules out.
    profile().coins = 5000;
    const int price = open->CardsCost();
    open->BuyCardClicked();
    EXPECT_EQ(hub().getCoins(), 5000 - price) << "buying spends";
}

class ExchangeTile : public GameTest {};

TEST_F(ExchangeTile, SpendsExactlyItsPriceOrReportsTheShortfall) {
    const auto tile = spawn(
                          "{name: Canvas, Canvas: {}, children: [{from: Prefabs/Shop/ExchangeTile, "
                          "ShopCoinsForGemsTileHandler: {ShopItem: Config/ShopItems/CoinsExchangeS}}]}")
                          ->findInChildren<ShopCoinsForGemsTileHandler>();
    std::vector<int> missing;
    hub().NotEnoughGems.add(Callback<int>::unowned([&](int lack) { missing.push_back(lack); }));
    // The exchange costs 50 gems. With 49 it reports a lack of 1 and moves no currency; with
    // exactly 50 it empties the gems, adds 1000 coins and completes the trophy.
    profile().gems = 49;
    tile->ExchangeCurrency();
    EXPECT_EQ(missing, std::vector<int>{1});
    EXPECT_EQ(hub().getCoins(), 0);

    profile().gems = 50;
    tile->ExchangeCurrency();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(hub().getCoins(), 1000);
    EXPECT_TRUE(hub().getTrophies()->ExchangeGemsForCoins->IsProgressCompleted());
}

class GemsTile : public StoreTest {
protected:
    Ref<ShopGemsTileHandler> spawnTile() {
        spawn("from: Prefabs/Managers/InternetConnectionManager");
        // The tile is spawned only after waiting for the connection. A non-fatal check is used
        // because ASSERT macros return without a value and won't compile in a function that
        // returns one.
        EXPECT_TRUE(runUntil(&InternetConnectionManager::isOnline));
        const auto tile = spawn(
                              "{name: Canvas, Canvas: {}, children: [{from: Prefabs/Shop/GemsTile, "
                              "ShopPurchaser: {package: SMALL_HC}, "
                              "ShopGemsTileHandler: {ShopItem: Config/ShopItems/SmallHCPack}}]}")
                              ->findInChildren<ShopGemsTileHandler>();
        runFrames(2);
        return tile;
    }
};

TEST_F(GemsTile, SellsItsPackForItsProductAndGrantsItOnce) {
    const Ref<ShopGemsTileHandler> tile = spawnTile();
    // The store is told how to answer before the click. The click itself runs inside the next
    // frame, and the pending offer is read before the payment has been granted.
    Services::steer("store", "pay-next");
    runNextFrame(Callback<>::unowned([tile] { tile->object().findChild("Buy")->find<Button>()->click(); }));
    runFrames();
    const PotentialPurchaseOffer* pending = shop().GetPotencialPurchaseOffer();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->Offer.ProductSuffix, suffix::small_hc);
    EXPECT_EQ(pending->Offer.TransactionIdSuffix(), "small_hc");
    EXPECT_EQ(hub().CurrentOfferName(), "GEMS_OFFER");

    EXPECT_TRUE(runUntil([] { return hub().getGems() > 0; }));
    // Running on for two seconds after the first gems arrive gives a second grant time to show up.
    // The total must still be exactly 80, with no offer left pending.
    runSeconds(2);
    EXPECT_EQ(hub().getGems(), 80);
    EXPECT_FALSE(shop().GetPotencialPurchaseOffer());
}

TEST_F(GemsTile, GrantsWhatThePurchaseWasBoughtAsRatherThanItsOwnPack) {
    const Ref<ShopGemsTileHandler> tile = spawnTile();
    const Ref<ShopPurchaser> seller = tile->find<ShopPurchaser>();
    // Something else sold this product through the tile's purchaser, with goods of its own.
    ShopOffer sold;
    sold.Name = "DEEPLINK_OFFER";
    sold.ShopItems = {ShopItem::load("CoinsL")};
    // The offer is generated and saved under its own name and goods before the purchaser starts
    // buying, so the grant finds those goods rather than the tile's pack.
    shop().IsPurchase = true;
    shop().GeneratePotencialPurchaseOffer("small_hc", id("small_hc"), sold);
    shop().SavePotencialPurchaseOffer(sold.Name, sold.ShopItems);
    const int coins = hub().getCoins();
    Services::steer("store", "pay-next");
    seller->BuyProduct();
    EXPECT_TRUE(runUntil([&] { return hub().getCoins() > coins; }));
    runSeconds(2);
    EXPECT_EQ(hub().getCoins(), coins + ShopItem::load("CoinsL")->CoinsAmount);
    // Gems staying at 0 shows that the tile's own pack was not granted on top of the coins.
    EXPECT_EQ(hub().getGems(), 0);
}

}  // namespace
}  // namespace corvane
