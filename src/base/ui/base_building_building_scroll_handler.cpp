/*
 * Builds a row of entries from the building configuration for the slot selected in the base
 * controller, and tears it down again. `ShowBuildingList` filters the types in `BuildingsOrder`,
 * creates and fills one panel for each that passes, then marks the list as open in the controller
 * and on the window stack; `HideBuildingList` takes these marks back. Entries exist only between
 * the two, so `RefreshBuildingsList` and `AutoBuyBuildingClick` work on whatever the last showing
 * left in the container. A hint has to be set before the showing it is meant for, because it is
 * applied while the entries are made.
 */
#include "base/ui/base_building_building_scroll_handler.h"

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_rendered_textures.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

void BaseBuildingBuildingScrollHandler::describe(Type<BaseBuildingBuildingScrollHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, TutorialHandler, BuildingsScroll, BuildingsContainer,
                    BuildingsContainerNoElementsText, BuildingsContainerElementPrefab, BuildingsOrder,
                    BaseBuildingInGameTutorialRef, CloseButton);
    DESCRIBE_STATE(type, ShowHintOnBuilding, ShowHintOnBuildingType, HintTextToShow, SlotIndexSelectedByPlayer);
    DESCRIBE_METHODS(type, ShowBuildingList, HideBuildingList);
}

// The close button appears only once the tutorial has been seen, which is checked anew each time
// the list is switched on.
void BaseBuildingBuildingScrollHandler::onEnable() { setActiveIfAny(CloseButton, BaseController->GetTutorialSeen()); }

void BaseBuildingBuildingScrollHandler::clearEntries() {
    for (const Ref<SceneObject>& entry : BuildingsContainer->children()) destroyNow(entry);
}

// Does nothing but copy the selected index when that index belongs to no slot. Otherwise it ends
// either in the panel for a build running elsewhere or in a freshly filled list.
void BaseBuildingBuildingScrollHandler::ShowBuildingList() {
    const bool TutorialSeen = BaseController->GetTutorialSeen();
    SlotIndexSelectedByPlayer = BaseController->GetSlotIndexSelectedByPlayer();
    const int slotBeingBuilt = BaseController->SlotBeingBuiltIndex();
    const BaseSlot* slot = BaseController->slotWithId(SlotIndexSelectedByPlayer);
    if (!slot) return;

    // During the tutorial the row cannot be dragged sideways.
    if (const Ref<ScrollView> scroll = BuildingsScroll->find<ScrollView>()) scroll->horizontal = TutorialSeen;
    if (BaseController->GetBuildingListPanelIsActive()) clearEntries();
    BaseController->SetBuildingListPanelIsActive(true);
    // One build at a time: the one that runs elsewhere may be finished for gems instead.
    if (slotBeingBuilt != -1 && slotBeingBuilt != SlotIndexSelectedByPlayer) {
        // This way out comes before the entries are made and the hint is reset, so a pending hint
        // waits for the next full showing.
        BaseController->ShowUpgradeInProgressPanel();
        return;
    }
    // Until the tutorial has been seen, the back key is not given the action that closes the list.
    if (TutorialSeen) {
        AndroidBackButtonManager::Instance()->SetAndroidBackButton(
            {BaseController, &corvane::BaseController::HideBuildingListByClickingOutside});
    }

    setActiveIfAny(BuildingsContainerNoElementsText, false);
    BuildingsScroll->setActive(true);
    object().setActive(true);
    // Old entries must go before new ones are placed, since positions are counted from zero again.
    clearEntries();

    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    const Ref<BaseBuildingRenderedTextures> icons = BaseBuildingRenderedTextures::Instance();
    // Entry width sets the spacing. At a width of 376 the step is (376 + 24) / 5 = 80, which puts
    // the first entry at 2.5 * 80 = 200 and the second at 7.5 * 80 = 600.
    const Ref<UiRect> entryRect = BuildingsContainerElementPrefab->find<UiRect>();
    // An entry and the gap after it span five steps.
    const float step = entryRect ? (entryRect->width() + kEntryGap) / kEntryPitch : 1;
    // Counts the entries made, not the types looked at, so a type that is skipped leaves no gap in
    // the row.
    int n = 0;
    for (const BaseBuildingType T : BuildingsOrder) {
        const BuildingConfig* C = config->BuildingsConfigurationDictionary.get(T);
        // A type is offered only if it has a configuration, its maximum level equals the number of
        // levels listed for it, and it fits the slot's type.
        if (!C || C->MaximumBuildLevel != std::ssize(C->BuildLevels) || slot->Type != C->SlotType) continue;
        // A maximum of 0 or below means no limit. With a maximum of 2, the type drops out once two
        // are built.
        if (C->MaximumNumberOfInstances >= 1 && BaseController->GetAlreadyBuiltNumber(T) >= C->MaximumNumberOfInstances)
            continue;

        TimeUnit unit = TimeUnit::TIMEUNIT_SECOND;
        int amount = 0;
        // The first element holds the time of the first build. A missing one leaves 0 seconds, and
        // with time gates off the amount is 0 while the unit is kept.
        if (!C->BuildTimesAsArray.empty() && C->BuildTimesAsArray.front()) {
            unit = C->BuildTimesAsArray.front()->TimeUnit;
            amount = BaseController->GetTimeGatesEnabled() ? C->BuildTimesAsArray.front()->TimeUnitsAmount : 0;
        }
        int crystals = 0, coins = 0;
        if (!C->BuildPricesAsArray.empty() && C->BuildPricesAsArray.front()) {
            crystals = C->BuildPricesAsArray.front()->CrystalAmount;
            coins = C->BuildPricesAsArray.front()->CoinAmount;
        }

        const Ref<SceneObject> entry = instantiate(BuildingsContainerElementPrefab);
        entry->setParent(BuildingsContainer, Keep::LocalPose);
        entry->setActive(true);
        // Along the container, from its left edge.
        if (const Ref<UiRect> placed = entry->find<UiRect>())
            placed->setAnchoredPosition({(kFirstEntryOffset + kEntryPitch * static_cast<float>(n)) * step, 0});

        // The prefab must carry a `BaseBuildingPanel`, as all of the entry's content goes in
        // through it.
        BaseBuildingPanel& panel = *entry->find<BaseBuildingPanel>();
        panel.SetBuildingIcon(icons ? icons->GetBuildingIconTexture(T, 1) : AssetRef<RenderTexture>());
        panel.SetName(Localizer::text(C->Name));
        panel.SetDescription(Localizer::text(C->Description));
        panel.SetBuildTime(unit, amount);
        panel.SetCrystalsAmount(crystals);
        panel.SetCoinsAmount(coins);
        panel.SetBuildingType(T);
        panel.SetFirstBuild(true);
        // Numbered by place in the row, so the third entry offered gets "BuildButton_2".
        panel.SetFakeButtonName("BuildButton_" + std::to_string(n));
        ++n;

        // The level check is asked about the next level, the price check about the present one: 1
        // and 0 for a slot at level 0. Any result but 0 goes to the panel as it is and skips the
        // price check; -1 stands for coins or resources that fall short.
        const int needed = BaseController->CheckBuildingUpgradeByPlayerLevelAvailability(*C, slot->Level + 1);
        if (needed != 0) {
            panel.SetBuildingAvailability(needed);
        } else {
            panel.SetBuildingAvailability(0);
            if (!BaseController->CheckBuildingUpgradeByCoinsAndResourcesAvailability(*C, slot->Level))
                panel.SetBuildingAvailability(-1);
        }
        if (ShowHintOnBuilding) {
            if (T == ShowHintOnBuildingType) {
                panel.ShowHint(HintTextToShow);
            } else {
                panel.SetTutorialCover(true);
            }
        }
    }
    // The content width follows the number of entries, without the last gap: two entries at a step
    // of 80 give 5 * 2 * 80 - 24 = 776.
    if (const Ref<UiRect> content = BuildingsContainer->find<UiRect>())
        content->setWidth(kEntryPitch * static_cast<float>(n) * step - kEntryGap);
    if (n == 0) setActiveIfAny(BuildingsContainerNoElementsText, true);

    BaseController->SetBuildingListPanelIsActive(true);
    BaseController->SetOnUiPanelIsShownAction(true);
    GameData::Instance()->pushWindowOnStack(Ref<SceneObject>(&object()));
    // The index is held only while the list is being filled; afterwards the getter returns -1
    // again.
    SlotIndexSelectedByPlayer = -1;
    ShowHintOnBuilding = false;
}

// The counterpart of a full showing: the window pushed there is popped here, so the two calls have
// to stay paired.
void BaseBuildingBuildingScrollHandler::HideBuildingList() {
    clearEntries();
    object().setActive(false);
    BaseController->SetBuildingListPanelIsActive(false);
    BaseController->SetOnUiPanelIsShownAction(false);
    AndroidBackButtonManager::Instance()->ClearAndroidBackButton();
    BaseController->ResetNumberOfUiPanelIsShownAtTheMoment();
    GameData::Instance()->popLastWindowFromStack();
}

// Only updates the availability of entries already there. Types that have since become possible or
// impossible are added or dropped at the next showing.
void BaseBuildingBuildingScrollHandler::RefreshBuildingsList() {
    if (!BaseController->GetBuildingListPanelIsActive()) return;
    for (const Ref<SceneObject>& entry : BuildingsContainer->children()) {
        if (const Ref<BaseBuildingPanel> panel = entry->find<BaseBuildingPanel>())
            panel->RefreshCoinAndResourceBuildingAvailability();
    }
}

// Works only while the list holds an entry of that type; otherwise nothing happens.
void BaseBuildingBuildingScrollHandler::AutoBuyBuildingClick(BaseBuildingType BuildingType) {
    for (const Ref<SceneObject>& entry : BuildingsContainer->children()) {
        const Ref<BaseBuildingPanel> panel = entry->find<BaseBuildingPanel>();
        if (!panel || panel->GetAssignedBuildingType() != BuildingType) continue;
        // The build hides the list, and its entries with it.
        panel->AutoBuildPress();
        // The loop must stop here, because the press may have destroyed the children it walks
        // over.
        return;
    }
}

void BaseBuildingBuildingScrollHandler::SetBuildingListHintOnBuilding(BaseBuildingType showHintOnBuildingType,
                                                                      const std::string& hintTextToShow) {
    ShowHintOnBuilding = true;
    ShowHintOnBuildingType = showHintOnBuildingType;
    HintTextToShow = hintTextToShow;
}

}  // namespace corvane
