#include <limits>

#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/deep_links/deeplink.h"
#include "shop/store/shop_item.h"
#include "skills/catalogue/corvane_skills.h"
#include "store_test.h"

namespace corvane {
namespace {

/// The menu's link runner.
class DeeplinkBundles : public StoreTest {
protected:
    DeeplinkBundles() { addLinkRunner(); }

    static void send(std::string_view link) { Deeplink::Instance()->execute(link, false); }

    struct Balances {
        int coins, gems, crystals, xp;
        bool operator==(const Balances&) const = default;
    };
    static Balances balances() { return {hub().getCoins(), hub().getGems(), hub().getCrystals(), hub().getPlayerXp()}; }
    static Balances change(const Balances& from) {
        const Balances now = balances();
        return {now.coins - from.coins, now.gems - from.gems, now.crystals - from.crystals, now.xp - from.xp};
    }

    std::size_t purchasesAsked() const { return journal("store", "buy").size(); }

    static int allTokens() {
        int tokens = 0;
        for (const auto& [skillId, skill] : hub().getSkills()->SkillsDictionary) tokens += hub().getTokenCount(skillId);
        return tokens;
    }
};

TEST_F(DeeplinkBundles, ACoinBundleRunsItsWholeLinkOnceItsPriceIsTakenAndAnUnaffordableOneNothing) {
    hub().addCoins(200, "Test", false);
    struct Case {
        const char* link;
        int coins, gems;
    };
    const Case cases[] = {
        // What comes before the word runs at once, and again with the whole link when the bundle is paid for.
        {"addcoins 100; bundle; coinsprice 50; addgems 10", 150, 10},
        {"bundle; gemsprice 999999; addcoins 5", 0, 0},
        // A price that is no number is 0, and one below 0 is taken as it is.
        {"bundle; coinsprice lots; addgems 5", 0, 5},
        {"bundle; coinsprice -40; addgems 5", 40, 5},
        {"coinsprice 30; bundle; addgems 3", -30, 3},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        const int coins = hub().getCoins(), gems = hub().getGems();
        send(expected.link);
        runFrames(4);
        EXPECT_EQ(hub().getCoins() - coins, expected.coins);
        EXPECT_EQ(hub().getGems() - gems, expected.gems);
    }
    const int coins = hub().getCoins();
    runSeconds(1);
    EXPECT_EQ(hub().getCoins(), coins) << "a dropped bundle is not tried again";
    EXPECT_EQ(purchasesAsked(), 0u);
}

TEST_F(DeeplinkBundles, TheBundlesPriceIsTakenInTheFrameAfterTheLinkAndBeforeTheStoreIsAsked) {
    hub().addCoins(100, "Test", false);
    Services::steer("store", "ask");
    send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 60; addgems 300");
    EXPECT_EQ(hub().getCoins(), 100);
    runFrames(2);
    EXPECT_EQ(hub().getCoins(), 40);
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    EXPECT_EQ(purchasesAsked(), 1u);

    // What is spent meanwhile cannot take the balance below 0.
    hub().spendCoins(40);
    payOnTheSheet();
    runSeconds(1);
    EXPECT_EQ(hub().getCoins(), 0);
    EXPECT_EQ(hub().getGems(), 300);
}

TEST_F(DeeplinkBundles, AStoreBundleRunsItsLinkOnceWhenPaidAndGivesItsPriceBackOtherwise) {
    hub().addCoins(100, "Test", false);
    const std::string link = std::string("addcrystals 7; bundle; iap ") + kPrefix +
                             "spe_off_s; coinsprice 20; addgems 300; addxp 40; addcrystals 25";
    struct Case {
        const char* outcome;
        Balances change;
    };
    // The experience too comes only with the paid link, once.
    const Case cases[] = {
        {"pay-next", {-20, 300, 39, 40}}, {"cancel-next", {0, 0, 7, 0}},    {"decline-next", {0, 0, 7, 0}},
        {"fail-next", {0, 0, 7, 0}},      {"pay-next", {-20, 300, 39, 40}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.outcome);
        const Balances before = balances();
        const std::size_t asked = purchasesAsked();
        Services::steer("store", expected.outcome);
        send(link);
        runSeconds(2);
        EXPECT_EQ(change(before), expected.change);
        EXPECT_EQ(purchasesAsked(), asked + 1);
        EXPECT_FALSE(shop().IsDeeplinkPurchase);
        EXPECT_FALSE(shop().IsPurchase);
        EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
        // A delivered bundle is done with; one turned down leaves what the profile holds, for a purchase on its way.
        EXPECT_EQ(hub().CurrentOfferName(), std::string_view(expected.outcome) == "pay-next" ? "" : "DEEPLINK_OFFER");
        EXPECT_TRUE(Deeplink::DeepLinkShopItems().empty());
        EXPECT_TRUE(Deeplink::Instance()->shopPurchaser->IsPurchaserReady());
        shop().ClosePopup();
    }

    // Neither a later link nor a later delivery of that product takes the bundle up again.
    const Balances before = balances();
    send("addgems 1");
    runSeconds(1);
    Services::steer("store", "pay-next");
    press("spe_off_s", {"SmallHCPack"});
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{0, 81, 0, 0}));
}

TEST_F(DeeplinkBundles, AStoreBundleThatFailsTakesBackWhatAPriceBelowZeroPaid) {
    for (const char* outcome : {"cancel-next", "fail-next"}) {
        SCOPED_TRACE(outcome);
        const Balances before = balances();
        Services::steer("store", outcome);
        send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice -40; gemsprice -3; addcrystals 2");
        runSeconds(2);
        EXPECT_EQ(change(before), (Balances{0, 0, 0, 0}));
        shop().ClosePopup();
    }
}

TEST_F(DeeplinkBundles, GoodsBelowZeroKeptFromALinkTakeBackAtMostWhatThePlayerHolds) {
    hub().addCoins(100, "Test", false);
    const auto goods = makeAsset<ShopItem>("DEEPLINK_OFFER_COINS_-500");
    goods->CoinsAmount = -500;
    goods->GemsAmount = std::numeric_limits<int>::min();
    goods->AssignItemToUserAccount(false);
    EXPECT_EQ(hub().getCoins(), 0);
    EXPECT_EQ(hub().getGems(), 0);
}

TEST_F(DeeplinkBundles, AProductNamedByAnEarlierLinkIsBoughtByTheNextBundleAndOneUnknownToTheStoreIsRefused) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    // A new link forgets only the earlier one's bundle word and prices, not its product.
    send(std::string("iap ") + kPrefix + "spe_off_s; addgems 1");
    Services::steer("store", "pay-next");
    send("bundle; coinsprice 10; addcoins 100");
    runSeconds(1);
    EXPECT_EQ(purchasesAsked(), 1u);
    EXPECT_EQ(change(before), (Balances{90, 1, 0, 0}));

    send(std::string("bundle; iap ") + kPrefix + "no_such_offer; coinsprice 5; addgems 500");
    runSeconds(1);
    EXPECT_TRUE(wasLogged("NotInitializedPopup")) << "refused with the popup";
    EXPECT_EQ(change(before), (Balances{90, 1, 0, 0}));
    EXPECT_FALSE(shop().IsDeeplinkPurchase);
    // The profile holds nothing for a purchase that was never asked of the store.
    EXPECT_EQ(hub().CurrentOfferName(), "");
    EXPECT_FALSE(hub().KeptOfferFor(id("no_such_offer")));
}

// The link asks the store all the same; the store takes one purchase at a time, and the bundle's price comes back.
TEST_F(DeeplinkBundles, AStoreBundleIsAskedForWhileAnotherPurchaseRunsAndTheStoreTurnsItDown) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    Services::steer("store", "ask");
    press("medium_hc", {"MediumHCPack"});
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 20; addgems 300");
    runSeconds(1);
    EXPECT_EQ(purchasesAsked(), 2u);
    EXPECT_FALSE(shop().IsDeeplinkPurchase);
    shop().ClosePopup();

    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    payOnTheSheet();
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{0, 500, 0, 0}));
}

// The runner's own purchaser still waits on the first bundle: the second is turned down with its price given back,
// and the first one's delivery runs the first one's link.
TEST_F(DeeplinkBundles, ABundleLinkedWhileAnotherWaitsForTheStoreGivesItsPriceBackAndLeavesTheFirstItsLink) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    Services::steer("store", "ask");
    send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 20; addgems 300");
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 30; addgems 5");
    runSeconds(1);
    EXPECT_EQ(purchasesAsked(), 1u);
    EXPECT_EQ(change(before), (Balances{-20, 0, 0, 0}));
    shop().ClosePopup();

    payOnTheSheet();
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{-20, 300, 0, 0}));
}

// A paid bundle whose delivery is cut off comes at the next start, even where the same link was turned down meanwhile.
TEST_F(DeeplinkBundles, APaidBundleOnItsWayOutlivesTheSameLinkTurnedDownMeanwhile) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    const std::string link = std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 20; addgems 300";
    Services::steer("store", "interrupt-next");
    Services::steer("store", "pay-next");
    send(link);
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{-20, 0, 0, 0}));

    Services::steer("store", "fail-next");
    send(link);
    runSeconds(2);
    shop().ClosePopup();
    EXPECT_EQ(change(before), (Balances{-20, 0, 0, 0}));
    for (int launch = 0; launch < 2; ++launch) {
        takeSnapshot();
        crashAndRelaunch();
        runSeconds(2);
    }
    EXPECT_EQ(change(before), (Balances{-20, 300, 0, 0}));
}

// A bundle of other goods for the same product, turned down before the store was asked, leaves what the profile holds
// for the purchases on their way as it was, and its price comes back: the paid one is given by its own link.
TEST_F(DeeplinkBundles, APaidBundleOnItsWayKeepsItsGoodsThroughAnotherBundleOfItsProductTurnedDownMeanwhile) {
    const std::string product = std::string("iap ") + kPrefix + "spe_off_s";
    struct Case {
        const char* refusal;
        bool beforeTheStoreIsUp;
        bool gemPackOnItsWay;
        int gems;
    };
    const Case cases[] = {
        {"the runner still waits for the paid one", false, false, 300},
        {"the store is not up after a restart", true, false, 300},
        // The gem pack's offer became the profile's current one, and the bundle's was kept among the earlier ones.
        {"the store is not up, and a gem pack is on its way too", true, true, 800},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.refusal);
        if (!Deeplink::Instance()) addLinkRunner();
        hub().addCoins(100, "Test", false);
        const Balances before = balances();
        Services::steer("store", "interrupt-next");
        Services::steer("store", "pay-next");
        send("bundle; " + product + "; coinsprice 20; addgems 300");
        runSeconds(1);
        if (expected.gemPackOnItsWay) {
            Services::steer("store", "interrupt-next");
            Services::steer("store", "pay-next");
            press("medium_hc", {"MediumHCPack"});
            runSeconds(1);
        }
        const auto refuse = [&] {
            if (!SceneObject::findByName("MainCanvas")) spawn("{name: MainCanvas}");
            send("bundle; " + product + "; coinsprice 30; addcrystals 9");
            runSeconds(1);
            EXPECT_TRUE(SceneObject::findByName("NotInitializedPopup"));
            shop().ClosePopup();
            EXPECT_EQ(change(before), (Balances{-20, 0, 0, 0}));
        };
        if (!expected.beforeTheStoreIsUp) refuse();
        // Any later save writes what the profile holds now.
        hub().savePlayerData();
        runFrames();
        takeSnapshot();
        crashAndRelaunch(!expected.beforeTheStoreIsUp);
        if (expected.beforeTheStoreIsUp) {
            ASSERT_FALSE(shop().IsInitialized());
            addLinkRunner();
            refuse();
            // The store starts as the game comes back to the front, and delivers what was paid for.
            Engine::notifyPause(true);
            Engine::notifyPause(false);
            runSeconds(2);
        }
        EXPECT_EQ(change(before), (Balances{-20, expected.gems, 0, 0}));
        EXPECT_FALSE(hub().KeptOfferFor(id("spe_off_s")));
        EXPECT_FALSE(hub().KeptOfferFor(id("medium_hc")));
    }
}

TEST_F(DeeplinkBundles, AStoreBundleGivesTheSameDeliveredAtOnceOrAfterARestart) {
    hub().addCoins(100, "Test", false);
    hub().addGems(20, "Test", false);
    struct Case {
        const char* delivery;
        bool afterRestart;
        const char* weapon;
    };
    const Case cases[] = {{"at once", false, "laser_gun"}, {"after a restart", true, "machine_gun"}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.delivery);
        const Balances before = balances();
        const int rifleTokens = hub().getTokenCount("ASSAULT_RIFLE"), tokens = allTokens();
        if (expected.afterRestart) Services::steer("store", "interrupt-next");
        Services::steer("store", "pay-next");
        // Cards for a whole group are for the goods the shop records, and not given by a link.
        send(std::string("bundle; iap ") + kPrefix +
             "spe_off_s; coinsprice 20; gemsprice 5; addgems 300; addxp 40; addcrystals 25; addtoken assault_rifle 2; "
             "addskills WEAPON_CARDS 2; addweapon " +
             expected.weapon);
        runSeconds(1);
        if (expected.afterRestart) {
            // The price went as the store was asked; the goods wait for the delivery.
            EXPECT_EQ(change(before), (Balances{-20, -5, 0, 0}));
            for (int launch = 0; launch < 2; ++launch) {
                takeSnapshot();
                crashAndRelaunch();
                runSeconds(2);
            }
        }
        EXPECT_EQ(change(before), (Balances{-20, 295, 25, 40}));
        EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE") - rifleTokens, 2);
        EXPECT_EQ(allTokens() - tokens, 2);
        EXPECT_THAT(hub().GetBoughtSkillsIds(), testing::Contains(toUpper(expected.weapon)));
        EXPECT_EQ(hub().CurrentOfferName(), "");
    }
}

TEST_F(DeeplinkBundles, TheGoodsListCoversEveryCommandOfTheLink) {
    const std::vector<AssetRef<ShopItem>> goods = Deeplink::generateShopItemsFromDeeplink(
        "addcoins 5; bundle; iap x; addtoken rifle; addtoken rifle 3; addweapon laser_gun; addweapon no_gun; "
        "addchest RARE_CHEST; addchest none; setrobottier 2; menushop");
    std::vector<std::string> names;
    for (const AssetRef<ShopItem>& item : goods) names.push_back(item->Name);
    EXPECT_THAT(names, testing::ElementsAre("DEEPLINK_OFFER_COINS_5", "DEEPLINK_OFFER_TOKENS_RIFLE_1",
                                            "DEEPLINK_OFFER_TOKENS_RIFLE_3", "DEEPLINK_OFFER_LASER_GUN",
                                            "DEEPLINK_OFFER_CHEST_RARE_CHEST", "DEEPLINK_OFFER_CHEST_NONE",
                                            "DEEPLINK_OFFER_ROBOT_TIER_2"));
    EXPECT_EQ(goods.at(3)->Skills.at(0)->Id, "LASER_GUN");
    EXPECT_FALSE(goods.at(5)->Chest);
}

TEST_F(DeeplinkBundles, ChestsOpenAfterTheLinkAndJoinThoseStillWaitingInThePanel) {
    const Ref<ChestOpeningPanelHandler> panel =
        spawn("{name: ChestPanel, active: false, ChestOpeningPanelHandler: {}}")->find<ChestOpeningPanelHandler>();
    shop().ChestOpeningPanel = panel;
    const auto names = [&] {
        std::vector<std::string> chests;
        for (const AssetRef<TokenCurrencyChest>& chest : panel->ChestsConfigs) chests.push_back(chest->ChestName);
        return chests;
    };
    panel->ChestsConfigs = {shop().Chests.back()};
    send("addchest rare_chest; addchest no_such_chest; addchest EPIC_CHEST");
    EXPECT_THAT(names(), testing::ElementsAre("RARE_CHEST", "EPIC_CHEST")) << "a closed panel starts afresh";
    EXPECT_TRUE(panel->object().isActiveSelf());

    send("addgems 1; addchest galactic_chest");
    EXPECT_THAT(names(), testing::ElementsAre("RARE_CHEST", "EPIC_CHEST", "GALACTIC_CHEST"));

    // A store bundle's chests come once, with its paid link, and not as its goods are listed for the store.
    Services::steer("store", "pay-next");
    send(std::string("addchest rare_chest; bundle; iap ") + kPrefix + "spe_off_s; addchest epic_chest");
    runSeconds(2);
    EXPECT_THAT(names(), testing::ElementsAre("RARE_CHEST", "EPIC_CHEST", "GALACTIC_CHEST", "RARE_CHEST", "RARE_CHEST",
                                              "EPIC_CHEST"))
        << "what comes before the word runs at once, and again with the whole link";
    takeErrors();
}

}  // namespace
}  // namespace corvane
