/*
 * Checks the selected slot against the building's configuration, fills the shared panel script
 * with the figures for its level, and reports the panel's state to the base controller. The
 * upgrade handler reads time and price rows through the slot's activity handler, then marks
 * whether the player may build; the max-level handler shows information alone. Both clear their
 * active flag before any check, so an early return leaves the panel marked as closed. Opening also
 * redirects the Android back key and puts the object on the window stack, which hiding or
 * disabling takes back.
 */
#include "base/ui/base_building_upgrade_panel_handlers.h"

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/ui/base_building_panel.h"
#include "engine/scene/describe.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

// Stands in as one hour when no build-time row can be found, so the panel still has a duration to
// show.
constexpr int kFallbackBuildHours = 1;

AndroidBackButtonManager& backKey() { return *AndroidBackButtonManager::Instance(); }

/// Whether the building's tables have a row for every level, and one above `level`.
bool levelsFit(const BuildingConfig& C, int nextLevel) {
    // With MaximumBuildLevel 6 and six rows, a next level of 6 fits and 7 does not; five rows
    // would fail for any level, because the table and its stated maximum disagree.
    return C.MaximumBuildLevel >= nextLevel && C.MaximumBuildLevel == std::ssize(C.BuildLevels);
}

template <class Row>
const Row* rowAt(const RowsByLevel<Row>& rows, int level) {
    // Levels count from 1 and rows from 0, so level 3 reads rows[2]. An empty table, a level out
    // of range or an unfilled row gives null. The pointer refers into the table itself and must
    // not outlive it.
    return !rows.empty() && level >= 1 && level <= std::ssize(rows) && rows[level - 1] ? &*rows[level - 1] : nullptr;
}

}  // namespace

void BaseBuildingUpgradePanelHandler::describe(Type<BaseBuildingUpgradePanelHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, BuildingUpgradePanelScript);
    DESCRIBE_METHODS(type, ShowUpgradePanel);
}

void BaseBuildingUpgradePanelHandler::onDisable() { GameData::Instance()->popLastWindowFromStack(); }

void BaseBuildingUpgradePanelHandler::ShowUpgradePanel() {
    if (!BuildingUpgradePanelScript) BuildingUpgradePanelScript = find<BaseBuildingPanel>();
    BaseController->SetUpgradePanelIsActive(false);
    const int selected = BaseController->GetSlotIndexSelectedByPlayer();
    const BaseSlot* slot = BaseController->slotWithId(selected);
    // An upgrade needs a standing building, so an empty slot at level 0 and a slot still under
    // construction both stop here, before anything is pushed on the window stack.
    if (!slot || slot->Level < 1 || slot->State == BaseSlotState::STATE_BUILDING) return;

    const int building = BaseController->SlotBeingBuiltIndex();
    // An index of -1 means that no slot is building. Another slot's build takes precedence and
    // leads to its progress panel, so two builds are not offered side by side.
    if (building != -1 && building != selected) {
        BaseController->SetOnUiPanelIsShownAction(false);
        BaseController->ShowUpgradeInProgressPanel();
    } else {
        const Ref<BaseSlotActivityHandler> activity = BaseController->activityOf(*slot);
        if (activity) activity->SetIsSelected(true);
        const BuildingConfig* C =
            BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(slot->BuildingType);
        const int L = slot->Level;
        if (slot->BuildingType != BaseBuildingType::BUILDING_NONE && C && activity && levelsFit(*C, L + 1)) {
            BaseBuildingPanel& panel = *BuildingUpgradePanelScript;
            object().setActive(true);
            // The back key gets the handler that does nothing first, and is pointed at the
            // controller further down once the tutorial has been seen.
            backKey().SetAndroidBackButton({this, &BaseBuildingUpgradePanelHandler::HideUpgradePanel});

            TimeUnit unit = TimeUnit::TIMEUNIT_HOUR;
            int amount = kFallbackBuildHours;
            // The search reports its row through this variable. If it stays at -1, rowAt returns
            // null and the fallback duration is kept.
            int timeLevel = -1;
            activity->FindBuildTimeCfgLevel(timeLevel, L);
            if (const BuildingTimeConfig* time = rowAt(C->BuildTimesAsArray, timeLevel)) {
                unit = time->TimeUnit;
                // With time gates switched off the row's unit is kept but the amount becomes 0.
                amount = BaseController->GetTimeGatesEnabled() ? time->TimeUnitsAmount : 0;
            } else {
                Debug::LogError("Wrong Configuration of BuildTimes...");
            }
            // A missing price row is logged and leaves both prices at 0, and the instant price
            // below is then worked out from 0 crystals.
            int crystals = 0, coins = 0;
            int priceLevel = -1;
            activity->FindBuildPriceCfgLevel(priceLevel, L);
            if (const BuildingPriceConfig* price = rowAt(C->BuildPricesAsArray, priceLevel)) {
                crystals = price->CrystalAmount;
                coins = price->CoinAmount;
            } else {
                Debug::LogError("Wrong Configuration of BuildPrices...");
            }

            panel.SetUpgradeBuildingInformation(*C, L);
            panel.ShowBuildingIcon(true, C->Type, L);
            panel.SetBuildTime(unit, amount);
            panel.SetCrystalsAmount(crystals);
            panel.SetCoinsAmount(coins);
            // The instant price depends on the crystal price alone; coins do not enter into it.
            panel.SetInstantGemsAmount(BaseController::InstantUpgradeGems(crystals));
            panel.SetBuildingType(C->Type);
            panel.SetFirstBuild(false);

            // The player-level check asks about the level to be reached, L + 1, while the coin and
            // resource check takes the current level L. Its result is 0 when the level is no
            // obstacle.
            const int needed = BaseController->CheckBuildingUpgradeByPlayerLevelAvailability(*C, L + 1);
            if (needed != 0) {
                panel.SetBuildingAvailability(needed);
            } else {
                panel.SetBuildingAvailability(0);
                // Affordability is tested just when the player level suffices, so a level
                // requirement takes precedence on the panel. The panel receives 0 for available,
                // -1 for too few coins or resources, and the nonzero requirement otherwise.
                if (!BaseController->CheckBuildingUpgradeByCoinsAndResourcesAvailability(*C, L))
                    panel.SetBuildingAvailability(-1);
            }

            BaseController->SetUpgradePanelIsActive(true);
            BaseController->SetOnUiPanelIsShownAction(true);
            if (BaseController->GetTutorialSeen()) {
                // The cast selects the form of HideUpgradePanel that takes no arguments. The class
                // name is qualified because the member BaseController hides it inside this class.
                backKey().SetAndroidBackButton({BaseController, static_cast<void (corvane::BaseController::*)()>(
                                                                    &corvane::BaseController::HideUpgradePanel)});
            }
        }
    }
    // The window goes on the stack also when the panel stayed shut or the complete-now panel opened instead.
    BaseController->UpdateBuildingOrUpgradePanels();
    GameData::Instance()->pushWindowOnStack(Ref<SceneObject>(&object()));
}

void BaseBuildingUpgradePanelHandler::RefreshUpgradePanel() {
    if (BaseController->GetUpgradePanelIsActive() && !BuildingUpgradePanelScript)
        BuildingUpgradePanelScript = find<BaseBuildingPanel>();
}

void BaseBuildingMaxLevelPanelHandler::describe(Type<BaseBuildingMaxLevelPanelHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, BuildingMaxPanelScript);
    DESCRIBE_METHODS(type, ShowMaxPanel, HideMaxPanel);
}

void BaseBuildingMaxLevelPanelHandler::ShowMaxPanel() {
    if (!BuildingMaxPanelScript) BuildingMaxPanelScript = find<BaseBuildingPanel>();
    BaseController->SetMaxPanelIsActive(false);
    const BaseSlot* slot = BaseController->slotWithId(BaseController->GetSlotIndexSelectedByPlayer());
    // The slot must be finished as well as at its top level, and each refusal returns before the
    // push below, so a panel that stays shut leaves no entry on the window stack.
    if (!slot || slot->Level != slot->MaxLevel || slot->State != BaseSlotState::STATE_COMPLETE ||
        slot->BuildingType == BaseBuildingType::BUILDING_NONE)
        return;
    const BuildingConfig* C = BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(slot->BuildingType);
    // The slot's own MaxLevel is not enough: the configuration must name the same maximum and hold
    // one row per level, since the panel is filled from it.
    if (!C || std::ssize(C->BuildLevels) != C->MaximumBuildLevel || C->MaximumBuildLevel != slot->Level) return;

    object().setActive(true);
    backKey().SetAndroidBackButton({BaseController, &corvane::BaseController::HideMaxPanel});
    BaseBuildingPanel& panel = *BuildingMaxPanelScript;
    panel.SetUpgradeBuildingInformation(*C, slot->Level);
    panel.ShowBuildingIcon(true, C->Type, slot->Level);
    panel.SetBuildingType(C->Type);
    panel.SetFirstBuild(false);
    BaseController->SetMaxPanelIsActive(true);
    BaseController->SetOnUiPanelIsShownAction(true);
    GameData::Instance()->pushWindowOnStack(Ref<SceneObject>(&object()));
}

// Undoes what ShowMaxPanel set up: the flags, the rendered icon, the back key and the stack entry.
// Call it just for a panel that was opened, because the pop takes the last window on the stack.
void BaseBuildingMaxLevelPanelHandler::HideMaxPanel() {
    BaseController->SetMaxPanelIsActive(false);
    BaseController->SetOnUiPanelIsShownAction(false);
    if (BuildingMaxPanelScript) BuildingMaxPanelScript->HideAllTextureRendered();
    backKey().SetAndroidBackButton({});
    object().setActive(false);
    GameData::Instance()->popLastWindowFromStack();
}

}  // namespace corvane
