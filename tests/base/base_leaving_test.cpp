/*
 * Covers the ways out of the base and the screens around them: the complete screen's timed fade,
 * the exit popup with its back key, the transition to the menu, fake buttons, the building list
 * with a hint and the small popup. The tests call the controller or a handler, then look at scene
 * objects and at the controller's own selection and panel count. The exit popup needs an unlocked
 * base, which standing or UnlockBase provides.
 */
#include "base/tutorial/base_building_fake_button_handler.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/tutorial/base_building_tutorial_complete_screen_handler.h"
#include "base/ui/base_building_panel.h"
#include "base_support.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

using BaseLeaving = BaseTest;

// The search takes in inactive children, so a closed popup that is switched off is found as well.
Ref<PopupHandler> exitPopup() {
    return SceneObject::findByName("BaseScreens")->findInChildren<PopupHandler>(Search::InactiveToo);
}

TEST_F(BaseLeaving, TheCompleteScreenFadesAwayByItselfOnlyWhenAsked) {
    standing({});
    enterBase();
    BaseBuildingTutorialCompleteScreenHandler& screen =
        *SceneObject::findByName("BaseScreens")
             ->findInChildren<BaseBuildingTutorialCompleteScreenHandler>(Search::InactiveToo);
    const Ref<SceneObject> panel(&screen.object());

    // The fade begins at 4.5 s and lasts 0.75 s, so the screen goes at 5.25 s. The checks fall at
    // 4.4, 4.9 and 5.4 s: one before, one during and one after it.
    screen.Show(4.5f);
    EXPECT_TRUE(panel->isActive());
    runSeconds(4.4f);
    EXPECT_TRUE(panel->isActive());
    runSeconds(0.5f);
    EXPECT_TRUE(panel->isActive()) << "it fades for 0.75 s first";
    runSeconds(0.5f);
    EXPECT_FALSE(panel->isActive());

    // Showing it again springs it in as before; its elements keep the fade of the last hide.
    screen.Show(0);
    // A delay of 0 means no hiding by itself, so the screen is still up after 10 s.
    runSeconds(10);
    EXPECT_TRUE(panel->isActive());
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(panel->findChild("Elements")->find<CanvasGroup>()->alpha(), 0);
}

TEST_F(BaseLeaving, TheExitPopupOpensOnlyOnceTheBaseIsUnlockedAndTheBackKeyShutsIt) {
    BaseController& base = enterBase();
    base.ShowExitToMenuPopup();
    EXPECT_FALSE(exitPopup()->IsOpened());
    // On a locked base neither the popup nor the direct exit does anything; the frames give a
    // scene change time to show if one had been asked for.
    base.ExitToMenu();
    runFrames(3);
    EXPECT_EQ(Scenes::active(), "BaseBuilding");

    base.UnlockBase();
    Time::setScale(0);
    base.ShowExitToMenuPopup();
    EXPECT_FALSE(exitPopup()->IsOpened()) << "not while paused";
    Time::setScale(1);
    base.ShowExitToMenuPopup();
    EXPECT_TRUE(exitPopup()->IsOpened());
    EXPECT_TRUE(base.BackToMenuPopupIsActive);
    // Opening adds one to the count of shown panels and closing takes it off again; the flag and
    // the count have to return together.
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 1);

    InputFeed::keyDown(Key::Escape);
    runFrames();
    InputFeed::keyUp(Key::Escape);
    runFrames(2);
    EXPECT_FALSE(exitPopup()->IsOpened());
    EXPECT_FALSE(base.BackToMenuPopupIsActive);
    EXPECT_EQ(base.NumberOfUiPanelIsShownAtTheMoment, 0);
    EXPECT_EQ(Scenes::active(), "BaseBuilding");
}

TEST_F(BaseLeaving, LeavingGoesToTheMenuAtFullSpeed) {
    // Leaving runs through the transition manager, so one has to exist before the popup is
    // confirmed.
    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    standing({});
    BaseController& base = enterBase();
    base.ShowExitToMenuPopup();
    ASSERT_TRUE(exitPopup()->IsOpened());
    Time::setScale(0.5f);
    exitPopup()->OnOkClick();
    EXPECT_EQ(Time::scale(), 1);
    // A player who has yet to play a mission is sent on to the intro.
    EXPECT_TRUE(runUntil(
        [] {
            return !TransitionManager::Instance()->isTransitioning() &&
                   Scenes::active() == GameData::Instance()->getStartingSceneName();
        },
        10));
}

TEST_F(BaseLeaving, AFakeButtonTapsItsSlotAndOneWithoutASlotNothing) {
    standing({});
    BaseController& base = enterBase();
    const auto button = [&](int slotId) {
        return spawn(formatText(
                         "BaseBuildingFakeButtonHandler: {{BaseControllerRef: /BaseController, AssignedSlotId: {0}}}",
                         slotId))
            ->find<BaseBuildingFakeButtonHandler>();
    };
    // An id of -1 stands for no slot, so the selection stays as it was.
    button(-1)->FakeButtonClick();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    button(3)->FakeButtonClick();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), 3);
    button(3)->FakeButtonClick();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
}

TEST_F(BaseLeaving, FakeButtonsHeldTogetherTapTheirSlotsWhenPressed) {
    standing({});
    BaseController& base = enterBase();
    // Doubled braces come out of formatText as single ones, and {0} puts the slot in both the name
    // and the assigned id. The button's own onClick calls the handler, so a click takes the route
    // that the scene binding lays down.
    const auto pick = [](int slotId) {
        return formatText(
            "{{name: Pick{0}, BaseBuildingFakeButtonHandler: {{BaseControllerRef: /BaseController, "
            "AssignedSlotId: {0}}}, Button: {{onClick: [{{target: ., call: "
            "BaseBuildingFakeButtonHandler.FakeButtonClick}}]}}}}",
            slotId);
    };
    spawn(
        "{name: Picker, BaseBuildingFakeButtonsHandler: {BaseControllerRef: /BaseController, FakeButtons: [./Pick3, "
        "./Pick0]}, children: [" +
        pick(3) + ", " + pick(0) + "]}");
    SceneObject::findByName("Picker/Pick3")->find<Button>()->click();
    // If the holder tapped the slot as well, the second tap would deselect it and leave -1, so the
    // 3 shows a single tap.
    runFrames(3);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), 3) << "the holder leaves its buttons' taps alone";
    SceneObject::findByName("Picker/Pick0")->find<Button>()->click();
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), 0);
}

TEST_F(BaseLeaving, TheListWithAHintOpensOnTheFreeSlotWithOnlyThatEntryOpen) {
    standing({{0, BUILDING_STANDARD_A}});
    BaseController& base = enterBase();
    base.ShowBuildingsListWithHint(BUILDING_STANDARD_G, "Build me");
    runFrames(2);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), 1);
    ASSERT_TRUE(SceneObject::findByName("BuildingList"));
    int hinted = 0;
    for (const Ref<SceneObject>& entry :
         SceneObject::findByName("BuildingList/Panel/Scroll/Viewport/Content")->children()) {
        const bool isCrate = entry->find<BaseBuildingPanel>()->GetAssignedBuildingType() == BUILDING_STANDARD_G;
        const auto shown = [&](std::string_view part) {
            const auto children = entry->children();
            const auto found =
                std::ranges::find_if(children, [&](const Ref<SceneObject>& c) { return c->name() == part; });
            return found != children.end() && (*found)->isActiveSelf();
        };
        hinted += shown("Hint") ? 1 : 0;
        EXPECT_EQ(shown("Hint"), isCrate);
        EXPECT_EQ(shown("Cover"), !isCrate);
    }
    // The comparisons in the loop would also pass for a list without a crate entry; the count
    // rules that out.
    EXPECT_EQ(hinted, 1);
}

TEST_F(BaseLeaving, TheBasePopupShowsTheAmountInItsMiddleWhenItHasTheBlock) {
    // Closed, as the scene keeps it until it is needed.
    const auto popup = spawn(R"(
        name: Popup
        active: false
        BaseBuildingPopupHandler: {ResourcesInTheMiddle: ./Amount, ResourceAmountInTheMiddle: ./Amount/Text}
        children: [{name: Amount, active: false, children: [{name: Text, rect: {size: 100}, Text: {}}]}])");
    // The popup stays inactive during the call, so the check below looks at the block's own
    // switch, not at whether it is visible.
    popup->find<BaseBuildingPopupHandler>()->ShowResourcesInTheMiddle(37);
    const SceneObject& amount = popup->child(0);
    EXPECT_TRUE(amount.isActiveSelf());
    EXPECT_EQ(amount.child(0).find<Text>()->text(), "37");

    // Neither field is bound here; the call has to pass over them without logging an error.
    spawn("{active: false, BaseBuildingPopupHandler: {}}")
        ->find<BaseBuildingPopupHandler>()
        ->ShowResourcesInTheMiddle(5);
    EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace corvane
