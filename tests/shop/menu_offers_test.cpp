/*
 * These tests pin two decisions of the menu: whether an offer may open as a popup, and whether the
 * events offer is due. Both depend on state that a test sets first, namely the seen popups and
 * restored purchases in the hub, the remote configuration and a counter.
 */
#include "offers_test.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

class MenuOffers : public OffersTest {};

TEST_F(MenuOffers, OnlyChosenOffersPopUpEachOnceAndTheWelcomeOnesAfterTheirMission) {
    const ShopOffer& welcome = *offers().PredefinedOfferAt(0);
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(welcome)) << "its mission is the fourth";
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(std::nullopt));
    EXPECT_TRUE(MenuStateManager::canOfferBeShownAsPopup(*offers().PredefinedOfferAt(6)));
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(*offers().PredefinedOfferAt(7)));

    // A drawn offer of a product that a popup entry sells is still no such entry.
    ShopOffer drawn = *offers().PredefinedOfferAt(6);
    // The copy keeps the goods and the product of the entry accepted above, so the changed name
    // alone must bring the refusal.
    drawn.Name = "SPECIAL_OFFER";
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(drawn));

    // Offers are looked up again after the relaunch, not read through the reference taken from the
    // earlier list.
    relaunchWithRemote(R"({"WelcomeOffer": {"ShownAfterMission": "0"}})");
    EXPECT_TRUE(MenuStateManager::canOfferBeShownAsPopup(*offers().PredefinedOfferAt(0)));
    hub().AddSeenOfferPopup("wel_off_1");
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(*offers().PredefinedOfferAt(0)));
    hub().AddRestoredPurchase("ext_off_4");
    EXPECT_FALSE(MenuStateManager::canOfferBeShownAsPopup(*offers().PredefinedOfferAt(6)));
}

TEST_F(MenuOffers, TheEventsOfferComesEveryFewMenuEntriesAndKeepsTheRest) {
    int counter = 7;
    const auto set = [&counter](int value) { counter = value; };
    // Each showing costs 3 of the counter: 7 becomes 4, then 1. As 1 is less than 3, the third
    // call refuses and takes nothing.
    EXPECT_TRUE(MenuStateManager::checkOfferAvailability(counter, "EventsOfferFrequency1", set));
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(MenuStateManager::checkOfferAvailability(counter, "EventsOfferFrequency1", set));
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(MenuStateManager::checkOfferAvailability(counter, "EventsOfferFrequency1", set));
    EXPECT_EQ(counter, 1);

    // Past the welcome offers, the menu shows the events offer when it is due.
    passFixedOffers();
    completeEverySkill();
    // A counter of exactly 3 pays for one showing and ends at 0, so the second request finds no
    // offer.
    hub().SetLiveEventsOfferCounter(3);
    const std::optional<ShopOffer> offer = MenuStateManager::getShopOfferToDisplay();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TransactionIdSuffix(), offers().PredefinedOfferAt(18)->TransactionIdSuffix());
    EXPECT_EQ(hub().GetLiveEventsOfferCounter(), 0);
    EXPECT_FALSE(MenuStateManager::getShopOfferToDisplay());
}

}  // namespace
}  // namespace corvane
