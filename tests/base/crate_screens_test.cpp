/*
 * Plays through the crate crafting screens of a base: the popup with its crate slots, the panel
 * that finishes a running crate for gems, the chest details and the chest opening. A slot's
 * StartCrafting has three outcomes here: the crate starts, the complete-now panel opens because
 * another crate is running, or the not-enough popup opens for want of crystals. The screens share
 * the player's balances, the crafting and claim slots, the count of shown panels and the back-key
 * actions, so the tests check what one screen leaves to the next. WallClock::jump moves the
 * crafting clock, and running frames or seconds lets the screens notice it.
 */
#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/crafting/base_building_crate_slot_handler.h"
#include "base/crafting/crate_crafting_button_handler.h"
#include "base/crafting/crate_crafting_chest_details_panel_handler.h"
#include "base/crafting/crate_crafting_complete_now_panel.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

constexpr int kSlotOfCrateBuilder = 6;

/// The base's own scene with a crate builder at level 6, which halves crafting times, and the crystals and gems to
/// use it. The offers are those of the game: a supply crate for 150 crystals and 30 minutes, a cargo crate for 400 and
/// 2 hours, a vault crate for 900 and 8 hours.
class CrateScreens : public BaseTest {
protected:
    // The building and the balances are in place before enterBase(), so the scene starts out with
    // them. The sums in the tests count from these 1000 crystals and 500 gems.
    void SetUp() override {
        standing({{kSlotOfCrateBuilder, BUILDING_STANDARD_G}}, 6);
        hub().addCrystals(1000, "Test");
        hub().addGems(500, "Test");
        enterBase();
    }

    static BaseBuildingCrateCraftingPopupHandler& popup() { return *base().BaseBuildingCrateCraftingPopup; }
    static BaseBuildingCrateSlotHandler& crate(int i) { return *popup().CrateSlots.at(i); }
    // Searches from the popup's parent, because the other panels hang beside the popup and not
    // inside it. The name may be a path, as in CompleteNow/Window/Content/Name, and must lead to
    // an object that carries a T, since both results are dereferenced at once.
    template <class T>
    static T& screen(std::string_view name) {
        return *popup().object().parent()->findChild(name)->find<T>();
    }
    static CrateCraftingCompleteNowPanel& completeNow() { return screen<CrateCraftingCompleteNowPanel>("CompleteNow"); }
    static ChestOpeningPanelHandler& opening() { return screen<ChestOpeningPanelHandler>("Opening"); }
    static CrateCraftingChestDetailsPanelHandler& details() {
        return screen<CrateCraftingChestDetailsPanelHandler>("Details");
    }
    // Both forms read the object's own switch, so a part can count as shown while the panel around
    // it is hidden.
    static bool shown(const Component& screen) { return screen.object().isActiveSelf(); }
    static bool shown(const SceneObject& part) { return part.isActiveSelf(); }
    static SceneObject& part(const BaseBuildingCrateSlotHandler& slot, std::string_view path) {
        return *slot.object().findChild(path);
    }
    // True when some screen had an action for the key, false when none is left. The tests use the
    // false to prove that a closed screen withdrew its action.
    static bool backKey() { return hub().executeAndroidBackButtonAction(); }

    /// Crafts the first crate from the popup, which stays open.
    void craftSupplyCrate() {
        base().OpenBaseBuildingCrateCraftingPopupFromButton();
        crate(0).StartCrafting();
        runFrames();
    }

    /// Lets the remaining crafting time pass, and the slot notice it.
    void finishCrafting() {
        // The jump is a distance in seconds, not a point in time, so the present time is
        // subtracted from the end time. The seconds run afterwards are what lets the slot update
        // itself.
        WallClock::jump(base().GetCrateCraftingEndTime() - Utils::getSystemTimestamp());
        runSeconds(0.3f);
    }
};

TEST_F(CrateScreens, ACrateIsCraftedForItsCrystalsWaitedForAndOpened) {
    base().OpenBaseBuildingCrateCraftingPopupFromButton();
    ASSERT_TRUE(shown(popup()));
    EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 1) << "the camera keeps still";
    EXPECT_EQ(crate(0).GetChestConfig()->name(), "SupplyCrate");
    // Half of 30 minutes is 15 x 60 = 900 seconds. By the same rule the vault crate's 8 hours show
    // as 04:00:00 below.
    EXPECT_EQ(crate(0).BuildTimeAmountInSeconds, 900);
    EXPECT_EQ(part(crate(2), "Title").find<Text>()->text(), "Vault Crate");
    EXPECT_EQ(part(crate(2), "Facts/Time/Amount").find<Text>()->text(), "04:00:00");

    crate(0).StartCrafting();
    // The price is taken when crafting starts, not at the claim: 1000 - 150 = 850.
    EXPECT_EQ(hub().getCrystals(), 850);
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 0);
    EXPECT_EQ(hub().GetBaseBuilderData().CrateCraftingEndTime, Utils::getSystemTimestamp() + 900);
    EXPECT_TRUE(shown(part(crate(0), "Crafting")));
    EXPECT_EQ(part(crate(0), "Crafting/TimeLeft").find<Text>()->text(), "00:15:00");
    // 900 seconds cost 6 gems here and 600 seconds cost 4 in a later test, which is one gem for
    // 150 seconds in both.
    EXPECT_EQ(part(crate(0), "Crafting/FinishNow/Price/Amount").find<Text>()->text(), "6");

    finishCrafting();
    EXPECT_TRUE(crate(0).ReadyToClaim);
    EXPECT_FALSE(shown(part(crate(0), "Crafting")));
    EXPECT_TRUE(crate(0).IsClaimButtonShown());
    // A ready crate still occupies the builder: its slot is now the claim slot, and the next
    // slot's craft button stays off until the claim.
    EXPECT_EQ(base().GetCrateClaimSlotIndex(), 0);
    EXPECT_FALSE(crate(1).object().findChild("Craft")->find<Button>()->isInteractable())
        << "another crate waits until this one is claimed";

    part(crate(0), "Claim").find<Button>()->onClick();
    EXPECT_TRUE(shown(opening()));
    EXPECT_EQ(opening().ChestsConfigs.at(0)->name(), "SupplyCrate");
    EXPECT_TRUE(opening().SkipDoubleChestButtonOnce) << "only the vault crate offers another for a video";
    // -1 means no slot, for the crafting index as well as for the claim index in the builder's
    // data. Both must be clear after the claim, and the next slot can craft again.
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), -1);
    EXPECT_EQ(hub().GetBaseBuilderData().CrateClaimSlotIndex, -1);
    EXPECT_TRUE(crate(1).object().findChild("Craft")->find<Button>()->isInteractable());
}

// The crate comes due while the popup is closed, so the opening itself has to bring the slot up to
// date.
TEST_F(CrateScreens, AReadyCrateIsFoundReadyWhenThePopupOpensAgain) {
    craftSupplyCrate();
    base().CloseBaseBuildingCrateCraftingPopup();
    finishCrafting();
    base().OpenBaseBuildingCrateCraftingPopup();
    EXPECT_TRUE(crate(0).IsClaimButtonShown());
    EXPECT_FALSE(shown(part(crate(1), "Claim")));
}

TEST_F(CrateScreens, FinishingNowCostsTheTimeLeftAndOpensTheCrate) {
    craftSupplyCrate();
    WallClock::jump(300);
    // 300 of the 900 seconds have passed, so 600 are left and the price has dropped from 6 gems to
    // 4.
    crate(0).CraftNowClicked();
    EXPECT_EQ(hub().getGems(), 500 - 4) << "ten minutes left";
    EXPECT_TRUE(shown(opening()));
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), -1);

    // Read while the opening panel is already up, so the rise checked below has to come from the
    // continue button.
    const int coins = hub().getCoins();
    opening().OnContinueClicked();
    ASSERT_GT(hub().getCoins(), coins) << "a supply crate holds coins";
    EXPECT_EQ(base().CoinAmountText->text(), toText(hub().getCoins())) << "the bar shows them";
}

TEST_F(CrateScreens, TooFewGemsToFinishNowOpenTheGemPacksAndChargeNothing) {
    craftSupplyCrate();
    // Leaves a single gem, against the 6 that the full 15 minutes cost.
    hub().spendGems(hub().getGems() - 1);
    crate(0).CraftNowClicked();
    EXPECT_TRUE(base().GemsShopPanel->isActiveSelf());
    EXPECT_EQ(hub().getGems(), 1);
    EXPECT_GE(base().GetCrateCraftingSlotIndex(), 0) << "the crate goes on crafting";
}

TEST_F(CrateScreens, EachScreenTakesBackTheBackActionsItGave) {
    // Both ways of closing must leave the same state behind. A leftover action or panel count from
    // the first round would also spoil the second.
    for (const bool byKey : {true, false}) {
        base().OpenBaseBuildingCrateCraftingPopupFromButton();
        if (byKey) {
            ASSERT_TRUE(backKey());
        } else {
            popup().Close();
        }
        EXPECT_FALSE(shown(popup())) << byKey;
        EXPECT_FALSE(backKey()) << "nothing is left to the back key " << byKey;
        EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 0) << byKey;
    }

    // The complete-now panel takes its own action, by the back key or by paying, and leaves the popup's.
    craftSupplyCrate();
    // The supply crate is still running, so this brings up the complete-now panel over the popup
    // instead of starting the cargo crate. The back key must then reach the panel before the
    // popup.
    crate(1).StartCrafting();
    ASSERT_TRUE(shown(completeNow()));
    ASSERT_TRUE(backKey());
    EXPECT_FALSE(shown(completeNow()));
    EXPECT_TRUE(shown(popup()));

    crate(1).StartCrafting();
    // Paying closes this panel and opens the finished crate's chest, so the opening panel is the
    // next one to be dismissed.
    completeNow().CompleteForHcButtonPressed();
    EXPECT_FALSE(shown(completeNow()));
    // The opening panel lets the back key go as it closes; the popup's close button still takes its actions.
    opening().OnContinueClicked();
    EXPECT_FALSE(backKey());
    EXPECT_TRUE(shown(popup()));
    popup().Close();
    EXPECT_FALSE(shown(popup()));
    EXPECT_FALSE(backKey());
    EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 0);
}

TEST_F(CrateScreens, ThePopupAskedForTwiceOpensOnceAndOneBackKeyClosesIt) {
    // The menu's request, 2 s into the visit, and the crafting button can both ask.
    base().OpenBaseBuildingCrateCraftingPopup();
    base().OpenBaseBuildingCrateCraftingPopupFromButton();
    // A second opening that counted would make this 2 and add another back action. One back key
    // would then leave the count at 1 and the camera held.
    EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 1);
    ASSERT_TRUE(backKey());
    EXPECT_FALSE(shown(popup()));
    EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 0) << "the camera is free again";
    EXPECT_FALSE(backKey());
}

TEST_F(CrateScreens, AnotherCrateFinishesTheRunningOneForGemsAndStarts) {
    craftSupplyCrate();
    crate(1).StartCrafting();
    ASSERT_TRUE(shown(completeNow()));
    // The panel speaks of two crates: the index is that of the slot waiting to start, while the
    // price and the name belong to the one still running.
    EXPECT_EQ(completeNow().CrateToCraftNextIndex, 1);
    EXPECT_EQ(completeNow().Amount, 6);
    EXPECT_EQ(screen<Text>("CompleteNow/Window/Content/Name").text(), "SUPPLY CRATE");

    completeNow().CompleteForHcButtonPressed();
    EXPECT_EQ(hub().getGems(), 494);
    EXPECT_EQ(opening().ChestsConfigs.at(0)->name(), "SupplyCrate");
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 1);
    // One press settles both crates. The first takes 500 - 6 = 494 gems, and the second starts at
    // once for its 400 crystals on top of the 150 already spent, which leaves 450.
    EXPECT_EQ(hub().getCrystals(), 1000 - 150 - 400);
}

TEST_F(CrateScreens, TooFewCrystalsOfferTheWholePriceForGems) {
    hub().resetCrystals();
    hub().addCrystals(100, "Test");
    base().OpenBaseBuildingCrateCraftingPopupFromButton();
    crate(0).StartCrafting();
    // The same handler serves both openings below, first refused with the back key and then
    // accepted.
    BaseBuildingPopupHandler& notEnough = *base().BaseBuildingPopup;
    ASSERT_TRUE(notEnough.IsOpened());
    EXPECT_EQ(notEnough.object().name(), "BaseBuildingNotEnoughResourcesPopup");
    ASSERT_TRUE(backKey());
    EXPECT_FALSE(notEnough.IsOpened());
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), -1);

    crate(0).StartCrafting();
    // Accepting buys the crystals and also starts the crate, with no further StartCrafting. The
    // gems cover the full 150 crystals and not just the missing 50: 150 / 31 is about 4.84,
    // rounded up to 5, where 50 / 31 would give 2. The balance goes from 100 to 250 and back to
    // 100.
    notEnough.OnOkClick();
    EXPECT_FALSE(notEnough.IsOpened());
    EXPECT_EQ(hub().getGems(), 500 - 5) << "150 crystals at 31 a gem";
    EXPECT_EQ(hub().getCrystals(), 100) << "all 150 were bought, and spent";
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 0);
    ASSERT_TRUE(backKey());
    EXPECT_FALSE(shown(popup())) << "the crafting popup's action is on top again";
}

TEST_F(CrateScreens, ACrateThatBecomesReadyClosesTheNotEnoughPopup) {
    craftSupplyCrate();
    // The supply crate left 850 crystals and the vault crate costs 900, so the shortage is
    // reported even though another crate is running. The cargo crate, at 400, would bring up the
    // complete-now panel instead.
    crate(2).StartCrafting();
    ASSERT_TRUE(base().BaseBuildingPopup->IsOpened());
    finishCrafting();
    EXPECT_FALSE(base().BaseBuildingPopup->IsOpened());
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown(popup())) << "the not-enough popup took its back action with it";
}

TEST_F(CrateScreens, TheCompleteNowPanelSetsOnlyThePartsItHas) {
    craftSupplyCrate();
    crate(1).StartCrafting();
    CrateCraftingCompleteNowPanel& panel = completeNow();
    panel.SetButtonState(false);
    EXPECT_FALSE(screen<Button>("CompleteNow/Window/Buttons/Finish").isInteractable());
    // No text is read back for this one; the call just has to pass without trouble.
    panel.SetButtonText("NOW");
    panel.SetMainText("Soon");
    EXPECT_EQ(screen<Text>("CompleteNow/Window/Content/Text").text(), "Soon");
    // A null icon hides the icon's object.
    panel.SetCrateIcon(nullptr);
    EXPECT_FALSE(screen<RawImage>("CompleteNow/Window/Content/Icon").object().isActiveSelf());
    panel.SetAmount(12);
    EXPECT_EQ(screen<Text>("CompleteNow/Window/Buttons/Finish/Price/Amount").text(), "12");
}

// No frame runs between the jump and the press, so the panel is still open with the crate 5
// seconds overdue. A price worked out from -5 seconds must not go below 0, and the waiting crate
// still starts.
TEST_F(CrateScreens, ACrateThatIsDueCostsNothingToFinish) {
    craftSupplyCrate();
    crate(1).StartCrafting();
    // Ready, but the panel has not looked yet.
    WallClock::jump(base().GetCrateCraftingEndTime() + 5 - Utils::getSystemTimestamp());
    completeNow().CompleteForHcButtonPressed();
    EXPECT_EQ(hub().getGems(), 500) << "no gem is charged, nor paid out";
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 1);
}

// Once the crate is due there is nothing left to pay for, so the panel closes by itself, the gems
// stay at 500 and the crate waits for its claim.
TEST_F(CrateScreens, ACrateThatBecomesReadyClosesTheCompleteNowPanel) {
    craftSupplyCrate();
    crate(1).StartCrafting();
    ASSERT_TRUE(shown(completeNow()));
    finishCrafting();
    EXPECT_FALSE(shown(completeNow()));
    EXPECT_TRUE(crate(0).IsClaimButtonShown());
    EXPECT_EQ(hub().getGems(), 500);
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown(popup())) << "the panel left the popup's back action on top";
}

// Goes through three states of the details: another crate is running and the craft button is
// hidden; this crate is ready and both buttons show; the builder is idle and craft alone shows.
// The craft button's action follows the state, claiming in the second and starting the crate in
// the third.
TEST_F(CrateScreens, TheDetailsOfACrateCraftItOrClaimIt) {
    craftSupplyCrate();
    crate(1).ShowChestInfoPanel();
    ASSERT_TRUE(shown(details()));
    EXPECT_FALSE(shown(*details().object().findChild("Window/Crate/Craft"))) << "another crate is crafting";
    EXPECT_FALSE(details().object().findChild("Window/Buttons/Buy")->isActive()) << "a crate has no gem price";
    details().ClosePanel();

    finishCrafting();
    crate(0).ShowChestInfoPanel();
    EXPECT_TRUE(shown(*details().object().findChild("Window/Crate/Claim")));
    ASSERT_TRUE(shown(*details().object().findChild("Window/Crate/Craft")));
    details().StartCraftingClicked();
    EXPECT_FALSE(shown(details()));
    EXPECT_TRUE(shown(opening())) << "the craft button of a ready crate claims it";
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), -1);

    opening().OnContinueClicked();
    crate(1).ShowChestInfoPanel();
    EXPECT_TRUE(shown(*details().object().findChild("Window/Crate/Craft")));
    EXPECT_FALSE(shown(*details().object().findChild("Window/Crate/Claim")));
    details().StartCraftingClicked();
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 1);
}

TEST_F(CrateScreens, TheCraftingButtonSaysWhatTheBuilderIsDoing) {
    const Text& label = *SceneObject::findByName("CraftingButton")->findChild("Button/State")->find<Text>();
    runSeconds(1.1f);
    EXPECT_EQ(label.text(), "CRAFT");
    craftSupplyCrate();
    runSeconds(1.1f);
    // A little over a second is gone from the 15 minutes. Matching up to the tens of seconds
    // accepts 00:14:50 to 00:14:59, so the exact number of frames run does not matter.
    EXPECT_THAT(label.text(), testing::StartsWith("00:14:5"));
    finishCrafting();
    runSeconds(1);
    EXPECT_EQ(label.text(), "CLAIM");
}

using CrateScreensBefore = BaseTest;

// Uses the plain base fixture, without the standing crate builder and the balances of
// CrateScreens, because it walks through the stages before them: base locked, no builder, builder
// under construction.
TEST_F(CrateScreensBefore, NoPopupBeforeTheFirstVisitNorWithoutABuiltCrateBuilder) {
    // Consent comes first, so that the empty list of base_opencraft events below is down to the
    // popup staying shut.
    hub().SetGDPRAnalyticsAndSupport(true);
    enterBase();
    EXPECT_FALSE(SceneObject::findByName("CraftingButton")->findChild("Button")->isActiveSelf());
    base().OpenBaseBuildingCrateCraftingPopupFromButton();
    EXPECT_FALSE(base().BaseBuildingCrateCraftingPopup->object().isActiveSelf());
    runFrames();
    EXPECT_TRUE(eventsSent("analytics", "base_opencraft").empty());

    base().UnlockBase();
    runSeconds(1.1f);
    EXPECT_TRUE(SceneObject::findByName("CraftingButton")->findChild("Button")->isActiveSelf());
    base().OpenBaseBuildingCrateCraftingPopupFromButton();
    EXPECT_FALSE(base().BaseBuildingCrateCraftingPopup->object().isActiveSelf()) << "no crate builder stands";
    // Without a builder the button selects a free slot instead of opening the popup.
    EXPECT_EQ(base().GetSlotIndexSelectedByPlayer(), base().GetFreeSlotIndexToBuildOn()) << "for the list to build it";

    select(kSlotOfCrateBuilder);
    // A builder under construction does not count as standing: the popup stays shut and the hint
    // gives the reason.
    ASSERT_TRUE(base().StartBuilding(BUILDING_STANDARD_G));
    base().OpenBaseBuildingCrateCraftingPopup();
    EXPECT_FALSE(base().BaseBuildingCrateCraftingPopup->object().isActiveSelf());
    ASSERT_TRUE(base().CrateCraftingButtonHint->isActiveSelf());
    EXPECT_EQ(base().CrateCraftingButtonHint->findInChildren<Text>()->text(),
              "Your Crate Builder is going up. Crates as soon as it stands!");
}

TEST_F(CrateScreensBefore, OffersThatDoNotReadLeaveTheirSlotsOut) {
    // The first offer's time lacks the _H that the readable one carries, and the second names an
    // unknown chest. Each costs its own slot only; the third offer keeps its place in slot 2.
    relaunch(R"({"BaseBuilding": {"CratePanelSlots": "SupplyCrate:10:1,NoSuchCrate:10:1_H,VaultCrate:300:2_H",
                                   "CraftingDoubleChestsEnabled": "true,false,true"}})");
    standing({{kSlotOfCrateBuilder, BUILDING_STANDARD_G}}, 6);
    enterBase();
    base().OpenBaseBuildingCrateCraftingPopup();
    takeErrors();
    const auto& slots = base().BaseBuildingCrateCraftingPopup->CrateSlots;
    EXPECT_FALSE(slots[0]->object().isActiveSelf());
    EXPECT_FALSE(slots[1]->object().isActiveSelf());
    ASSERT_TRUE(slots[2]->object().isActiveSelf());
    EXPECT_EQ(slots[2]->BuildCost, 300);
    // 2 hours are 7200 seconds, halved by the level 6 builder.
    EXPECT_EQ(slots[2]->BuildTimeAmountInSeconds, 3600);
    EXPECT_TRUE(slots[2]->DoubleChestEnabled);
}

TEST_F(CrateScreensBefore, SlotsPastAShortListOfOffersKeepWhatTheyShowedAndThoseThatNeverHadOneAreLeftOut) {
    relaunch(R"({"BaseBuilding": {"CratePanelSlots": "VaultCrate:300:2_H"}})");
    standing({{kSlotOfCrateBuilder, BUILDING_STANDARD_G}}, 6);
    enterBase();
    base().OpenBaseBuildingCrateCraftingPopup();
    // A reference to the popup's own list, so the checks after the second opening see the current
    // slots.
    const auto& slots = base().BaseBuildingCrateCraftingPopup->CrateSlots;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->object().isActiveSelf());
    // Never offered a chest, they have nothing to craft.
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->object().isActiveSelf()) << i;

    // A slot that showed an offer before the list came up short shows it still.
    base().CloseBaseBuildingCrateCraftingPopup();
    // Gives the slot an offer by hand, as a longer list would have done. The next opening reads
    // the list of one offer again, which reaches slot 0 alone, so the values set here stay.
    slots[1]->Setup("CargoCrate:400:2_H", false);
    base().OpenBaseBuildingCrateCraftingPopup();
    ASSERT_TRUE(slots[1]->object().isActiveSelf());
    EXPECT_EQ(slots[1]->GetChestConfig()->name(), "CargoCrate");
    EXPECT_EQ(slots[1]->BuildCost, 400);
    EXPECT_FALSE(slots[2]->object().isActiveSelf());
}

TEST_F(CrateScreensBefore, TheMenusRequestOpensThePopupOnlyOnAVisitThatCouldHaveShownTheOffer) {
    struct Case {
        int level;
        bool offerSeen;
        bool opens;
    };
    // The braces after the first element take their type from it. Of these cases only the level 1
    // building lets the request through; at level 2 it is dropped whether or not the offer was
    // seen.
    for (const Case test : {Case{2, false, false}, {2, true, false}, {1, false, true}}) {
        relaunch();
        standing({{kSlotOfCrateBuilder, BUILDING_STANDARD_G}, {3, BUILDING_STANDARD_C}}, test.level);
        hub().SawBaseBuildingUpgradeOffer1() = test.offerSeen;
        hub().ShowCraftingMenuOnBaseEnter = true;
        enterBase();
        // Long enough for the menu's request, which comes 2 s into the visit.
        runSeconds(3.2f);
        EXPECT_EQ(base().BaseBuildingCrateCraftingPopup->object().isActiveSelf(), test.opens)
            << "mint at " << test.level << ", offer seen " << test.offerSeen;
    }
}

}  // namespace
}  // namespace corvane
