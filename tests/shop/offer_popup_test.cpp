/*
 * Drives the offer popup through showing, buying, failing and closing. A test puts an offer on
 * display, steers the store's next answer, taps the buy button and then compares the coins, gems
 * and seen offers in the hub. The answer has to be steered before the step that uses it, and since
 * purchases take several frames, the tests wait for a condition instead of reading at once. The
 * back actions are followed too: the popup adds an entry above the menu's and must take off that
 * one and no other.
 */
#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "offers_test.h"
#include "rewards/trophies/trophy_notifications_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/fade_manager.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class OfferPopup : public OffersTest {
protected:
    OfferPopup() {
        popup = spawn("{name: Canvas, Canvas: {}, children: [{name: OfferPopup, from: Prefabs/Shop/OfferPopup}]}")
                    ->findChild("OfferPopup")
                    ->find<ShopOfferPopupHandler>();
        EXPECT_TRUE(runUntil(&InternetConnectionManager::isOnline));
        // What lay below the popup: its back action.
        keys().SetAndroidBackButton(Callback<>::unowned([this] { ++menuBackPresses; }));
    }

    static AndroidBackButtonManager& keys() { return *AndroidBackButtonManager::Instance(); }

    void show(const ShopOffer& offer) {
        // The offer is set before the object is switched on, so that the popup has it from its
        // first frame.
        popup->SetDisplayedOffer(offer);
        popup->MainObject->setActive(true);
        runFrames(2);
    }

    std::string text(std::string_view path) const { return popup->object().findChild(path)->find<Text>()->text(); }

    void tapBuy() {
        popup->object().findChild("Window/Buttons/Buy")->find<Button>()->click();
        runFrames();
    }

    /// Runs the back action, as the back key does.
    static void pressBack() { GameData::Instance()->executeAndroidBackButtonAction(); }

    Ref<ShopOfferPopupHandler> popup;
    int menuBackPresses = 0;
};

TEST_F(OfferPopup, ShowingAnOfferFillsThePopupAndRecordsItOnce) {
    const ShopOffer& welcome = *offers().PredefinedOfferAt(0);
    show(welcome);
    show(welcome);
    EXPECT_THAT(hub().GetSeenOfferPopups(), ElementsAre("wel_off_1"));
    EXPECT_EQ(popup->ActivePurchaser->ProductID(), id("wel_off_1"));
    EXPECT_EQ(text("Window/Header/Title"), Localizer::text("WELCOME_OFFER"));
    EXPECT_EQ(text("Window/Content/Lines/First"), "3000");
    EXPECT_EQ(text("Window/Content/Lines/Third"), Localizer::text("RARE_CHEST"));
    // The lines are filled at once, but the price comes from the store, so the label has to be
    // waited for.
    EXPECT_TRUE(runUntil([&] { return text("Window/Buttons/Buy/Label") == "BUY FOR $1.99"; }));

    popup->SetHeaderText("As it stands");
    EXPECT_EQ(text("Window/Header/Title"), "As it stands");
}

TEST_F(OfferPopup, APurchaseGrantsTheOfferOnceAndGivesTheBackKeyBack) {
    show(*offers().PredefinedOfferAt(0));
    // A special offer is left pending, to see that buying a different offer clears it as well.
    hub().SpecialOfferIdSuffix() = "spe_off_m";
    const int coins = hub().getCoins(), gems = hub().getGems();
    Services::steer("store", "pay-next");
    tapBuy();
    EXPECT_TRUE(runUntil([&] { return !popup->MainObject->isActiveSelf(); }));
    // A few frames more after the popup has closed would let a second grant show up in the sums
    // below.
    runFrames(3);
    EXPECT_EQ(hub().getCoins(), coins + 3000);
    EXPECT_EQ(hub().getGems(), gems + 80);
    EXPECT_EQ(hub().SpecialOfferTimestamp(), Utils::getSystemTimestamp());
    EXPECT_THAT(hub().GetSeenSpecialOfferIds(), testing::Contains("wel_off_1"));
    EXPECT_EQ(hub().SpecialOfferIdSuffix(), "") << "the special offer is forgotten";

    // The popup's own back entry went with it: the next press is the menu's.
    keys().SetAndroidBackButton(Callback<>::unowned([] {}));
    keys().SetAndroidBackButton(nullptr);
    pressBack();
    EXPECT_EQ(menuBackPresses, 1);
}

TEST_F(OfferPopup, ItGrantsTheOfferBoughtAsTheDeliveredProductAndTakesOnlyItsOwnBackEntry) {
    show(*offers().PredefinedOfferAt(0));
    const int coins = hub().getCoins(), gems = hub().getGems();
    // With this answer the purchase waits on a sheet, which leaves time to change things while it
    // is in flight.
    Services::steer("store", "ask");
    tapBuy();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    // Meanwhile another offer takes the place of the one in flight, and a screen pushes its back action.
    ShopOffer other;
    other.ShopItems = {ShopItem::load("CoinsL")};
    // The rival offer holds 8000 coins under another product. The delivery is for the welcome
    // product, so 3000 coins and 80 gems must arrive, whatever offer was registered last.
    shop().GeneratePotencialPurchaseOffer("spe_off_m", id("spe_off_m"), other);
    int laterPresses = 0;
    // This entry lies above the popup's, so the popup has to take its own from the middle. Taking
    // the top one instead would lose this action, and laterPresses would stay 0.
    keys().SetAndroidBackButton(Callback<>::unowned([&laterPresses] { ++laterPresses; }));

    payOnTheSheet();
    EXPECT_TRUE(runUntil([&] { return !popup->MainObject->isActiveSelf(); }));
    EXPECT_EQ(hub().getCoins(), coins + 3000);
    EXPECT_EQ(hub().getGems(), gems + 80);
    EXPECT_THAT(hub().GetSeenSpecialOfferIds(), testing::Contains("wel_off_1"));

    keys().SetAndroidBackButton(Callback<>::unowned([] {}));
    keys().SetAndroidBackButton(nullptr);
    pressBack();
    EXPECT_EQ(laterPresses, 1);
    EXPECT_EQ(menuBackPresses, 0);
}

TEST_F(OfferPopup, ATrophysToastLeavesTheTitleInView) {
    const Ref<TrophyNotificationsManager> toasts =
        spawn("{from: Prefabs/Managers/TrophyToasts}")->find<TrophyNotificationsManager>();
    show(*offers().PredefinedOfferAt(0));
    hub().GetTrophiesNotificationsQueue() = {"TROPHY_EXCHANGE"};
    toasts->showNotificationsIfNecessary();
    runSeconds(1);
    ASSERT_TRUE(toasts->isShowing());
    // Gives the lowest and highest corner in world units. Both start at the opposite extreme, so
    // the first corner replaces them. lowest() is needed for the maximum, as min() of a float is
    // the smallest positive value.
    const auto heights = [](const SceneObject& object) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const Vec3& corner : object.find<UiRect>()->worldCorners()) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        return std::pair{low, high};
    };
    // Heights grow upwards, so the toast's lower edge must be at or above the header's upper edge.
    EXPECT_GE(heights(*toasts->object().findChild("Toast")).first,
              heights(*popup->object().findChild("Window/Header")).second);
}

TEST_F(OfferPopup, TheHordeAndBossFightOffersAreReadyToPopUp) {
    // The menu offers them while those events run; the rest is theirs to give.
    struct Row {
        int position;
        const char* title;
    };
    for (const Row& row : {Row{20, "HORDE_OFFER"}, Row{21, "BOSS_OFFER"}}) {
        SCOPED_TRACE(row.title);
        const ShopOffer* offer = offers().PredefinedOfferAt(row.position);
        ASSERT_TRUE(offer);
        show(*offer);
        EXPECT_EQ(text("Window/Header/Title"), Localizer::text(row.title));
        EXPECT_EQ(text("Window/Content/Lines/Third"), Localizer::text("REVIVES_FREE") + ": 1");
        const StoreProduct* product = shop().GetProduct(popup->ActivePurchaser->ProductID());
        ASSERT_TRUE(product);
        EXPECT_TRUE(product->availableToPurchase);
        // Closed between the rows, so that the second offer also opens from a closed popup.
        popup->ClosePopup();
        runFrames();
    }
}

TEST_F(OfferPopup, AnAchievementOfferWithoutANameIsBoughtAsACustomOffer) {
    std::optional<ShopOffer> offer = offers().GenerateAchievementOffer("AchievementOfferChapter3");
    ASSERT_TRUE(offer);
    // Without a name there is no title to sell it under, and the purchase fills in CUSTOM_OFFER.
    offer->Name.clear();
    show(*offer);
    Services::steer("store", "pay-next");
    tapBuy();
    EXPECT_TRUE(runUntil([&] { return !popup->MainObject->isActiveSelf(); }));
    EXPECT_EQ(popup->DisplayedOffer()->Name, "CUSTOM_OFFER");
    // The offer is recorded twice, under its achievement's name and under the suffix of the store
    // product it was sold as.
    EXPECT_THAT(hub().GetSeenSpecialOfferIds(), testing::IsSupersetOf({"AchievementOfferChapter3", "spe_off_m"}));
}

TEST_F(OfferPopup, TheBackKeyLeavesItOpenWhileAPurchaseRuns) {
    show(*offers().PredefinedOfferAt(6));
    Services::steer("store", "ask");
    tapBuy();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Purchase")); }));
    popup->ClosePopup();
    EXPECT_TRUE(popup->MainObject->isActiveSelf());
    // The first close already gave up the popup's back entry, though the window stayed. The second
    // must find nothing more to take. Null then removes the menu's entry and none is left; had the
    // popup's remained, the menu's would still be set.
    popup->ClosePopup();
    keys().SetAndroidBackButton(nullptr);
    EXPECT_FALSE(GameData::Instance()->getAndroidBackButton()) << "only its own entry was taken, once";

    // Once the purchase is off, it closes.
    Services::steer("store", "cancel-next");
    const Ref<SceneObject> sheet = SceneObject::findByName("Purchase");
    sheet->findChild("**/Cancel")->find<Button>()->click();
    EXPECT_TRUE(runUntil([&] { return popup->ActivePurchaser->IsPurchaserReady(); }));
    // The failure popup of the shop is closed first, then the offer popup, which may go now that
    // its purchaser is ready again.
    shop().ClosePopup();
    popup->ClosePopup();
    EXPECT_FALSE(popup->MainObject->isActiveSelf());
}

TEST_F(OfferPopup, AFailedPurchaseLiftsTheFadeAndLeavesTheBackKeyToTheFailurePopup) {
    show(*offers().PredefinedOfferAt(0));
    Services::steer("store", "cancel-next");
    tapBuy();
    EXPECT_TRUE(runUntil([&] { return popup->ActivePurchaser->IsPurchaserReady(); }));
    EXPECT_FALSE(FadeManager::Instance()->Fade->isActiveSelf());
    ASSERT_TRUE(SceneObject::findByName("PurchaseFailedPopup"));
    // The press has to reach the failure popup, which lies on top, and must not fall through to
    // the menu.
    pressBack();
    runFrames();
    EXPECT_FALSE(SceneObject::findByName("PurchaseFailedPopup"));
    EXPECT_EQ(menuBackPresses, 0);
}

TEST_F(OfferPopup, AnOfferThatTheStoreDoesNotSellIsRefusedAndTheLabelStaysBuy) {
    ShopOffer offer = *offers().PredefinedOfferAt(0);
    // Only the product is changed. The goods of the welcome offer stay, so a wrong grant would
    // show as 3000 more coins.
    offer.SetTransactionIdSuffix("no_such_product");
    show(offer);
    runSeconds(4);
    EXPECT_EQ(text("Window/Buttons/Buy/Label"), Localizer::text("BUY_BUTTON"));
    const int coins = hub().getCoins();
    tapBuy();
    runFrames(5);
    EXPECT_EQ(hub().getCoins(), coins);
    // The refusal must leave the purchaser ready, since the popup does not close while a purchase
    // is running.
    EXPECT_TRUE(popup->ActivePurchaser->IsPurchaserReady());
    shop().ClosePopup();
    popup->ClosePopup();
    EXPECT_FALSE(popup->MainObject->isActiveSelf());
}

}  // namespace
}  // namespace corvane
