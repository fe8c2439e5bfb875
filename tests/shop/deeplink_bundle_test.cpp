#include "engine/core/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/deep_links/deeplink.h"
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

TEST_F(DeeplinkBundles, ACoinBundleSellsWhatFollowsItsWordOnceAndAnUnaffordableOrBadOneNothing) {
    hub().addCoins(200, "Test", false);
    struct Case {
        const char* link;
        int coins, gems;
    };
    const Case cases[] = {
        // What comes before the word is a gift, given at once and not again with the bundle.
        {"addcoins 100; bundle; coinsprice 50; addgems 10", 50, 10},
        {"bundle; gemsprice 999999; addcoins 5", 0, 0},
        {"bundle; coinsprice lots; addgems 5", 0, 0},
        {"bundle; coinsprice -40; addgems 5", 0, 0},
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

TEST_F(DeeplinkBundles, AStoreBundleChangesHandsOnceWhenPaidAndNotAtAllOtherwise) {
    hub().addCoins(100, "Test", false);
    const std::string link = std::string("addcrystals 7; bundle; iap ") + kPrefix +
                             "spe_off_s; coinsprice 20; addgems 300; addxp 40; addcrystals 25";
    struct Case {
        const char* outcome;
        Balances change;
    };
    const Case cases[] = {
        {"pay-next", {-20, 300, 32, 40}}, {"cancel-next", {0, 0, 7, 0}},    {"decline-next", {0, 0, 7, 0}},
        {"fail-next", {0, 0, 7, 0}},      {"pay-next", {-20, 300, 32, 40}},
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
        EXPECT_EQ(hub().CurrentOfferName(), "");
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

TEST_F(DeeplinkBundles, AProductLeftByAnotherLinkOrUnknownToTheStoreIsNeverBought) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    send(std::string("iap ") + kPrefix + "spe_off_s; addgems 1");
    send("bundle; coinsprice 10; addcoins 100");
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{90, 1, 0, 0}));
    EXPECT_EQ(purchasesAsked(), 0u);

    send(std::string("bundle; iap ") + kPrefix + "no_such_offer; addgems 500");
    runSeconds(1);
    EXPECT_TRUE(wasLogged("NotInitializedPopup")) << "refused with the popup";
    EXPECT_EQ(change(before), (Balances{90, 1, 0, 0}));
    EXPECT_FALSE(shop().IsDeeplinkPurchase);
    EXPECT_EQ(hub().CurrentOfferName(), "");
}

TEST_F(DeeplinkBundles, AStoreBundleWaitsForNoPurchaseThatRunsAndLeavesItsOfferAlone) {
    hub().addCoins(100, "Test", false);
    const Balances before = balances();
    Services::steer("store", "ask");
    press("medium_hc", {"MediumHCPack"});
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 20; addgems 300");
    runSeconds(1);
    EXPECT_EQ(purchasesAsked(), 1u);
    EXPECT_EQ(hub().CurrentOfferProductId(), id("medium_hc")) << "kept for a delivery after a restart";

    payOnTheSheet();
    runSeconds(1);
    EXPECT_EQ(change(before), (Balances{0, 500, 0, 0}));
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
            EXPECT_EQ(change(before), (Balances{0, 0, 0, 0}));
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

TEST_F(DeeplinkBundles, APaidBundleTakesItsWholePriceFromBalancesThatDroppedMeanwhile) {
    struct Case {
        const char* delivery;
        bool afterRestart;
    };
    for (const Case& expected : {Case{"at once", false}, Case{"after a restart", true}}) {
        SCOPED_TRACE(expected.delivery);
        profile().coins = 60;
        profile().gems = 10;
        Services::steer("store", expected.afterRestart ? "interrupt-next" : "ask");
        if (expected.afterRestart) Services::steer("store", "pay-next");
        send(std::string("bundle; iap ") + kPrefix + "spe_off_s; coinsprice 50; gemsprice 8; addgems 300");
        if (expected.afterRestart) {
            runSeconds(1);
            // Spent in the rest of that run.
            hub().spendCoins(30);
            hub().spendGems(5);
            hub().savePlayerData();
            runFrames();
            takeSnapshot();
            crashAndRelaunch();
        } else {
            ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
            hub().spendCoins(30);
            hub().spendGems(5);
            payOnTheSheet();
        }
        runSeconds(2);
        // Paid for in money, so given all the same, at the price that the player agreed to.
        EXPECT_EQ(hub().getCoins(), 60 - 30 - 50);
        EXPECT_EQ(hub().getGems(), 10 - 5 - 8 + 300);
    }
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
    takeErrors();
}

}  // namespace
}  // namespace corvane
