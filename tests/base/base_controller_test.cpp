/*
 * Covers what the base's controller does around building: the first visit and its steps, the
 * selection of slots, the shader values of the level, the upgrade offer and replaying the
 * tutorial. Entering without standing buildings gives a first visit, while putting them in place
 * beforehand gives a later one. Many outcomes depend on seconds spent in the scene or on flags
 * kept in the profile, so tests run frames up to a given moment and relaunch to see what was
 * saved. Callbacks on the controller record the changes of selection.
 */
#include "base_support.h"
#include "engine/render/shader_values.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

using BaseScene = BaseTest;

TEST_F(BaseScene, AFirstVisitFindsAGeneratorAndBuildsForFree) {
    BaseController& base = enterBase();
    // The slot list has to be complete before it is indexed or searched, so a wrong size ends the
    // test here.
    ASSERT_EQ(base.SlotList.size(), 9);
    EXPECT_TRUE(base.ControllerFinishedStart);
    const auto generator = std::ranges::find(base.SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType);
    ASSERT_NE(generator, base.SlotList.end());
    EXPECT_EQ(generator->Level, 1);

    const int crystals = hub().getCrystals();
    // No slot is selected on entering, and StartBuilding works on the selected one.
    select(0);
    ASSERT_TRUE(base.StartBuilding(BUILDING_STANDARD_A));
    EXPECT_EQ(base.SlotBeingBuiltIndex(), 0);
    EXPECT_EQ(slot(0).State, STATE_BUILDING);
    WallClock::jump(10);
    runFrames();
    EXPECT_EQ(slot(0).State, STATE_COMPLETE);
    EXPECT_EQ(slot(0).Level, 1);
    EXPECT_EQ(base.SlotBeingBuiltIndex(), -1);
    // The balance is compared once the building is complete, which covers a charge at the start as
    // well as one at the end.
    EXPECT_EQ(hub().getCrystals(), crystals);
}

TEST_F(BaseScene, TheFirstVisitMovesOnOnlyForWhatItsStepAwaits) {
    using enum BaseTutorialTrigger;
    // The fields before the last are the arguments of the call and the last is its expected
    // answer. Refused rows mostly repeat an accepted row with one field altered, which shows that
    // this field matters. At step 210 it is the building, at 235 the trigger and at 237 the value
    // of timeGates.
    struct Case {
        int step;
        BaseTutorialTrigger trigger;
        bool timeGates;
        BaseBuildingType building;
        bool advances;
    };
    // The first row names its type, which lets the rows after it be bare braces.
    for (const Case& test : {
             Case{210, TRIGGER_BUILD_PRESSED, true, BUILDING_STANDARD_A, true},
             {210, TRIGGER_BUILD_PRESSED, true, BUILDING_STANDARD_G, false},
             {204, TRIGGER_BUILD_COMPLETED, true, BUILDING_STANDARD_A, false},
             {211, TRIGGER_BUILD_COMPLETED, false, BUILDING_STANDARD_A, true},
             {211, TRIGGER_BUILD_COMPLETED, false, BUILDING_STANDARD_E, false},
             {212, TRIGGER_COMPLETE_NOW_PRESSED, true, BUILDING_STANDARD_A, true},
             {212, TRIGGER_BUILD_COMPLETED, true, BUILDING_STANDARD_A, true},
             {224, TRIGGER_COMPLETE_NOW_PRESSED, true, BUILDING_STANDARD_G, true},
             {233, TRIGGER_UPGRADE_PANEL_SHOWN, true, BUILDING_STANDARD_B, true},
             {235, TRIGGER_UPGRADE_PANEL_SHOWN, true, BUILDING_STANDARD_B, false},
             {235, TRIGGER_UPGRADE_STARTED, true, BUILDING_STANDARD_B, true},
             {237, TRIGGER_BUILD_COMPLETED, true, BUILDING_STANDARD_B, true},
             {237, TRIGGER_BUILD_COMPLETED, false, BUILDING_STANDARD_B, false},
         })
        EXPECT_EQ(BaseController::TutorialStepAwaits(test.step, test.trigger, test.timeGates, test.building),
                  test.advances)
            << test.step << " " << enumName(test.trigger) << " " << enumName(test.building);
}

TEST_F(BaseScene, ItsLevelGivesTheBaseItsShaderValuesAndTheMenuKeepsItsOwn) {
    enterMenu();
    // The value 17 has to survive frames in the menu, which shows that the menu does not write the
    // base's settings; entering the base then replaces it with 32.
    globalShaderValues().setFloat("_FogRadius", 17);
    runFrames();
    EXPECT_EQ(globalShaderValues().getFloat("_FogRadius"), 17);
    enterBase();
    EXPECT_EQ(globalShaderValues().getFloat("_FogRadius"), 32);
    EXPECT_EQ(globalShaderValues().getFloat("_ATTENUATE"), 0);
    for (const char* shade : {"_colorEdge", "_colorCenter", "_ShadowColor"})
        EXPECT_EQ(globalShaderValues().getColor(shade), Color(0.9f, 0.9f, 0.9f, 0)) << shade;
}

TEST_F(BaseScene, ATapSelectsThenDeselectsAndDeselectingClosesThePanels) {
    BaseController& base = enterBase();
    int changes = 0;
    base.OnActiveSlotHaveChangedAction.add(&base, [&](int) { ++changes; });
    // Set by hand so that it can be watched: selecting a slot leaves the panel open, and only the
    // second tap, which deselects, closes it.
    base.UpgradePanelIsActive = true;
    activity(3).AddressTapOnSlot();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), 3);
    EXPECT_TRUE(activity(3).GetIsSelected());
    EXPECT_TRUE(base.UpgradePanelIsActive);
    activity(3).AddressTapOnSlot();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    EXPECT_FALSE(activity(3).GetIsSelected());
    EXPECT_FALSE(base.UpgradePanelIsActive);
    // Each tap reports one change, the deselecting one included.
    EXPECT_EQ(changes, 2);
}

TEST_F(BaseScene, BuildingOnTheSlotJustLeftSelectsItAgain) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    BaseController& base = enterBase();
    select(3);
    // Unlike a second ordinary tap, this one leaves the slot available to the next build:
    // StartBuilding returns to slot 3 although nothing is selected.
    activity(3).FakeTapOnSlotToUnselect();
    ASSERT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    int selected = -1;
    // Added only after the fake tap, so the value it records can come from nothing but the
    // selection that StartBuilding restores.
    base.OnSlotIndexSelectedByPlayerChangedAction.add(&base, [&](int id) { selected = id; });
    ASSERT_TRUE(base.StartBuilding(BUILDING_STANDARD_E));
    EXPECT_EQ(slot(3).BuildingType, BUILDING_STANDARD_E);
    EXPECT_EQ(selected, 3);
    EXPECT_FALSE(activity(3).GetIsSelected()) << "the fake tap's unselected look stays";
}

TEST_F(BaseScene, TheUpgradeOfferShowsOnceFourSecondsInAndIsThenSeen) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}, {4, BUILDING_STANDARD_C}}, 2);
    enterBase();
    const Ref<SceneObject> popup = base().OfferPopup->MainObject;
    // At 3.5 seconds the decision is already saved but the popup is still hidden; 0.7 more bring
    // the visit to 4.2 seconds, just past the moment it opens.
    runSeconds(3.5f);
    EXPECT_TRUE(hub().SawBaseBuildingUpgradeOffer1()) << "decided a second in, and saved";
    EXPECT_FALSE(popup->isActive());
    runSeconds(0.7f);
    ASSERT_TRUE(popup->isActive());
    EXPECT_THAT(hub().GetSeenOfferPopups(), testing::Contains("ext_off_5")) << "the base upgrade's offer";

    relaunch();
    enterBase();
    // Five seconds are longer than the first visit needed to show the popup, so its absence comes
    // from the saved flag and not from reading too soon.
    runSeconds(5);
    EXPECT_FALSE(base().OfferPopup->MainObject->isActive()) << "once for each profile";
}

TEST_F(BaseScene, TheMenusRequestForCraftingIsHeardOnlyOnAVisitThatCouldHaveShownTheOffer) {
    // The offer being seen and being bought each suffice to leave the request unheard, so each is
    // tried without the other.
    struct Case {
        bool offerSeen;
        bool offerBought;
        bool popupOpens;
    };
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    // The purchase comes last: it stays.
    for (const Case test : {Case{false, false, true}, {true, false, false}, {false, true, false}}) {
        // Written for every case, so that no visit inherits the flag from the one before it.
        hub().SawBaseBuildingUpgradeOffer1() = test.offerSeen;
        if (test.offerBought) hub().AddVerifiedPurchase("ext_off_5", 7.99f);
        // A request that was heard is cleared, so it has to be made again for each visit, and the
        // cleared flag is how the check below recognises it.
        hub().ShowCraftingMenuOnBaseEnter = true;
        enterBase();
        runSeconds(3.2f);
        EXPECT_TRUE(base().EnteredTheBase);
        EXPECT_EQ(!hub().ShowCraftingMenuOnBaseEnter, test.popupOpens) << test.offerSeen << test.offerBought;
    }
}

TEST_F(BaseScene, TheFirstVisitCanBeReplayedWithAHundredCrystals) {
    // Has to exist before the command runs, since the command loads the scene again through a
    // transition.
    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}}, 3);
    enterBase();
    hub().addCrystals(700, "Test");
    ConsoleCommandManager::CallConsoleCommand("restartbasetut");
    // The balance is set to 100 outright, not topped up, so the 700 crystals added above are gone.
    EXPECT_EQ(hub().getCrystals(), 100);
    EXPECT_FALSE(hub().GetBaseBuilderData().TutorialSeen);
    // This reference turns empty once the old controller is destroyed. Without that condition the
    // wait could end at once on the old controller, which has long finished its start.
    const Ref<BaseController> before = &base();
    ASSERT_TRUE(runUntil([&] {
        const Ref<SceneObject> holder = SceneObject::findByName("BaseController");
        return !before && holder && holder->find<BaseController>()->ControllerFinishedStart;
    }));
    EXPECT_EQ(slot(kSlotOfGenerator).Level, 1) << "the scene comes again, with the generator back at its first level";
    // The first visit supplies a generator, which must replace the saved one and not stand beside
    // it.
    EXPECT_EQ(std::ranges::count(base().SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType), 1);
}

TEST_F(BaseScene, AStandingWorkshopKeepsItsIdBeforeTheFirstVisit) {
    // The workshop is saved while the tutorial has not been seen, so the first visit has to set up
    // its slots around it without moving it to another id.
    hub().GetBaseBuilderData().Slots.push_back(
        {.Id = 5, .Tier = 1, .Level = 2, .BuildingType = BUILDING_STANDARD_A, .State = STATE_COMPLETE});
    enterBase();
    EXPECT_EQ(slot(5).Id, 5);
    EXPECT_EQ(slot(5).BuildingType, BUILDING_STANDARD_A);
    runFrames();
    // The second launch shows that the first visit wrote the workshop back with its level, and did
    // not just display it.
    relaunch();
    enterBase();
    EXPECT_EQ(slot(5).Level, 2) << "a bought workshop is not lost with the next load";
}

}  // namespace
}  // namespace corvane
