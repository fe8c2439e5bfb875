/*
 * Drives purchases through a store whose answers are chosen in advance, breaks them off at many
 * points, and checks that the profile gains what was paid for once. A test steers the store first,
 * since commands such as pay-next act on a request still to come, then starts a purchase by press,
 * tile or link and runs frames until the store has answered. Results are read from two sides: the
 * profile through hub(), and the store's journal of buy, confirm and failed entries. Where a
 * restart matters, takeSnapshot comes before crashAndRelaunch, and the totals are compared again
 * afterwards.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/data/settings.h"
#include "engine/scene/scenes.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/deep_links/deeplink.h"
#include "shell/localization/localizer.h"
#include "shop/store/shop_item.h"
#include "state/game_data.h"
#include "state/session_data.h"
#include "state/utils.h"
#include "store_test.h"
#include "support/storage_faults.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// The lambdas in the test tables work through a PurchaseRoad&, not through the test's own class.
// C++ allows protected members to be reached only through the deriving class itself, so the
// helpers that those lambdas call must be public here.
class PurchaseRoad : public StoreTest {
public:
    // For the cuts and the sales.
    using EngineTest::runFrames;
    using EngineTest::runUntil;
    using StoreTest::press;
    using StoreTest::takeSnapshot;

    /// Taps the buy button of the shop's tile of the medium gem pack.
    void buyOnTheGemsTile() {
        // The manager is spawned only when there is none, because this helper runs many times in
        // one test, on both sides of a relaunch. The ASSERT below ends this helper alone; the
        // calling test goes on and fails at its own checks.
        if (!InternetConnectionManager::Instance()) spawn("from: Prefabs/Managers/InternetConnectionManager");
        ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
        const Ref<SceneObject> tile = spawn(
            "{name: Canvas, Canvas: {}, children: [{name: GemsTile, from: Prefabs/Shop/GemsTile, ShopPurchaser: "
            "{package: MEDIUM_HC}, ShopGemsTileHandler: {ShopItem: Config/ShopItems/MediumHCPack}}]}");
        runFrames(2);
        // The click is handed to the next frame, so it happens inside a running frame; the
        // runFrames after it lets the purchase begin before the helper returns.
        runNextFrame(Callback<>::unowned([tile] { tile->findChild("GemsTile/Buy")->find<Button>()->click(); }));
        runFrames();
    }

    /// Sends a link's store bundle, and waits until its runner has asked the store for it.
    void sendBundle(std::string_view link) {
        if (!Deeplink::Instance()) addLinkRunner();
        // The journal's length is taken before the link is executed. Earlier rounds may have left
        // buy entries, so only growth beyond this count shows that the store was asked for this
        // bundle.
        const std::size_t asked = journal("store", "buy").size();
        Deeplink::Instance()->execute(link, false);
        EXPECT_TRUE(runUntil([&] { return journal("store", "buy").size() > asked; }));
    }

protected:
    int gems() const { return hub().getGems(); }

    /// The rifle cards' offer is paid for and stays on its way; its tile is closed and opened since.
    void payForRifleCardsOnTheirWay() {
        // Both commands must be given before the press they apply to. Together they leave the
        // cards paid but undelivered. Switching the purchaser off and on then lets it take another
        // press at once, which the callers rely on when they buy medium_hc while the cards are
        // still owed.
        Services::steer("store", "interrupt-next");
        Services::steer("store", "pay-next");
        press("cards_off_5", rifleCards());
        runFrames(3);
        purchaser->object().setActive(false);
        purchaser->object().setActive(true);
    }
    /// Goods made for the player, which no asset holds: only the profile can tell them after a restart.
    static ShopOffer rifleCards() {
        // The token is listed twice and counts twice, so with the coins a grant adds {250, 0, 0,
        // 2} to a Wallet. The function is static because a lambda without captures in the sales
        // table calls it.
        ShopOffer offer;
        offer.Name = "CUSTOM_OFFER";
        const AssetRef<ShopItem> cards = makeAsset<ShopItem>("RifleCards");
        cards->Tokens = {"ASSAULT_RIFLE", "ASSAULT_RIFLE"};
        cards->CoinsAmount = 250;
        offer.ShopItems = {cards};
        return offer;
    }
};

/// What a sale changes in the profile.
struct Wallet {
    // The order of these fields matters: the tables fill a Wallet by position, so {-20, 302, 10,
    // 1} means coins, gems, xp, rifle tokens.
    int coins = 0, gems = 0, xp = 0, rifleTokens = 0;

    // Asks for the GameData instance anew at each call, so a value from before a relaunch can be
    // subtracted from one taken after it.
    static Wallet now() {
        const GameData& hub = *GameData::Instance();
        return {hub.getCoins(), hub.getGems(), hub.getPlayerXp(), hub.getTokenCount("ASSAULT_RIFLE")};
    }
    Wallet operator-(const Wallet& other) const {
        return {coins - other.coins, gems - other.gems, xp - other.xp, rifleTokens - other.rifleTokens};
    }
    bool operator==(const Wallet&) const = default;
    // GoogleTest finds this operator for its failure messages, so a wrong total is printed by
    // field instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
        return out << "{coins " << wallet.coins << ", gems " << wallet.gems << ", xp " << wallet.xp << ", rifle tokens "
                   << wallet.rifleTokens << "}";
    }
};

/// One kind of thing that is bought for money, and what it gives.
struct Sale {
    const char* kind;
    /// Kept in the profile while it is being bought.
    const char* offerName;
    // Only starts the purchase. How far it gets is decided by the commands steered beforehand and
    // by the cut that runs next.
    std::function<void(PurchaseRoad&)> ask;
    // The whole change from before ask to the end of a paid purchase, including anything taken or
    // given before payment.
    Wallet gives;
};

/// Where a purchase is cut off, and whether the player had paid by then.
struct Cut {
    const char* stage;
    // Chooses the expected result after the relaunch: the full goods when true, at most a link's
    // advance gift when false.
    bool paid;
    /// For the store, before the press.
    std::vector<const char*> commands;
    // Brings the purchase to the stage and takes the snapshot there. Each of the six does so,
    // since the test goes straight on to crashAndRelaunch.
    std::function<void(PurchaseRoad&)> runUntilCut;
};

// Crosses three sales with six cuts, 18 rounds in one profile. Totals pile up from round to round,
// which is why each round compares differences and must leave no offer behind for the next one.
TEST_F(PurchaseRoad, GrantsWhatWasPaidForExactlyOnceWherePurchasesAreCutOff) {
    // The link's coin price of 20 is taken in each of its six rounds, 120 coins in all, so the
    // profile gets enough to pay them beforehand.
    hub().addCoins(1000, "Test", false);
    const Sale sales[] = {
        {"a gem pack, on its tile", "GEMS_OFFER", [](PurchaseRoad& road) { road.buyOnTheGemsTile(); }, {0, 500, 0, 0}},
        // Its purchaser grants it, with nothing bound.
        {"an offer whose goods are made for the player",
         "CUSTOM_OFFER",
         [](PurchaseRoad& road) { road.press("cards_off_5", rifleCards()); },
         {250, 0, 0, 2}},
        {"a link's bundle",
         "DEEPLINK_OFFER",
         [](PurchaseRoad& road) {
             // The command before the bundle runs at once and gives 1 gem, and coinsprice takes 20
             // coins as the store is asked. Payment then runs the link from its start: 1 + 300
             // gems, 10 xp, one token. Gems therefore come to 1 + 301 = 302.
             road.sendBundle(std::string("addgems 1; bundle; iap ") + kPrefix +
                             "spe_off_s; coinsprice 20; addgems 300; addxp 10; addtoken assault_rifle 1");
         },
         // The whole link runs when paid for, and with it the experience, once.
         {-20, 302, 10, 1}},
    };
    const Cut cuts[] = {
        {"before the store answers", false, {}, [](PurchaseRoad& road) { road.takeSnapshot(); }},
        {"while the store's sheet is open",
         false,
         {},
         [](PurchaseRoad& road) {
             // No pay command was steered, so the store waits with its sheet open and the snapshot
             // holds an unpaid request.
             EXPECT_TRUE(road.runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
             road.takeSnapshot();
         }},
        {"after payment, before delivery",
         true,
         {"interrupt-next", "pay-next"},
         [](PurchaseRoad& road) {
             // The payment goes through but its delivery is held back, so the goods can come only
             // after the relaunch. For the rifle cards that means from the offer kept in the
             // profile.
             road.runFrames(3);
             road.takeSnapshot();
         }},
        {"while the goods are given",
         true,
         {"pay-next"},
         [](PurchaseRoad& road) {
             // The snapshot is taken from inside the VerifiedPurchase callback, because between
             // two frames the delivery has either not begun or is already dealt with. The handler
             // has to be added before the frames that bring the delivery.
             shop().VerifiedPurchase.add(Callback<>::unowned([&road] { road.takeSnapshot(); }));
             road.runFrames(3);
         }},
        {"after the goods were saved, before the store heard",
         true,
         {"pay-next"},
         [](PurchaseRoad& road) {
             // The confirmation is the next request, and it is lost.
             shop().VerifiedPurchase.add(Callback<>::unowned([] { Services::steer("store", "fail-next"); }));
             road.runFrames(3);
             road.takeSnapshot();
         }},
        {"after the store heard",
         true,
         {"pay-next"},
         [](PurchaseRoad& road) {
             road.runFrames(3);
             road.takeSnapshot();
         }},
    };
    for (const Sale& sale : sales) {
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(std::string(sale.kind) + ", cut off " + cut.stage);
            // Taken anew for each round, before ask, so that the price and the advance gift of a
            // link fall inside the measured difference.
            const Wallet before = Wallet::now();
            const int purchases = hub().getTotalNumberOfPurchasedIAPS();
            // What a link gives before its bundle is no part of the sale; its price went as the store was asked.
            const Wallet gift = std::string_view(sale.offerName) == "DEEPLINK_OFFER" ? Wallet{-20, 1, 0, 0} : Wallet{};
            for (const char* command : cut.commands) Services::steer("store", command);
            sale.ask(*this);
            cut.runUntilCut(*this);

            // The first launch must complete what was paid for; the second, cut from a fresh
            // snapshot of that state, must add nothing. A grant that was not remembered would show
            // here as a doubled difference or as a purchase count of two more.
            for (int launch = 0; launch < 2; ++launch) {
                if (launch > 0) takeSnapshot();
                crashAndRelaunch();
                runSeconds(2);
                EXPECT_EQ(Wallet::now() - before, cut.paid ? sale.gives : gift);
                EXPECT_EQ(hub().getTotalNumberOfPurchasedIAPS(), purchases + (cut.paid ? 1 : 0));
            }
            // An unpaid offer is still kept after the restarts, while a granted one has been
            // cleared. The reset below removes what an unpaid round leaves, so the next round's
            // name check sees its own offer.
            EXPECT_EQ(hub().CurrentOfferName(), cut.paid ? "" : sale.offerName);
            shop().ResetPotencialPurchaseOffer(true);
            runFrames();
        }
    }
}

// The goods arrive in memory but cannot reach the disk. The purchase must then stay unconfirmed,
// so that the store delivers it again to the next run, whose profile knows nothing of the first
// grant.
TEST_F(PurchaseRoad, APurchaseMadeWhileNothingCanBeSavedIsGrantedOnceAtTheNextStart) {
    struct Fault {
        const char* kind;
        /// The settings store finds it when it opens, else it comes in play.
        bool atStart;
        // The returned pointer holds the fault in force. A shared_ptr<void> made from make_shared
        // still destroys the real type, so resetting it ends either kind of fault without the test
        // knowing which one it is.
        std::function<std::shared_ptr<void>(const std::filesystem::path&)> make;
    };
    const Fault faults[] = {
        {"only the settings file is read-only", true,
         [](const std::filesystem::path& data) { return std::make_shared<ReadOnlyPath>(data / "settings.db"); }},
        {"the disk is full", false, [](const std::filesystem::path&) { return std::make_shared<FullDisk>(0); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.kind);
        const int before = gems();
        const std::size_t confirmed = journal("store", "confirm").size();
        std::shared_ptr<void> held;
        if (fault.atStart) {
            // The engine has to be down before the file is made read-only, since this fault is met
            // when the settings store opens. Managers, remote config and shop are then brought up
            // again before anything is bought.
            stopEngine();
            held = fault.make(folder.path());
            restartWithoutManagers();
            addManagers();
            awaitRemoteConfig();
            openShop();
            // An account with full rights can write to a read-only file, and then the fault would
            // not exist. The skip leaves the whole test, so the full disk is not tried on such a
            // system either.
            if (!settings().isReadOnly()) GTEST_SKIP() << "this system lets the test write to a read-only file";
        } else {
            held = fault.make(folder.path());
        }
        Services::steer("store", "pay-next");
        buyOnTheGemsTile();
        runSeconds(2);
        EXPECT_EQ(gems(), before + 500) << "it is granted in the run";
        // The missing confirmation is what keeps the purchase alive: the store still owes it,
        // although the player already sees the gems.
        EXPECT_EQ(journal("store", "confirm").size(), confirmed) << "nothing of it is saved";
        // The snapshot must come while the fault still holds, so that the disk has no trace of the
        // grant. Only then is the fault lifted, and the errors it caused are taken out of the log.
        takeSnapshot();
        held.reset();
        takeErrors();

        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(launch);
            if (launch > 0) takeSnapshot();
            crashAndRelaunch();
            runSeconds(2);
            EXPECT_EQ(gems(), before + 500);
        }
        // One confirmation for both launches: the first one grants and confirms, the second finds
        // nothing owed. Gems stay at 500 over the start, not 1000.
        EXPECT_EQ(journal("store", "confirm").size(), confirmed + 1);
    }
}

// The second press puts its own offer in the place of the current one while the rifle cards are
// still owed. Their goods must be found again by product id, not taken from whatever offer is
// current.
TEST_F(PurchaseRoad, APurchasePaidBeforeAnotherStartedGetsItsOwnGoodsAfterARestart) {
    struct Case {
        const char* other;
        const char* command;
        int gems;
    };
    // The last number is what the second purchase adds in gems: 500 once paid, 0 when the store
    // has merely put up its sheet.
    const Case cases[] = {{"the other one is bought", "pay-next", 500},
                          {"the game closes while the store asks for the other one", "ask", 0}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.other);
        const Wallet before = Wallet::now();
        // Paid for, and on its way when the player buys something else.
        payForRifleCardsOnTheirWay();

        Services::steer("store", expected.command);
        press("medium_hc", {"MediumHCPack"});
        runSeconds(1);
        takeSnapshot();
        crashAndRelaunch();
        runSeconds(2);
        EXPECT_EQ(Wallet::now() - before, (Wallet{250, expected.gems, 0, 2}));
        // Once the cards are granted their kept offer must be gone, or a later delivery of that
        // product could find it. The reset that follows clears the medium pack's offer, which
        // stays current when that pack was not paid for.
        EXPECT_FALSE(hub().KeptOfferFor(id("cards_off_5")));
        shop().ResetPotencialPurchaseOffer(true);
        runFrames();
    }
}

// Presses the same product again in four ways that end without buying it, while its first purchase
// is paid and undelivered. The second attempt may fail as it likes, but it must not wipe the goods
// kept for the first.
TEST_F(PurchaseRoad, APaidPurchaseOnItsWayKeepsItsGoodsThroughAnotherPressOfItThatBuysNothing) {
    struct Case {
        const char* press;
        std::function<void()> happen;
        int gems;
    };
    const Case cases[] = {
        {"refused while the store is down",
         [this] {
             // The shop loses its initialised state only when it initialises again against the
             // failing store, hence the second call and the frames. The store recovers at the end,
             // because the shared part of the test needs it to deliver.
             Services::steer("store", "fail-always");
             shop().InitializeAgain();
             runFrames(3);
             ASSERT_FALSE(shop().IsInitialized());
             press("cards_off_5", rifleCards());
             EXPECT_TRUE(wasLogged("NotInitializedPopup"));
             Services::steer("store", "recover");
         },
         0},
        {"made offline",
         [this] {
             Services::steer("device", "offline");
             if (const Ref<InternetConnectionManager> connection = InternetConnectionManager::Instance())
                 connection->forceCheckConnection(0);
             ASSERT_TRUE(runUntil([] { return !InternetConnectionManager::isOnline(); }));
             const std::size_t asked = journal("store", "buy").size();
             // Takes the steps of a purchase by hand within one frame: raise the flag, build the
             // offer, save it to the profile, choose the product, buy. The save happens before the
             // refusal, so it writes an offer for a product that already has one kept.
             runNextFrame(Callback<>::unowned([this] {
                 const ShopOffer offer = rifleCards();
                 shop().IsPurchase = true;
                 shop().GeneratePotencialPurchaseOffer("cards_off_5", id("cards_off_5"), offer);
                 shop().SavePotencialPurchaseOffer(offer.Name, offer.ShopItems);
                 purchaser->ChangeProductID(id("cards_off_5"));
                 purchaser->BuyProduct();
             }));
             runFrames();
             // Equal counts show that the purchase stopped before the store was asked. The device
             // goes online again for the delivery that follows.
             EXPECT_EQ(journal("store", "buy").size(), asked);
             Services::steer("device", "online");
         },
         0},
        {"cancelled on the store's sheet",
         [this] {
             // The wait is for one more failure than before, since the store reports the
             // cancellation some frames after the press.
             const std::size_t failed = journal("store", "failed").size();
             Services::steer("store", "cancel-next");
             press("cards_off_5", rifleCards());
             EXPECT_TRUE(runUntil([&] { return journal("store", "failed").size() > failed; }));
         },
         0},
        {"refused while the purchaser buys another product",
         [this] {
             // The medium pack is held on its sheet, and the cards are pressed on the same
             // purchaser, which refuses them. The sheet is paid afterwards, so this case alone
             // adds 500 gems to the cards' {250, 0, 0, 2}.
             Services::steer("store", "ask");
             press("medium_hc", {"MediumHCPack"});
             ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
             press("cards_off_5", rifleCards());
             shop().ClosePopup();
             payOnTheSheet();
             runSeconds(1);
         },
         500},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.press);
        const Wallet before = Wallet::now();
        payForRifleCardsOnTheirWay();

        expected.happen();
        shop().ClosePopup();
        // Whatever stopped the press, the purchaser must be free and the flag down before the owed
        // delivery arrives.
        EXPECT_TRUE(purchaser->IsPurchaserReady());
        EXPECT_FALSE(shop().IsPurchase);
        // The store delivers it at its next start.
        shop().InitializeAgain();
        runSeconds(1);
        EXPECT_EQ(Wallet::now() - before, (Wallet{250, expected.gems, 0, 2}));
        EXPECT_FALSE(hub().KeptOfferFor(id("cards_off_5")));
        takeErrors();
    }
}

// Covers both owners of a grant. With its tile closed the purchaser cannot take the delivery, so
// the manager does; with the tile open again, one of them must leave it to the other.
TEST_F(PurchaseRoad, TheManagerGrantsADeliveryThatNoPurchaserWaitsFor) {
    const int before = gems();
    Services::steer("store", "pay-next");
    press("large_hc", {"LargeHCPack"});
    // The tile is closed while the store works.
    purchaser->object().setActive(false);
    runSeconds(1);
    EXPECT_EQ(gems(), before + 1100);

    purchaser->object().setActive(true);
    Services::steer("store", "pay-next");
    // The same pack is bought again with the purchaser listening. Two single grants make 2 x 1100
    // = 2200; a grant by both would make 3300.
    press("large_hc", {"LargeHCPack"});
    runSeconds(1);
    EXPECT_EQ(gems(), before + 2200) << "the purchaser and the manager both granted";
    EXPECT_TRUE(purchaser->IsPurchaserReady());
}

// While medium_hc waits on the store's sheet, news of another product comes in. The running
// purchase must neither be ended by it nor take over its goods.
TEST_F(PurchaseRoad, AnotherProductDeliveredOrRefusedWhileAPurchaseRunsLeavesItToBeGranted) {
    struct Case {
        const char* meanwhile;
        std::function<void(PurchaseRoad&)> happen;
        int coins;
    };
    // A second purchaser is needed because the first is busy and would turn the press down itself.
    // Through this one the request gets as far as the store, which then refuses it.
    const Ref<ShopPurchaser> otherTile = spawnWith<ShopPurchaser>("OtherTile");
    const Case cases[] = {
        {"the store delivers an earlier purchase that it had not delivered yet",
         [](PurchaseRoad&) { shop().InitializeAgain(); }, 8000},
        {"the store refuses a second purchase",
         [otherTile](PurchaseRoad& road) {
             ShopOffer offer;
             offer.ShopItems = {ShopItem::load("SmallHCPack")};
             road.press("small_hc", offer, otherTile);
             road.runFrames(3);
             shop().ClosePopup();
         },
         0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.meanwhile);
        const int coins = hub().getCoins(), before = gems();
        // Paid for earlier and left unconfirmed; its tile has been closed and opened since.
        Services::steer("store", "interrupt-next");
        Services::steer("store", "pay-next");
        press("cards_off_4", {"AllCards", "CoinsL"}, "CUSTOM_OFFER");
        runFrames(3);
        purchaser->object().setActive(false);
        purchaser->object().setActive(true);

        Services::steer("store", "ask");
        press("medium_hc", {"MediumHCPack"});
        ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
        expected.happen(*this);
        runSeconds(1);
        EXPECT_EQ(hub().getCoins(), coins + expected.coins);

        payOnTheSheet();
        runSeconds(1);
        EXPECT_EQ(gems(), before + 500);
        // The offer in flight is dropped by its own delivery and not by the other product's, so it
        // is checked only after the sheet was paid.
        EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
        EXPECT_TRUE(purchaser->IsPurchaserReady());
        // What was left is delivered at the next start.
        shop().InitializeAgain();
        runSeconds(1);
        // Both cases end at 8000 coins. When they already came during the purchase, this further
        // start of the store must not give them again; after the refusal, it is what delivers
        // them.
        EXPECT_EQ(hub().getCoins(), coins + 8000);
    }
}

TEST_F(PurchaseRoad, AnEarlierPurchaseDeliveredWhileAnotherRunsGivesItsOwnThingsAndChests) {
    // The panel is spawned inactive, so finding it active further down proves that the grant
    // opened it.
    shop().ChestOpeningPanel =
        spawn("{name: Canvas, Canvas: {}, children: [{from: Prefabs/Screens/ChestOpening, active: false}]}")
            ->findChild("ChestOpening")
            ->find<ChestOpeningPanelHandler>();
    // Paid for earlier and left unconfirmed; its tile has been closed and opened since.
    Services::steer("store", "interrupt-next");
    Services::steer("store", "pay-next");
    // The two offers hold different chests, rare in the owed one and epic in the one in flight, so
    // the panel's list tells whose goods were given.
    press("ext_off_7", {"WeaponLaserGun", "ChestRare"}, "CUSTOM_OFFER");
    runFrames(3);
    purchaser->object().setActive(false);
    purchaser->object().setActive(true);

    Services::steer("store", "ask");
    press("spe_off_m", {"CoinsS", "ChestEpic"}, "SPECIAL_OFFER");
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    shop().InitializeAgain();
    runSeconds(1);
    // Nobody asked for it in this run, and it is no restore: owned once, it is given all the same.
    EXPECT_THAT(profile().boughtSkillsIds, testing::Contains("LASER_GUN"));
    EXPECT_FALSE(SceneObject::findByName("OfferFinishedPopup"));
    ASSERT_TRUE(shop().ChestOpeningPanel->object().isActiveSelf());
    EXPECT_THAT(shop().ChestOpeningPanel->ChestsConfigs, ElementsAre(ShopItem::load("ChestRare")->Chest))
        << "not the chest of the offer in flight, which is not paid for yet";
    // The offer in flight is still in place after the other's grant, ready for its own payment.
    EXPECT_EQ(shop().GetPotencialPurchaseOffer()->Id, id("spe_off_m"));
}

// The refused press names another product on the same purchaser. If it overwrote the offer, the
// payment made on the open sheet would be matched with the wrong goods.
TEST_F(PurchaseRoad, ASecondPressWhileAPurchaseRunsIsRefusedAndTheRunningOneKeepsItsOffer) {
    const int before = gems();
    Services::steer("store", "ask");
    press("medium_hc", {"MediumHCPack"});
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    // The tile shows another pack by now.
    press("large_hc", {"LargeHCPack"});
    EXPECT_TRUE(wasLogged("NotInitializedPopup"));
    EXPECT_TRUE(shop().IsPurchase);
    ASSERT_NE(shop().GetPotencialPurchaseOffer(), nullptr);
    // The offer exists twice, in the shop and in the profile, and the refused press may change
    // neither: the profile's copy is what a restart would grant from.
    EXPECT_EQ(shop().GetPotencialPurchaseOffer()->Id, id("medium_hc"));
    EXPECT_EQ(hub().CurrentOfferProductId(), id("medium_hc"));
    EXPECT_THAT(hub().CurrentOfferItems(), ElementsAre("MediumHCPack"));

    shop().ClosePopup();
    payOnTheSheet();
    runSeconds(1);
    // The medium pack's 500 and not the large pack's 1100.
    EXPECT_EQ(gems(), before + 500);
}

// Buys an offer, has a second press of it refused, then makes the store deliver it again as a
// restore. The refused press must not turn that restore into a paid purchase, which would give the
// coins and count the money twice.
TEST_F(PurchaseRoad, APressRefusedWhileTheStoreIsDownLeavesNothingForALaterRestoreToTake) {
    Services::steer("store", "pay-next");
    press("ext_off_6", {"WeaponFlamethrower", "CoinsM"}, "CUSTOM_OFFER");
    runSeconds(1);
    const int coins = hub().getCoins();
    const float spent = hub().getTotalUSDSpent();

    Services::steer("store", "fail-always");
    shop().InitializeAgain();
    runFrames(3);
    ASSERT_FALSE(shop().IsInitialized());
    // The offer is still on show.
    press("ext_off_6", {"WeaponFlamethrower", "CoinsM"}, "CUSTOM_OFFER");
    EXPECT_TRUE(wasLogged("NotInitializedPopup"));
    EXPECT_FALSE(shop().IsPurchase);
    EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
    // Kept for a purchase of the product that may still be on its way; a restore gives none of it.
    EXPECT_EQ(hub().CurrentOfferName(), "CUSTOM_OFFER");
    shop().ClosePopup();

    // Back, with a cache that has forgotten what it delivered.
    Services::steer("store", "recover");
    // With its cache gone the store no longer knows that the product was delivered, so the next
    // initialisation brings it again. The cache has to be removed before that call.
    std::filesystem::remove_all(store().cacheFolder());
    shop().InitializeAgain();
    // One confirmation belongs to the purchase and the second to the restore, so a count of two
    // means that the restore was handled.
    EXPECT_TRUE(runUntil([this] { return journal("store", "confirm").size() == 2; }));
    runSeconds(1);
    EXPECT_EQ(hub().getCoins(), coins) << "a restore gives again only what cannot be had twice";
    EXPECT_EQ(hub().getTotalNumberOfPurchasedIAPS(), 1);
    EXPECT_EQ(hub().getTotalUSDSpent(), spent);
    EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_6"));
}

TEST_F(PurchaseRoad, AFailedOrCancelledPurchaseGrantsNothingAndLeavesNothingBehind) {
    const int before = gems();
    for (const char* outcome : {"cancel-next", "decline-next", "fail-next"}) {
        SCOPED_TRACE(outcome);
        // Set by hand as a link's purchase would have it, so that the failure has something to
        // clear. Left up, it would make a later delivery pass for a bundle.
        shop().IsDeeplinkPurchase = true;
        Services::steer("store", outcome);
        press("small_hc", {"SmallHCPack"});
        runSeconds(1);
        EXPECT_EQ(gems(), before);
        EXPECT_FALSE(shop().IsPurchase);
        EXPECT_FALSE(shop().IsDeeplinkPurchase);
        EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
        // Kept for an earlier purchase of the product that may still be on its way.
        EXPECT_EQ(hub().CurrentOfferName(), "GEMS_OFFER");
        EXPECT_TRUE(purchaser->IsPurchaserReady());
        shop().ClosePopup();
    }
    // A later delivery of that product is not taken for the bundle that failed.
    EXPECT_TRUE(hub().GetVerifiedPurchasesIds().empty());
}

TEST_F(PurchaseRoad, AnIdThatIsNoProductIsRefusedWithoutCharging) {
    purchaser->ChangeProductID(id("medium_hc"));
    purchaser->ChangeProductID(id("no_such_offer"));
    EXPECT_EQ(purchaser->ProductID(), id("medium_hc")) << "the fields stay";

    // ProductID still reads medium_hc, a real product, yet nothing may be bought: the last change
    // was refused, and going on would charge for something the player did not choose.
    shop().IsPurchase = true;
    purchaser->ContinueByuing();
    runSeconds(1);
    EXPECT_TRUE(journal("store", "buy").empty());
    EXPECT_TRUE(purchaser->IsPurchaserReady());
    EXPECT_FALSE(shop().IsPurchase);
}

// The product goes a way of its own. The purchaser cannot sell it, so the purchase is started on
// the shop manager directly, and its result is AdsRemoved instead of an entry among the verified
// purchases.
TEST_F(PurchaseRoad, TheNoAdsProductIsRememberedByTheStore) {
    // Only the console sells it: no purchaser waits for it, since it is no entry of their list.
    purchaser->ChangeProductID(id("removeallads"));
    purchaser->ContinueByuing();
    EXPECT_TRUE(purchaser->IsPurchaserReady());
    EXPECT_TRUE(journal("store", "buy").empty());
    shop().ClosePopup();

    Services::steer("store", "pay-next");
    shop().IsPurchase = true;
    // There are no goods to give, so the offer is generated without any; the offer still carries
    // the product's id, as checked below.
    shop().GeneratePotencialPurchaseOffer("removeallads", id("removeallads"), std::nullopt);
    shop().InitiatePurchaseOnShopManager(*shop().GetProduct(id("removeallads")));
    runSeconds(1);
    EXPECT_TRUE(shop().AdsRemoved);
    EXPECT_TRUE(shop().IsPurchase) << "it is handled before any other purchase, and leaves the flags as they were";
    ASSERT_NE(shop().GetPotencialPurchaseOffer(), nullptr);
    EXPECT_EQ(shop().GetPotencialPurchaseOffer()->Id, id("removeallads"));
    EXPECT_TRUE(hub().GetVerifiedPurchasesIds().empty());

    // Nothing is bought after the relaunch, so the flag must come from what was remembered.
    relaunch();
    openShop();
    EXPECT_TRUE(shop().AdsRemoved);
}

TEST_F(PurchaseRoad, TheSystemsNoConnectionDialogFreesTheBackKeyWhenItIsAnswered) {
    // The remote config given here selects the system's dialog in place of the game's own popup.
    relaunch(R"({"InternetConnectionPopup": {"ShowNativePopup": "true"}})");
    openShop();
    int backPresses = 0;
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(Callback<>::unowned([&] { ++backPresses; }));
    shop().ShowNoInternetPopup();
    EXPECT_TRUE(Utils::isNativePopupShowing());
    // The button is pressed by its localized label, so the text must be looked up in the same way
    // as the dialog's.
    Services::steer("device", "press", Localizer::text("RESTORE_POPUP_OK"));
    runFrames(3);
    EXPECT_FALSE(Utils::isNativePopupShowing());
    GameData::Instance()->executeAndroidBackButtonAction();
    // The action set before the dialog is not run either: after the answer a back press leaves the
    // count at 0.
    EXPECT_EQ(backPresses, 0);
}

TEST_F(PurchaseRoad, WithoutAPriceForTheMediumGemPackPricesAreRecordedAsNothing) {
    // The listing is read when the shop initialises, so the product is taken out first and the
    // shop is then started again.
    Services::steer("store", "unlist", id("medium_hc"));
    shop().InitializeAgain();
    ASSERT_TRUE(runUntil([] { return shop().IsInitialized(); }));
    Services::steer("store", "pay-next");
    press("small_hc", {"SmallHCPack"});
    runSeconds(1);
    // The pack bought is small_hc, yet its recorded dollar price is 0, because that price cannot
    // be worked out without medium_hc's. The purchase is recorded all the same.
    EXPECT_THAT(hub().GetVerifiedPurchasesDollarsPrices(), ElementsAre(0.0f));
    EXPECT_EQ(hub().getTotalUSDSpent(), 0);
}

TEST_F(PurchaseRoad, ARestoreCountsNoSpendingAndIsRecordedOnce) {
    const std::size_t initializations = journal("store", "initialize").size();
    Utils::repeatAutoRestore();
    runSeconds(1);
    EXPECT_EQ(journal("store", "initialize").size(), initializations) << "without a cache there is nothing to restore";

    Services::steer("store", "pay-next");
    press("ext_off_2", {"WeaponLaserGun"}, "CUSTOM_OFFER");
    runSeconds(1);
    EXPECT_THAT(profile().boughtSkillsIds, testing::Contains("LASER_GUN"));
    const float spent = hub().getTotalUSDSpent();

    for (int restore = 0; restore < 2; ++restore) {
        Utils::repeatAutoRestore();
        // The purchase itself made the first confirmation, so the first restore brings the count
        // to 2 and the second to 3.
        EXPECT_TRUE(runUntil([this, restore] { return journal("store", "confirm").size() == 2u + restore; }));
        EXPECT_EQ(hub().getTotalNumberOfPurchasedIAPS(), 1);
        EXPECT_EQ(hub().getTotalUSDSpent(), spent);
        EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_2"));
        EXPECT_EQ(hub().GrantedStoreTransactions().size(), 1u) << "a restore comes under the id of the purchase";
        // The offers that say what a restore gives again are not there yet.
        takeErrors();
    }

    // A profile that earlier restores made grow still loads, with each id once.
    const std::string id = hub().GrantedStoreTransactions().front();
    // Five entries with two distinct values. Loading must bring them down to those two, in the
    // order of their first appearance.
    hub().GrantedStoreTransactions() = {id, "LOCAL.1", id, id, "LOCAL.1"};
    hub().savePlayerData();
    relaunch();
    EXPECT_THAT(hub().GrantedStoreTransactions(), ElementsAre(id, "LOCAL.1"));
}

TEST_F(PurchaseRoad, ADeliveryOutsideTheShopIsGrantedOnceTheShopIsOpen) {
    // Makes a scene that is not loaded yet the shop's own, so the delivery arrives while the game
    // is outside the shop.
    shop().sceneAssignedToTheShop = {"Empty"};
    const int coins = hub().getCoins();
    Services::steer("store", "pay-next");
    press("spe_off_s", {"CoinsS", "ChestRare"}, "SPECIAL_OFFER");
    runSeconds(1);
    EXPECT_EQ(hub().getCoins(), coins) << "its chest would find no panel to open in here";
    EXPECT_EQ(hub().sessionData().levelReturnState, LevelEndState::STATE_CANCELLED);
    // Without a grant there is no confirmation, and the store goes on owing the goods until the
    // right scene is there.
    EXPECT_TRUE(journal("store", "confirm").empty());

    ASSERT_TRUE(Scenes::load("Empty"));
    // The menu hands its chest panel over.
    shop().ChestOpeningPanel =
        spawn("{name: Canvas, Canvas: {}, children: [{from: Prefabs/Screens/ChestOpening, active: false}]}")
            ->findChild("ChestOpening")
            ->find<ChestOpeningPanelHandler>();
    runSeconds(1);
    // The waiting delivery is taken up without another press. The coins, the open panel and the
    // single confirmation belong to the same grant.
    EXPECT_GT(hub().getCoins(), coins);
    ASSERT_TRUE(shop().ChestOpeningPanel->object().isActiveSelf());
    EXPECT_THAT(shop().ChestOpeningPanel->ChestsConfigs, ElementsAre(ShopItem::load("ChestRare")->Chest));
    EXPECT_EQ(journal("store", "confirm").size(), 1u);
}

TEST_F(PurchaseRoad, ARestoreOfAnIdThatARecordedOneHoldsIsNotRecordedAgain) {
    // The recorded id contains the restored one, as ext_off_10 begins with ext_off_1, and that is
    // enough for the restore to add no entry. The restore still runs to its end and is confirmed.
    profile().restoredPurchasesIds = {"ext_off_10"};
    Services::steer("store", "pay-next");
    press("ext_off_1", {"ArmourTier2"}, "CUSTOM_OFFER");
    runSeconds(1);
    Utils::repeatAutoRestore();
    runSeconds(1);
    EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_10"));
    EXPECT_EQ(journal("store", "confirm").size(), 2u) << "delivered and taken as a restore all the same";
    takeErrors();
}
}  // namespace
}  // namespace corvane
