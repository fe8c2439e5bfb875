#include <functional>

#include "engine/scene/scenes.h"
#include "shop/store/shop_item.h"
#include "state/session_data.h"
#include "state/utils.h"
#include "store_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class PurchaseRoad : public StoreTest {
public:
    // For the cuts.
    using EngineTest::runFrames;
    using EngineTest::runUntil;
    using StoreTest::takeSnapshot;

protected:
    int gems() const { return hub().getGems(); }
};

/// Where a purchase of the pouch of gems is cut off, and whether the player had paid by then.
struct Cut {
    const char* stage;
    bool paid;
    /// For the store, before the press.
    std::vector<const char*> commands;
    std::function<void(PurchaseRoad&)> runUntilCut;
};

TEST_F(PurchaseRoad, GrantsWhatWasPaidForExactlyOnceWherePurchasesAreCutOff) {
    const Cut cuts[] = {
        {"before the store answers", false, {}, [](PurchaseRoad& road) { road.takeSnapshot(); }},
        {"while the store's sheet is open",
         false,
         {},
         [](PurchaseRoad& road) {
             EXPECT_TRUE(road.runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
             road.takeSnapshot();
         }},
        {"after payment, before delivery",
         true,
         {"interrupt-next", "pay-next"},
         [](PurchaseRoad& road) {
             road.runFrames(3);
             road.takeSnapshot();
         }},
        {"while the goods are given",
         true,
         {"pay-next"},
         [](PurchaseRoad& road) {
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
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.stage);
        const int before = gems();
        const int purchases = hub().getTotalNumberOfPurchasedIAPS();
        for (const char* command : cut.commands) Services::steer("store", command);
        press("medium_hc", {"MediumHCPack"});
        cut.runUntilCut(*this);

        for (int launch = 0; launch < 2; ++launch) {
            if (launch > 0) takeSnapshot();
            crashAndRelaunch();
            runSeconds(2);
            EXPECT_EQ(gems(), before + (cut.paid ? 500 : 0));
            EXPECT_EQ(hub().getTotalNumberOfPurchasedIAPS(), purchases + (cut.paid ? 1 : 0));
        }
        EXPECT_EQ(hub().CurrentOfferName(), cut.paid ? "" : "GEMS_OFFER");
        shop().ResetPotencialPurchaseOffer(true);
        runFrames();
    }
}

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
    press("large_hc", {"LargeHCPack"});
    runSeconds(1);
    EXPECT_EQ(gems(), before + 2200) << "the purchaser and the manager both granted";
    EXPECT_TRUE(purchaser->IsPurchaserReady());
}

TEST_F(PurchaseRoad, AFailedOrCancelledPurchaseGrantsNothingAndLeavesNothingBehind) {
    const int before = gems();
    for (const char* outcome : {"cancel-next", "decline-next", "fail-next"}) {
        SCOPED_TRACE(outcome);
        shop().IsDeeplinkPurchase = true;
        Services::steer("store", outcome);
        press("small_hc", {"SmallHCPack"});
        runSeconds(1);
        EXPECT_EQ(gems(), before);
        EXPECT_FALSE(shop().IsPurchase);
        EXPECT_FALSE(shop().IsDeeplinkPurchase);
        EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
        EXPECT_EQ(hub().CurrentOfferName(), "");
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

    shop().IsPurchase = true;
    purchaser->ContinueByuing();
    runSeconds(1);
    EXPECT_TRUE(journal("store", "buy").empty());
    EXPECT_TRUE(purchaser->IsPurchaserReady());
    EXPECT_FALSE(shop().IsPurchase);
}

TEST_F(PurchaseRoad, TheNoAdsProductIsRememberedByTheStore) {
    // Only the console sells it.
    Services::steer("store", "pay-next");
    shop().IsPurchase = true;
    shop().GeneratePotencialPurchaseOffer("removeallads", id("removeallads"), std::nullopt);
    shop().InitiatePurchaseOnShopManager(*shop().GetProduct(id("removeallads")));
    runSeconds(1);
    EXPECT_TRUE(shop().AdsRemoved);
    EXPECT_FALSE(shop().IsPurchase);
    EXPECT_EQ(shop().GetPotencialPurchaseOffer(), nullptr);
    EXPECT_TRUE(hub().GetVerifiedPurchasesIds().empty());

    relaunch();
    openShop();
    EXPECT_TRUE(shop().AdsRemoved);
}

TEST_F(PurchaseRoad, WithoutAPriceForTheMediumGemPackPricesAreRecordedAsNothing) {
    Services::steer("store", "unlist", id("medium_hc"));
    shop().InitializeAgain();
    ASSERT_TRUE(runUntil([] { return shop().IsInitialized(); }));
    Services::steer("store", "pay-next");
    press("small_hc", {"SmallHCPack"});
    runSeconds(1);
    EXPECT_THAT(hub().GetVerifiedPurchasesDollarsPrices(), ElementsAre(0.0f));
    EXPECT_EQ(hub().getTotalUSDSpent(), 0);
}

TEST_F(PurchaseRoad, ARestoreCountsNoSpendingAndIsRecordedOnce) {
    Services::steer("store", "pay-next");
    press("ext_off_2", {"WeaponLaserGun"}, "CUSTOM_OFFER");
    runSeconds(1);
    EXPECT_THAT(profile().boughtSkillsIds, testing::Contains("LASER_GUN"));
    const float spent = hub().getTotalUSDSpent();

    for (int restore = 0; restore < 2; ++restore) {
        Utils::repeatAutoRestore();
        EXPECT_TRUE(runUntil([this, restore] { return journal("store", "confirm").size() == 2u + restore; }));
        EXPECT_EQ(hub().getTotalNumberOfPurchasedIAPS(), 1);
        EXPECT_EQ(hub().getTotalUSDSpent(), spent);
        EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_2"));
        // The offers that say what a restore gives again are not there yet.
        takeErrors();
    }
}

TEST_F(PurchaseRoad, ADeliveryOutsideTheShopIsGrantedOnceTheShopIsOpen) {
    shop().sceneAssignedToTheShop = {"Empty"};
    const int before = gems();
    Services::steer("store", "pay-next");
    press("medium_hc", {"MediumHCPack"});
    runSeconds(1);
    EXPECT_EQ(gems(), before) << "its chests and buildings would find no place here";
    EXPECT_EQ(hub().sessionData().levelReturnState, LevelEndState::STATE_CANCELLED);
    EXPECT_TRUE(journal("store", "confirm").empty());

    ASSERT_TRUE(Scenes::load("Empty"));
    runSeconds(1);
    EXPECT_EQ(gems(), before + 500);
    EXPECT_EQ(journal("store", "confirm").size(), 1u);
}

TEST_F(PurchaseRoad, ARestoreComparesWholeIds) {
    profile().restoredPurchasesIds = {"ext_off_10"};
    Services::steer("store", "pay-next");
    press("ext_off_1", {"ArmourTier2"}, "CUSTOM_OFFER");
    runSeconds(1);
    Utils::repeatAutoRestore();
    runSeconds(1);
    EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_10", "ext_off_1"));
    takeErrors();
}

}  // namespace
}  // namespace corvane
