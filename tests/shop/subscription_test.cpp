#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/screen/subscription_claim.h"
#include "shop/screen/subscription_data.h"
#include "shop/screen/subscription_popup_handler.h"
#include "shop/screen/subscription_tile_handler.h"
#include "state/utils.h"
#include "store_test.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {
namespace {

constexpr std::int64_t kClaimPeriod = 84600;

/// A returning player in the shop.
class Subscription : public StoreTest {
protected:
    void subscribe() {
        Services::steer("store", "pay-next");
        press("subscription.vip", {}, "SUBSCRIPTION");
        runFrames(3);
        ASSERT_TRUE(isSubscriptionActive());
    }

    static std::int64_t now() { return Utils::getSystemTimestamp(); }
    int revives() const { return hub().getUsableRevives(); }
    /// What a claim gives, as a sum of the profile's currencies and revives.
    int wealth() const { return hub().getCoins() + hub().getGems() + revives(); }
};

TEST_F(Subscription, AClaimIsGivenOncePerPeriod) {
    const int before = wealth();
    // The claim itself asks the store nothing: the menu's popup and the tile offer it to subscribers.
    EXPECT_TRUE(claimSubscriptionGoods()) << "not subscribed";
    const int afterFirst = wealth();
    EXPECT_GT(afterFirst, before);
    ASSERT_TRUE(hub().GetClaimSubscriptionData());
    EXPECT_EQ(hub().GetClaimSubscriptionData()->claimTimestamp, now() + kClaimPeriod) << "23.5 hours on";

    EXPECT_FALSE(claimSubscriptionGoods()) << "a second tap";
    EXPECT_EQ(wealth(), afterFirst);

    subscribe();
    WallClock::jump(kClaimPeriod - 1);
    EXPECT_FALSE(claimSubscriptionGoods());
    WallClock::jump(1);
    EXPECT_TRUE(claimSubscriptionGoods());
    EXPECT_GT(wealth(), afterFirst);
}

TEST_F(Subscription, TheClaimPeriodIsRemoteAsGiven) {
    for (const int period : {-600, 600}) {
        relaunch(R"({"Subscription": {"TimeBetweenClaimReward": ")" + std::to_string(period) + R"("}})");
        openShop();
        subscribe();
        ASSERT_TRUE(claimSubscriptionGoods());
        EXPECT_EQ(hub().GetClaimSubscriptionData()->GetRemainingTimeToClaim(), period);
        EXPECT_EQ(isSubscriptionClaimDue(), period <= 0);
    }
}

/// The subscription's tile in the shop's row.
class SubscriptionTile : public Subscription {
protected:
    void openRow(bool debugSubscribe = false) {
        row = spawn(debugSubscribe ? "{from: Prefabs/Shop/OfferTileRow, override: {Row/Viewport/Content/Subscription: "
                                     "{SubscriptionTileHandler: {debugSubscribe: true}}}}"
                                   : "from: Prefabs/Shop/OfferTileRow");
        runFrames(2);
    }
    bool shown(std::string_view path) const {
        return row->findChild("**/Subscription/" + std::string(path))->isActiveSelf();
    }
    Ref<SubscriptionTileHandler> tile() const {
        return row->findChild("**/Subscription")->find<SubscriptionTileHandler>();
    }
    std::string buyLabel() const { return row->findChild("**/Subscription/Buy/Label")->find<Text>()->text(); }
    DisableableButton& button(std::string_view name) const {
        return *row->findChild("**/Subscription/" + std::string(name))->find<DisableableButton>();
    }
    void clickClaim() { row->findChild("**/Subscription/Claim")->find<Button>()->click(); }
    void buyWithTheTile() {
        ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
        Services::steer("store", "pay-next");
        row->findChild("**/Subscription/Buy")->find<Button>()->click();
        runFrames(4);
    }

    Ref<SceneObject> row;
};

TEST_F(SubscriptionTile, SellsTheTrialFirstAndThenThePlainPrice) {
    openRow();
    EXPECT_EQ(buyLabel(), "3 DAYS FREE, THEN $6.99 A MONTH");
    EXPECT_FALSE(button("Buy").IsAlphaZero());
    EXPECT_TRUE(button("Claim").IsAlphaZero());

    buyWithTheTile();
    EXPECT_TRUE(hub().wasVerifiedTrialSubscription());
    EXPECT_TRUE(button("Buy").IsAlphaZero()) << "the claim button takes its place";
    EXPECT_FALSE(button("Claim").IsAlphaZero());

    relaunch();
    openShop();
    openRow();
    EXPECT_EQ(buyLabel(), "BUY FOR $6.99");
}

TEST_F(SubscriptionTile, ClaimsOncePerPeriodEvenWhenTappedTwice) {
    openRow();
    buyWithTheTile();
    runSeconds(1.5f);
    ASSERT_TRUE(tile()->CanBeClaimed());
    const int before = wealth();
    clickClaim();
    runFrames(3);
    const int claimed = wealth();
    EXPECT_GT(claimed, before);
    EXPECT_TRUE(tile()->CanBeClaimed()) << "until the next refresh";
    clickClaim();
    runFrames(3);
    EXPECT_EQ(wealth(), claimed);
    runSeconds(1);
    EXPECT_FALSE(tile()->CanBeClaimed());
    EXPECT_TRUE(shown("Claim/Timer"));

    WallClock::jump(kClaimPeriod);
    runSeconds(1.5f);
    EXPECT_TRUE(tile()->CanBeClaimed());
    clickClaim();
    runFrames(3);
    EXPECT_GT(wealth(), claimed);
}

TEST_F(SubscriptionTile, ATrialCancelledWithinTheTrialIsNoPurchase) {
    openRow();
    buyWithTheTile();
    ASSERT_TRUE(hub().IsPayingUser());
    Services::steer("store", "cancel-subscription");
    tile()->object().setActive(false);
    tile()->object().setActive(true);
    EXPECT_FALSE(hub().IsPayingUser());
    EXPECT_EQ(hub().GetVerifiedPurchasesDollarsPrices().size(), 1u) << "only its id goes";
    EXPECT_EQ(shop().GetAverageDollarPurchaseCost(), 0);
}

TEST_F(SubscriptionTile, ATrialCancelledBeforeARelaunchIsNoPurchaseFromTheTilesFirstShowing) {
    openRow();
    buyWithTheTile();
    Services::steer("store", "cancel-subscription");
    relaunch();
    openShop();
    ASSERT_TRUE(hub().IsPayingUser());
    openRow();
    EXPECT_FALSE(hub().IsPayingUser());
}

TEST_F(SubscriptionTile, TheTestingLookClaimsWithoutASubscriptionButCountsNothingDown) {
    openRow(true);
    runSeconds(1.5f);
    EXPECT_TRUE(button("Buy").IsAlphaZero());
    EXPECT_FALSE(button("Claim").IsAlphaZero());
    const int before = wealth();
    clickClaim();
    runFrames(3);
    EXPECT_GT(wealth(), before);
    runSeconds(1.5f);
    EXPECT_FALSE(shown("Claim/Timer")) << "only for a real subscription";
    EXPECT_FALSE(shown("Claim/AvailableIn"));
    EXPECT_TRUE(shown("Claim/Label"));
}

TEST_F(SubscriptionTile, SwitchedOffRemotelyItLeavesTheRow) {
    relaunch(R"({"Subscription": {"isEnabled": "false"}})");
    openShop();
    openRow();
    EXPECT_FALSE(tile()->object().isActiveSelf());
    // With no achievement offer either, that tile has left too.
    EXPECT_EQ(row->findChild("**/Content/Next")->localPosition().x, 2386 - (560 + 50) - (560 + 10));
}

TEST_F(SubscriptionTile, TheMenusPopupClaimsAndCloses) {
    subscribe();
    const Ref<SceneObject> popup = spawn("{from: Prefabs/Shop/SubscriptionClaimPopup, active: true}");
    runFrames(2);
    const int before = wealth();
    popup->findChild("Window/Buttons/Claim")->find<Button>()->click();
    runFrames(2);
    EXPECT_GT(wealth(), before);
    EXPECT_FALSE(popup->isActiveSelf());

    popup->setActive(true);
    popup->findChild("Window/Buttons/Claim")->find<Button>()->click();
    runFrames(2);
    EXPECT_FALSE(popup->isActiveSelf()) << "a refused claim closes it too";
}

}  // namespace
}  // namespace corvane
