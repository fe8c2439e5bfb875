/*
 * Drives the panels of the base scene as a player would and checks that panels, selection, camera
 * and currencies stay in step. A test calls open, which enters the base and listens for the camera
 * being held, then selects slots and presses buttons, either directly or through step. Step turns
 * a word into a tap or key, runs frames and compares the controller's flags with what is on
 * screen. Many tests edit the shared building tables or the hub's balances first, so the expected
 * numbers depend on the amounts added just before. The later tests look at single texts, markers
 * and buttons.
 */
#include "base/model/base_building_config.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/ui/base_building_building_scroll_handler.h"
#include "base/ui/base_building_complete_now_panel.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_small_build_icon_handler.h"
#include "base_support.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/mission/pause_screen_handler.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

// These are slot indexes. kMaxLevel too is a slot, the one in which the tap orders place an
// armoury of level 6; it is not the level itself.
constexpr int kEmpty = 3, kOtherEmpty = 4, kMaxLevel = 6;
// Crystal prices that must agree with the building tables, since tests add exactly these amounts
// to afford one build or upgrade.
constexpr int kArmouryPrice = 100, kGeneratorUpgradePrice = 240;

/// The base's own scene after the first visit, with the generator standing, and what the player can tap in it.
class BasePanels : public BaseTest {
protected:
    BaseController& open(bool afterTheFirstVisit = true) {
        // The generator has to stand before the base is entered, since the scene is set up from
        // what stands then. Passing false leaves the profile as it is, which gives the first
        // visit.
        if (afterTheFirstVisit) standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
        BaseController& base = enterBase();
        // The listener keeps the last value reported, so cameraHeld tells the present state and
        // not how often it changed.
        base.OnUiPanelIsShownAction.add(&base, [this](bool held) { cameraHeld = held; });
        return base;
    }

    static SceneObject& list() { return *base().BuildingsScroll; }
    static SceneObject& upgrade() { return *base().UpgradeBuildingPanel; }
    static SceneObject& max() { return *base().MaxBuildingPanel; }
    static SceneObject& completeNow() { return *base().UpgradeInProgressPanel; }
    static PopupHandler& popup() { return *base().BaseBuildingPopup; }
    static BaseBuildingPanel& upgradeBody() { return *upgrade().find<BaseBuildingPanel>(); }
    /// The base's popup, the question whether to leave the base, or the gems shop.
    static bool aPopupIsOpen() {
        return popup().IsOpened() || base().GetBackToMenuPopupIsActive() || base().GemsShopPanel->isActiveSelf();
    }

    void press(SceneObject& from, std::string_view path) {
        const Ref<SceneObject> target = from.findChild(path);
        // A failed ASSERT leaves just this helper, not the test, so a missing or hidden button is
        // reported and the caller carries on. Being active counts the parents as well: a button
        // under a hidden panel fails here.
        ASSERT_TRUE(target && target->isActive()) << path;
        target->find<Button>()->click();
        runFrames();
    }
    static BaseBuildingPanel& entryFor(BaseBuildingType type) {
        // Looks entries up by the building assigned to them, so tests do not depend on the order
        // of the list. A type without an entry throws, which step turns into a failure.
        for (const Ref<SceneObject>& entry : list().findChild("Panel/Scroll/Viewport/Content")->children()) {
            if (entry->find<BaseBuildingPanel>()->GetAssignedBuildingType() == type)
                return *entry->find<BaseBuildingPanel>();
        }
        throw std::runtime_error("no entry for " + std::string(enumName(type)));
    }

    /// The bottom panel that is shown, as the player sees it; what a tap over the base reaches while it is.
    static SceneObject* shownPanel() {
        // Returns the first shown panel in this order. That is enough because expectConsistent
        // separately checks that no two are shown together.
        for (SceneObject* panel : {&list(), &upgrade(), &max(), &completeNow()})
            if (panel->isActiveSelf()) return panel;
        return nullptr;
    }

    /// One tap or key, as a player could make it: a tap over the base lands on the tap area around a shown panel, and a
    /// button that is not shown cannot be pressed.
    void step(std::string_view what) {
        SCOPED_TRACE(what);
        // An exception becomes a recorded failure, so the remaining taps of the order still run,
        // and the trace names the tap that went wrong.
        try {
            act(what);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Panels may change over the frames after a tap, so the check waits for them.
        runFrames(2);
        expectConsistent();
    }

    // A word whose panel or popup is not open mostly does nothing, which lets an order contain
    // taps that come to nothing. A word not listed here is passed over silently as well, so a
    // misspelt one would weaken a test without failing it.
    void act(std::string_view what) {
        if (what == "back") {
            // Press and release both happen before the next frame, so one word is one key stroke.
            InputFeed::keyDown(Key::Escape);
            InputFeed::keyUp(Key::Escape);
        } else if (what.starts_with("slot")) {
            // An open popup's dimmer takes the tap.
            if (aPopupIsOpen()) {
            } else if (SceneObject* panel = shownPanel()) {
                press(*panel, "Outside");
            } else {
                // The last character alone gives the index: "slot3" yields '3' - '0' = 3. Slots
                // from 10 up cannot be named this way.
                activity(what.back() - '0').AddressTapOnSlot();
            }
        } else if (what == "close") {
            SceneObject* panel = shownPanel();
            if (panel && panel->findChild("Panel/Close")->isActive()) press(*panel, "Panel/Close");
        } else if (what == "build") {
            if (list().isActiveSelf()) entryFor(BUILDING_STANDARD_B).FakeButton->click();
        } else if (what == "upgrade") {
            if (upgrade().isActiveSelf()) press(upgrade(), "Panel/Buy/Buttons/Upgrade");
        } else if (what == "pay") {
            if (completeNow().isActiveSelf()) press(completeNow(), "Panel/Pay");
        } else if (what == "finish" || what == "cancel") {
            // They stand over a selected slot that builds.
            if (const Ref<SceneObject> buttons = SceneObject::findByName("SlotButtons"))
                press(*buttons, what == "finish" ? "Face/Row/CompleteNow" : "Face/Row/Cancel");
        } else if (what == "popup-ok" || what == "popup-back") {
            if (popup().IsOpened())
                press(popup().object(), what == "popup-ok" ? "Window/Buttons/Ok" : "Window/Buttons/Back");
        } else if (what == "poor") {
            hub().resetCrystals();
        } else if (what == "wait") {
            WallClock::jump(20);
        }
    }

    /// At most one bottom panel, each flag as its panel, and the camera held exactly while something is open.
    void expectConsistent() const {
        int shown = 0;
        for (SceneObject* panel : {&list(), &upgrade(), &max(), &completeNow()}) shown += panel->isActiveSelf() ? 1 : 0;
        EXPECT_LE(shown, 1);
        const BaseController& B = base();
        EXPECT_EQ(B.GetUpgradePanelIsActive(), upgrade().isActiveSelf());
        EXPECT_EQ(B.GetMaxPanelIsActive(), max().isActiveSelf());
        EXPECT_EQ(B.GetUpgradeInProgressPanelIsActive(), completeNow().isActiveSelf());
        // Checked one way only: a shown list must have its flag set, but a flag without a shown
        // list is let through.
        if (list().isActiveSelf()) EXPECT_TRUE(B.GetBuildingListPanelIsActive());
        // Both directions matter: a camera left held after the last panel closes is as wrong as
        // one that moves behind an open panel.
        EXPECT_EQ(cameraHeld, shown > 0 || aPopupIsOpen());
    }

    /// Nothing open, nothing selected, nothing for the back key to close, and the camera free.
    void expectSettled() const {
        EXPECT_EQ(shownPanel(), nullptr);
        EXPECT_FALSE(aPopupIsOpen());
        EXPECT_FALSE(cameraHeld);
        // The count is checked besides cameraHeld, since an opening without its matching closing
        // would leave it above zero and upset later panels.
        EXPECT_EQ(base().NumberOfUiPanelIsShownAtTheMoment, 0);
        // No slot is selected when the index is -1; 0 is a real slot.
        EXPECT_EQ(base().GetSlotIndexSelectedByPlayer(), -1);
        EXPECT_FALSE(hub().getAndroidBackButton());
        // The window stack is not looked at: an upgrade panel that gives way to the complete-now panel of another build
        // puts its window on the stack all the same, so the stack need not end as it began.
    }

    bool cameraHeld = false;
};

TEST_F(BasePanels, NoOrderOfTapsLeavesAPanelOpenOrTheCameraHeld) {
    // Each order ends with the player backing out of whatever is still open.
    for (const std::vector<std::string_view>& order : {
             std::vector<std::string_view>{"slot3", "slot4"},
             {"slot3", "back"},
             {"back", "slot3", "back"},
             {"slot3", "close"},
             {"slot2", "slot3"},
             {"slot2", "back", "slot2", "close"},
             {"slot3", "build", "cancel"},
             {"slot3", "build", "slot3", "slot3", "cancel"},
             {"slot3", "build", "finish"},
             {"slot3", "build", "slot4", "back", "slot4", "slot5"},
             {"slot3", "build", "slot4", "pay", "back"},
             {"slot3", "build", "slot2", "pay", "slot2"},
             {"slot3", "build", "slot4", "wait"},
             {"slot2", "upgrade", "cancel", "slot2", "back"},
             {"slot2", "upgrade", "slot3", "pay", "build", "slot3"},
             {"slot6", "back"},
             {"slot6", "slot3", "close"},
             {"slot3", "build", "slot6", "pay", "close"},
             {"slot3", "poor", "build", "popup-back", "back"},
             {"slot3", "poor", "build", "popup-ok"},
             {"slot2", "poor", "upgrade", "popup-ok", "slot2"},
         }) {
        SCOPED_TRACE(join(order, " "));
        // Each order starts from an empty base and the same balances, whatever the order before it
        // built or spent. The reset must precede the standing buildings, which it would otherwise
        // wipe out.
        hub().GetBaseBuilderData() = BaseBuilderData{};
        hub().resetCrystals();
        hub().addCrystals(400, "Test");
        // Sets the gems to 5 by adding the difference: with 3 left it adds 2, with 9 it adds -4.
        hub().addGems(5 - hub().getGems(), "Test");
        standing({{kMaxLevel, BUILDING_STANDARD_A}}, 6);
        open();
        for (const std::string_view what : order) step(what);
        // Backs out in at most four steps. Back closes what is open; with nothing open but a slot
        // still selected, a tap on that slot lets it go. After "slot3", "build", for instance, the
        // step is "slot3" again. If something will not close, the limit ends the loop and
        // expectSettled reports it.
        for (int i = 0; i < 4 && (shownPanel() || aPopupIsOpen() || base().GetSlotIndexSelectedByPlayer() != -1); ++i)
            step(shownPanel() || aPopupIsOpen() ? "back"
                                                : "slot" + std::to_string(base().GetSlotIndexSelectedByPlayer()));
        expectSettled();
    }
}

TEST_F(BasePanels, DuringTheFirstVisitTapsAroundAndTheBackKeyLeaveThePanelsOpenAndBuildingIsFree) {
    BaseController& base = open(false);
    ASSERT_FALSE(base.GetTutorialSeen());
    // The test places no generator itself, so its slot is looked up by building type.
    const auto generator = std::ranges::find(base.SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType)->Id;
    select(kEmpty);
    // Asked for explicitly, unlike after the first visit, where selecting an empty slot is enough
    // to bring up the list.
    base.ShowBuildingsList();
    // With a panel shown, "slot0" lands on the area around it, so the digit makes no difference.
    for (const std::string_view what : {"slot0", "back", "close"}) step(what);
    EXPECT_TRUE(list().isActiveSelf());
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    EXPECT_EQ(slot(kEmpty).State, STATE_BUILDING) << "free, with no crystals at all";
    EXPECT_FALSE(popup().IsOpened());
    // Ends the armoury's build first, since one build runs at a time and the generator could not
    // be upgraded beside it.
    base.CompleteBuildingNowFromButton();

    select(generator);
    ASSERT_TRUE(upgrade().isActiveSelf());
    EXPECT_FALSE(upgradeBody().CloseButton->isInteractable());
    for (const std::string_view what : {"slot0", "back"}) step(what);
    EXPECT_TRUE(upgrade().isActiveSelf());
    step("upgrade");
    EXPECT_EQ(slot(generator).State, STATE_BUILDING);
    EXPECT_FALSE(upgrade().isActiveSelf());
    EXPECT_FALSE(cameraHeld);
}

// During the first visit a list stays open when its slot is let go: letting the slot go closes only the upgrade panel.
TEST_F(BasePanels, DuringTheFirstVisitAListOutlastsItsSlot) {
    BaseController& base = open(false);
    select(kEmpty);
    base.ShowBuildingsList();  // as the slot button does
    runFrames();
    ASSERT_TRUE(list().isActiveSelf());
    ASSERT_TRUE(cameraHeld);
    // Lets the slot go without touching the list, so the selection falls to -1 while the list and
    // the camera stay as they were.
    base.DeactivateAllSlots();
    runFrames();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    EXPECT_TRUE(list().isActiveSelf());
    EXPECT_TRUE(cameraHeld);
}

// An upgrade panel that does not open, because the building's tables are short of a level or another build runs,
// still puts its window on the stack.
TEST_F(BasePanels, AnUpgradePanelThatDoesNotOpenStillPutsItsWindowOnTheStack) {
    open();
    BuildingConfig& generator =
        *BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BUILDING_STANDARD_B);
    // With a highest level of 1 there is no next level to offer. The tables are shared, so the old
    // value is kept and put back at the end; the checks in between are EXPECT, which do not leave
    // the test early.
    const int levels = std::exchange(generator.MaximumBuildLevel, 1);
    select(kSlotOfGenerator);
    EXPECT_FALSE(upgrade().isActiveSelf());
    EXPECT_EQ(hub().getCurrentScreenName(), "UpgradePanel");
    generator.MaximumBuildLevel = levels;
}

TEST_F(BasePanels, ABuildFromTheListTakesItsPriceAndKeepsTheSlotSelected) {
    BaseController& base = open();
    hub().addCrystals(250, "Test");
    select(kEmpty);
    ASSERT_TRUE(list().isActiveSelf());
    const auto entries = list().findChild("Panel/Scroll/Viewport/Content")->children();
    // Guards the index 2 below. Names count from zero like positions, so the third entry holds
    // BuildButton_2.
    ASSERT_GE(entries.size(), 3);
    EXPECT_TRUE(entries[2]->findChild("BuildButton_2")) << "the tutorial points at entries by name";
    EXPECT_FALSE(entryFor(BUILDING_STANDARD_D).BuildUpgradeButton->isInteractable())
        << "the research lab asks for a higher player level";

    entryFor(BUILDING_STANDARD_A).BuildPressed();
    runFrames();
    // 250 crystals less the price of 100 leave 150.
    EXPECT_EQ(hub().getCrystals(), 250 - kArmouryPrice);
    EXPECT_EQ(slot(kEmpty).State, STATE_BUILDING);
    EXPECT_FALSE(list().isActiveSelf());
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), kEmpty);
    EXPECT_TRUE(SceneObject::findByName("SlotButtons")->findChild("Face/Row/CompleteNow")->isActiveSelf());
}

TEST_F(BasePanels, AHintServesOneShowingOfTheList) {
    open();
    // The hint is set while the list is still closed and waits for the next showing.
    list().find<BaseBuildingBuildingScrollHandler>()->SetBuildingListHintOnBuilding(BUILDING_STANDARD_G, "Here");
    select(kEmpty);
    runFrames();
    EXPECT_TRUE(entryFor(BUILDING_STANDARD_G).ButtonHint->isActiveSelf());
    EXPECT_FALSE(entryFor(BUILDING_STANDARD_G).TutorialCover->isActiveSelf());
    EXPECT_TRUE(entryFor(BUILDING_STANDARD_A).TutorialCover->isActiveSelf()) << "the other entries are covered";

    // Lands outside the list and closes it. The second showing must have neither the hint nor the
    // covers, so both are dropped after one use.
    step("slot0");
    select(kEmpty);
    runFrames();
    EXPECT_FALSE(entryFor(BUILDING_STANDARD_G).ButtonHint->isActiveSelf());
    EXPECT_FALSE(entryFor(BUILDING_STANDARD_A).TutorialCover->isActiveSelf());
}

TEST_F(BasePanels, CoinsAreAskedForBeforeGemsBuyCrystalsAndNothingIsTakenFromARefusedStart) {
    BaseController& base = open();
    BuildingConfig& armoury =
        *BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BUILDING_STANDARD_A);
    // Gives the armoury a price in coins on top of its 100 crystals, so that both currencies can
    // fall short at once.
    armoury.BuildPricesAsArray[0]->CoinAmount = 50;
    hub().addGems(10, "Test");
    int coinsLacking = 0;
    hub().NotEnoughCoins.add(&base, [&](int lacking) { coinsLacking = lacking; });

    // Short of coins and of crystals: the coins are what is lacking, and no gems go on crystals.
    hub().addCoins(20 - hub().getCoins(), "Test");
    select(kEmpty);
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    runFrames();
    // The listener gets the missing part and not the price: 50 - 20 = 30.
    EXPECT_EQ(coinsLacking, 30);
    EXPECT_FALSE(popup().IsOpened());
    EXPECT_EQ(hub().getGems(), 10);
    EXPECT_EQ(hub().getCoins(), 20);
    EXPECT_EQ(slot(kEmpty).State, STATE_EMPTY);

    // With the coins, the missing crystals are offered for gems, and the build takes both prices once it starts.
    hub().addCoins(40, "Test");
    // There are now 20 + 40 = 60 coins and 85 crystals. The 15 missing crystals cost 1 gem, so
    // after the build 10 - 1 = 9 gems, 60 - 50 = 10 coins and 85 + 15 - 100 = 0 crystals are left.
    hub().addCrystals(85, "Test");
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    runFrames();
    ASSERT_TRUE(popup().IsOpened());
    EXPECT_EQ(popup().OkButtonText->text(), formatText(Localizer::text("BASE_BUILD_BUY_FOR"), 1));
    EXPECT_EQ(popup().object().findChild("Window/Content/Crystals/Amount")->find<Text>()->text(), "15");
    popup().OnOkClick();
    runFrames();
    EXPECT_FALSE(popup().IsOpened());
    EXPECT_EQ(slot(kEmpty).State, STATE_BUILDING);
    EXPECT_EQ(hub().getCrystals(), 0);
    EXPECT_EQ(hub().getCoins(), 10);
    EXPECT_EQ(hub().getGems(), 9);

    // An upgrade that cannot start, as one build runs already, costs nothing.
    base.CompleteBuildingNowFromButton();
    hub().addCrystals(kGeneratorUpgradePrice, "Test");
    select(kSlotOfGenerator);
    ASSERT_TRUE(upgrade().isActiveSelf());
    // Marks another build as running after the upgrade panel has opened. Done before the
    // selection, it would have brought up the complete-now panel, and UpgradePressed would not be
    // reached with enough crystals and a refused start.
    base.SetSlotBeingBuiltIndex(kOtherEmpty);
    upgradeBody().UpgradePressed();
    EXPECT_EQ(hub().getCrystals(), kGeneratorUpgradePrice);
    EXPECT_EQ(slot(kSlotOfGenerator).State, STATE_COMPLETE);
}

TEST_F(BasePanels, TheOtherTimeAnswerClosesOnlyThePopupAndChargesNothing) {
    open();
    // 60 short of the armoury's price, so pressing build leads to the question instead of a start.
    hub().addCrystals(40, "Test");
    select(kEmpty);
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    ASSERT_TRUE(popup().IsOpened());
    popup().OnBackClick();
    runFrames();
    EXPECT_FALSE(popup().IsOpened());
    EXPECT_TRUE(list().isActiveSelf());
    EXPECT_EQ(hub().getCrystals(), 40);
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    EXPECT_TRUE(popup().IsOpened()) << "pressing build again asks again";
}

TEST_F(BasePanels, PayingOnTheCompleteNowPanelKeepsTheSlotThePlayerChose) {
    BaseController& base = open();
    hub().addCrystals(kArmouryPrice, "Test");
    hub().addGems(5, "Test");
    select(kEmpty);
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    // The slot stays selected after its build starts, so it is let go before another one is
    // chosen.
    activity(kEmpty).FakeTapOnSlotToUnselect();
    select(kSlotOfGenerator);
    ASSERT_TRUE(completeNow().isActiveSelf()) << "one build at a time: the running one is offered instead";
    runFrames();
    EXPECT_EQ(completeNow().find<BaseBuildingCompleteNowPanel>()->GetAmount(), 1);

    press(completeNow(), "Panel/Pay");
    // The payment finishes the build in slot 3, and the frames give the generator's own panel time
    // to replace the complete-now panel.
    runFrames(3);
    EXPECT_EQ(slot(kEmpty).Level, 1);
    // The amount shown was 1, so 5 gems become 4.
    EXPECT_EQ(hub().getGems(), 4);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), kSlotOfGenerator);
    EXPECT_TRUE(upgrade().isActiveSelf()) << "the panel of the chosen slot stays open after the payment";
    EXPECT_FALSE(completeNow().isActiveSelf());
}

TEST_F(BasePanels, TheCompleteNowPanelFollowsTheTimeLeftAndTheBasesPause) {
    BaseController& base = open();
    hub().addCrystals(kArmouryPrice, "Test");
    select(kEmpty);
    // A long build, so that the price falls as it goes.
    BuildingConfig& armoury =
        *BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BUILDING_STANDARD_A);
    // Both forms of the table are changed, the rows by index and the plain list, so that they
    // agree on two hours whichever one is read.
    armoury.BuildTimesAsArray[0] =
        BuildingTimeConfig{.Level = 1, .TimeUnitsAmount = 2, .TimeUnit = TimeUnit::TIMEUNIT_HOUR};
    armoury.BuildTimes = {*armoury.BuildTimesAsArray[0]};
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    activity(kEmpty).FakeTapOnSlotToUnselect();
    // Any other slot would do: while a build runs, selecting one brings up the complete-now panel
    // for the running build.
    select(kOtherEmpty);
    auto& panel = *completeNow().find<BaseBuildingCompleteNowPanel>();
    runFrames();
    const int early = panel.GetAmount();
    WallClock::jump(3600);
    runFrames();
    EXPECT_LT(panel.GetAmount(), early);
    EXPECT_TRUE(panel.MainText->text().starts_with("<COLOR=#11FF44>" + toUpper(Localizer::text(armoury.Name))))
        << panel.MainText->text();

    // The hour that passes during the pause must not count. Of 7200 seconds, 3600 were used before
    // it, so 3600 remain on resuming, and the jump of 3601 goes one second past the end.
    base.PauseBase();
    WallClock::jump(3600);
    runFrames();
    EXPECT_TRUE(completeNow().isActiveSelf()) << "a paused build stays";
    EXPECT_EQ(panel.ButtonText->text(), "N/A");
    EXPECT_FALSE(panel.Button->isInteractable());
    base.ResumeBase();
    WallClock::jump(3601);
    runFrames(2);
    EXPECT_FALSE(completeNow().isActiveSelf()) << "the build has run out";
}

TEST_F(BasePanels, AFinishedBuildingIsAnnounced) {
    BaseController& base = open();
    hub().addCrystals(kArmouryPrice, "Test");
    select(kEmpty);
    entryFor(BUILDING_STANDARD_A).BuildPressed();
    // Long enough for the first armoury build to run out by itself, so the banner comes from the
    // elapsed time and not from a button.
    WallClock::jump(20);
    runFrames(2);
    const Ref<SceneObject> banner = base.BaseBuildingObjectivePopup;
    ASSERT_TRUE(banner->isActiveSelf());
    EXPECT_EQ(banner->findChild("Head")->find<Text>()->text(), Localizer::text("BASE_BUILD_COMPLETE"));
    EXPECT_EQ(banner->findChild("Name")->find<Text>()->text(),
              BaseController::BuildingLevelText(BUILDING_STANDARD_A, 1));
}

TEST_F(BasePanels, TheBackKeyWithNothingOpenAsksWhetherToLeaveTheBase) {
    BaseController& base = open();
    step("back");
    EXPECT_TRUE(base.ExitToMenuPopupScreen->IsOpened());
    // The same key that opened the question closes it, and nothing may stay behind.
    step("back");
    EXPECT_FALSE(base.ExitToMenuPopupScreen->IsOpened());
    expectSettled();

    // A pause screen of the base's own, once shown, takes the key instead: it resumes.
    const auto pause = spawn("{name: PauseBase, from: Prefabs/Screens/Pause, active: true, rect: {size: 400}}")
                           ->find<PauseScreenHandler>();
    // The pause is toggled on directly, since the back key would ask about leaving the base as
    // long as nothing is paused.
    pause->togglePause();
    runFrames();
    ASSERT_TRUE(pause->isPaused());
    step("back");
    EXPECT_FALSE(pause->isPaused());
    EXPECT_FALSE(base.ExitToMenuPopupScreen->IsOpened());
}

TEST_F(BasePanels, TheHerosButtonsGoAndComeBack) {
    BaseController& base = open();
    base.AttackButton = spawn("name: Attack");
    base.IngameActionPanel =
        spawn("{name: Actions, IngameActionPanel: {actionButtons: ./Buttons}, children: [{name: Buttons}]}");
    // The Buttons child is what the action panel switches, so it is checked and not the panel
    // around it.
    const Ref<SceneObject> gear = base.IngameActionPanel->findChild("Buttons");
    base.SetActionButtonsActive(false);
    // Fails if either one is still active; the check after switching back needs both.
    EXPECT_FALSE(base.AttackButton->isActiveSelf() || gear->isActiveSelf());
    base.SetActionButtonsActive(true);
    EXPECT_TRUE(base.AttackButton->isActiveSelf() && gear->isActiveSelf());
}

// Days have no letter and leave the text as it was; a time of none hides the text for good.
TEST_F(BasePanels, BuildTimesShowTheirUnitAndNotAgainAfterNone) {
    open();
    select(kEmpty);
    BaseBuildingPanel& entry = entryFor(BUILDING_STANDARD_A);
    const Text& time = *entry.BuildingTime;
    struct Case {
        TimeUnit unit;
        int amount;
        std::string_view text;
        bool shown;
    };
    // The cases run in order on one entry and build on each other. Two days leave the "1H" of the
    // first case in place, and after the zero seconds have hidden the text, thirty minutes still
    // write "30M" but do not show it again.
    for (const Case& test :
         {Case{TimeUnit::TIMEUNIT_HOUR, 1, "1H", true}, Case{TimeUnit::TIMEUNIT_DAY, 2, "1H", true},
          Case{TimeUnit::TIMEUNIT_SECOND, 0, "0S", false}, Case{TimeUnit::TIMEUNIT_MINUTE, 30, "30M", false}}) {
        entry.SetBuildTime(test.unit, test.amount);
        EXPECT_EQ(time.text(), test.text);
        EXPECT_EQ(time.object().isActiveSelf(), test.shown) << test.text;
    }
}

// No panel of the base has the line; one that has it names the level of the next tier, and hides it on enabling.
TEST_F(BasePanels, TheUnlockLineNamesTheLevelOfTheNextTier) {
    open();
    const Ref<SceneObject> offer =
        spawn("{name: Offer, BaseBuildingPanel: {UnlockAtLevelText: ./Unlock}, children: [{name: Unlock, Text: {}}]}");
    BaseBuildingPanel& panel = *offer->find<BaseBuildingPanel>();
    const Text& line = *offer->findChild("Unlock")->find<Text>();
    // Spawning has already enabled the panel, so the line starts hidden.
    EXPECT_FALSE(line.object().isActiveSelf());
    // Levels 1 and 2 name 3, levels 3 and 4 name 5. From 5 on there is no further tier, and 0
    // names none either; the expected 0 here stands for a hidden line.
    for (const auto [current, unlockAt] : {std::pair{1, 3}, {2, 3}, {3, 5}, {4, 5}, {5, 0}, {0, 0}}) {
        panel.SetUnlockAtLevel(current);
        const std::string expected = unlockAt ? formatText(Localizer::text("BASE_BUILD_UNLOCK_AT_LEVEL"),
                                                           "<color=#11ff44>", unlockAt, "</color>")
                                              : "";
        EXPECT_EQ(line.object().isActiveSelf() ? line.text() : "", expected) << current;
    }
    panel.SetUnlockAtLevel(1);
    // Switching the object off and on enables the panel once more, which must hide a line that was
    // showing.
    offer->setActive(false);
    offer->setActive(true);
    EXPECT_FALSE(line.object().isActiveSelf());
}

TEST_F(BasePanels, TheUpgradePanelTellsWhatTheNextLevelAdds) {
    BaseController& base = open();
    BaseBuildingConfig& config = *BaseBuildingConfig::Instance();
    // The first row is for level 2. From there to level 3 the experience bonus goes from 25 to 50
    // percent, a gain of 25, while the health bonus stays at 10 and shows +0%.
    config.ArmoryIngameParams = {{.Level = 2, .XPBoost = 0.25f, .HPBoost = 0.1f},
                                 {.Level = 3, .XPBoost = 0.5f, .HPBoost = 0.1f}};
    BuildingConfig crate{.Type = BUILDING_STANDARD_G};
    crate.CraftLevels = {{.Level = 1, .CraftingTimeDecreseFactorAmount = 0.9f},
                         {.Level = 2, .CraftingTimeDecreseFactorAmount = 0.8f}};
    BuildingConfig generator{.Type = BUILDING_STANDARD_B};
    // Amounts are compared per hour: 10 in 30 minutes is 20 an hour, so the gain over 10 an hour
    // is 10 although both rows hold the same amount.
    generator.GrindLevels = {
        {.Level = 1, .AmountPerTime = 10, .TimeUnitsAmount = 1, .TimeUnit = TimeUnit::TIMEUNIT_HOUR},
        {.Level = 2, .AmountPerTime = 10, .TimeUnitsAmount = 30, .TimeUnit = TimeUnit::TIMEUNIT_MINUTE}};
    BuildingConfig armoury{.Type = BUILDING_STANDARD_A};
    BuildingConfig lab{.Type = BUILDING_STANDARD_D};
    // Rows written by hand have to be indexed before they can be looked up by level. The armoury's
    // numbers come from the config instead, and the lab has no rows.
    for (BuildingConfig* building : {&crate, &generator}) building->indexLevels();
    static_cast<void>(base);

    struct Case {
        const BuildingConfig* building;
        int level;
        std::string current, gain;
    };
    const auto text = [](std::string_view key, int value) { return formatText(Localizer::text(key), value); };
    // The crate shows +9% and not +10%: as floats, 0.9 and 0.8 lie slightly less than 0.1 apart,
    // and the fraction is cut off. The lab has no effect to tell, so both texts are empty.
    for (const Case& test : {
             Case{&armoury, 2, text("BASE_BUILD_XPBONUS", 25) + "\n" + text("BASE_BUILD_HPBONUS", 10),
                  "<color=#11ff44>+25%</color>\n<color=#11ff44>+0%</color>"},
             Case{&generator, 1, text("BASE_BUILD_CRYSTALS_PER_HOUR", 10), "<color=#11ff44>+10</color>"},
             Case{&crate, 1, text("BASE_CRAFT_TIME", 10) + "%", "<color=#11ff44>+9%</color>"},
             Case{&lab, 1, "", ""},
         }) {
        // The building and level are passed in directly, so no slot has to be selected and the
        // panel need not be open.
        const BaseBuildingPanel::EffectTexts effect = upgradeBody().effectOf(*test.building, test.level);
        EXPECT_EQ(effect.Current, test.current) << enumName(test.building->Type);
        EXPECT_EQ(effect.Gain, test.gain) << enumName(test.building->Type);
    }
}

TEST_F(BasePanels, MarkersShowBuildUpgradeOrNothing) {
    open();
    BaseBuildingSmallBuildIconHandler& marker =
        *activity(kEmpty).SmallBuildIcon->find<BaseBuildingSmallBuildIconHandler>();
    // The icon is an index into Icons, with 0 for build, 1 for upgrade and -1 for none. A level
    // equal to the highest shows nothing, while one above it, 7 of 6, falls back to icon 0.
    for (const auto [level, maxLevel, icon] : {std::tuple{0, 0, 0}, {1, 6, 1}, {5, 6, 1}, {6, 6, -1}, {7, 6, 0}}) {
        marker.SetActiveIconBasedOnLevel(level, maxLevel);
        EXPECT_EQ(marker.GetActiveIcon(), icon) << level << " of " << maxLevel;
    }
    // The selected slot's marker gives way; the others show again.
    marker.SetActiveIconBasedOnLevel(0, 0);
    select(kEmpty);
    EXPECT_FALSE(marker.Icons[0]->isActiveSelf());
    activity(kEmpty).FakeTapOnSlotToUnselect();
    runFrames();
    EXPECT_TRUE(marker.Icons[0]->isActiveSelf());
}

}  // namespace
}  // namespace corvane
