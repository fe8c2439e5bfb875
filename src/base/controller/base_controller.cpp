/*
 * Runs the base in three modes: the playable base, the one shown in the menu and a spectator's
 * view. Start-up reads the remote switches, prepares the slots and, in the playable base, starts
 * the upgrade offer's routine. Every update then walks `SlotList`, the state that nearly
 * everything here shares, and lets the handler of each activated slot do the building and grinding
 * that the mode allows. Pausing and resuming only record times, which a later update settles
 * before the slots advance. The console commands change the same state directly.
 */
#include "base/controller/base_controller.h"

#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/menu/base_details_popup_handler.h"
#include "base/menu/space_base_button_updater.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/ui/base_building_fly_to_topbar_handler.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "base/ui/base_currency_effects_handler.h"
#include "campaign/text/typewriter.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/paths/pathfinder.h"
#include "level/session/level_controller.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/offers/shop_offers_manager.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

using enum BaseControllerMode;

constexpr std::string_view kResource = "BaseBuilding";
/// The crystals that finishing the first visit gives.
constexpr int kUnlockGift = 50;
/// The offer of a coin-mint upgrade, and the purchase that makes it pointless.
constexpr std::size_t kUpgradeOfferIndex = 7;
constexpr std::string_view kUpgradeOfferPurchase = "ext_off_5";
// Both delays are in seconds and count from the moment the offer is decided, not from the start of
// the scene.
constexpr float kUpgradeOfferDelay = 3;
constexpr float kCraftingPopupDelay = 2;
constexpr int kCoinMintLevelForOffer = 2;

// Dereferences the instance without a test, so the game data must exist before a controller
// starts.
GameData& hub() { return *GameData::Instance(); }

}  // namespace

void BaseController::describe(Type<BaseController>& type) {
    // Crafting crates.
    DESCRIBE_FIELDS(type, BaseBuildingCrateCraftingPopup);
    DESCRIBE_STATE(type, CrateCraftingEndTime, CrateCraftingSlotIndex, CrateClaimSlotIndex);
    DESCRIBE_METHODS(type, OpenBaseBuildingCrateCraftingPopupFromButton, CloseBaseBuildingCrateCraftingPopup);
    // A scene may leave some of these references empty, for instance `MainCanvas`,
    // `ResourceTransportObject` and `OfferPopup`: the code tests them before use and skips that
    // step.
    DESCRIBE_FIELDS(
        type, ControllerMode, DoNotLoadSavedData, AttackQuestionPanel, InterruptedPauseSeconds, BaseCanvas, MainCanvas,
        BuildingCompletedLightEffectPrefab, ExitToMenuPopupScreen, OutOfSpaceBaseTeleportEffectPrefab,
        CrystalsCurrencyEffectsHandler, GemsCurrencyEffectsHandler, BaseBuildingPinchToZoomAndSlideToMove,
        IngameActionPanel, AttackButton, JoystickPlacer, MaxBuildingPanel, UpgradeBuildingPanel, UpgradeInProgressPanel,
        RepairBuildingPanel, GemsShopPanel, CurrenciesPanel, CurrenciesPanelCrystalsImage, ResourceAmountText,
        CoinAmountText, GemsAmountText, PlayerLevelText, RenderToTextureCamera, MainCamera, BaseCamera, UiCamera,
        TutorialHandCamera, BuildingTypewriter, BaseUnderAttackText, ResourceTransportObject, BuildingsScroll,
        BaseBuildingObjectivePopup, BaseUpgradePanelBuildingOverrideMaterial, SlotShineNotActiveDelay,
        StartBuildingSound, BuildingCompletedSound, OfferPopup, CrateCraftingButtonHint, MenuNotificationCount,
        MenuNotificationUpdateInterval, MenuNotificationDisplayOnAllPanels, MenuSpaceBaseNotificationHint,
        PanelsManager, SpaceBasePanel, RenderCameraGalaxy, SpaceBaseSunWrapper, CrystalsCounter,
        CrystalsTransportObject, CrystalsTransportObjectStartPositionReference, CrystalsPanelCrystalsImage,
        FlyingCrystalsPrefab, MenuNotificationCheckTime, CurrentTier, AutoResourcePickup, MenuModeMaxUpdateTime,
        TurnOnSlotColliders, TutorialHandler, BaseBuildingPopup, SmallNotificationHintHandler,
        BaseDetailsPopupHandlerRef, UpdateMenuSpaceBaseHintDefaultUpdateTime);
    DESCRIBE_STATE(type, SlotIndexSelectedByPlayer, PreviousSlotIndexSelectedByPlayer, slotBeingBuiltIndex,
                   processOfflineResources, TutorialSeen, PauseStart, PauseEnd, NumberOfUiPanelIsShownAtTheMoment,
                   ControllerFinishedStart, IsTutorialTapLocked, IsTutorialSwipeLocked, TypeToLimitTap,
                   TutorialActiveBuilding, EnteredTheBase, ShowBaseDebugInfo, RemoteConfig_Enabled,
                   RemoteConfig_TimeGatesEnabled, SpaceBaseInMenuVisibile, CurrentMenuNotificationText);
    DESCRIBE_METHODS(type, StartBuilding, UpgradeBuilding, InstantUpgradeBuilding, CompleteBuildingNowFromButton,
                     CancelBuilding, ClaimCurrentlyGrindedCrystals, PauseBase, ResumeBase, ShowExitToMenuPopup,
                     DoNotExitToMenu, ExitToMenu, ShowBuildingsList, ShowUpgradePanel,
                     HideBuildingListByClickingOutside, HideUpgradePanelByClickingOutside, HideMaxPanel,
                     HideUpgradeInProgressPanelByClickingOutside, ClearSLideAction, SetIsTutorialTapLocked,
                     SetIsTutorialSwipeLocked, SetTutorialActiveBuilding);
    DESCRIBE_METHODS(type, ShowGemsShop, HideGemsShop, ShowShopForCrystalsFromTopbar, ShowShopForGemsFromTopbar,
                     HideCurrenciesPanel, RestoreCurrenciesPanel);
}

// The `true` is the fallback of each switch, so the base and its time gates stay on unless the
// configuration says otherwise.
void BaseController::ReadRemoteConfiguration() {
    RemoteConfig_Enabled = RemoteConfigManager::GetResourceAttribute(kResource, "Enabled", true);
    RemoteConfig_TimeGatesEnabled = RemoteConfigManager::GetResourceAttribute(kResource, "TimeGatesEnabled", true);
}

void BaseController::onStart() {
    ReadRemoteConfiguration();
    PlayerObject = SceneObject::findByTag("Player");
    // Inside the class, `LevelController` means the field, which hides the type of the same name;
    // the type therefore has to be written with its namespace. If the object is not found,
    // `CheckingForNecessaryObjectsInUpdate` tries again in the playable base.
    if (const Ref<SceneObject> level = SceneObject::findByName("LevelController"))
        LevelController = level->find<corvane::LevelController>();

    MakeTerrainLevelDissapear();
    RegisterConsoleCommands();

    for (const ResourceAmountConfig& capacity : BaseBuildingConfig::Instance()->MaximumResourceCapacity)
        DefaultMaximumResourceCapacityDict.insert(capacity.GrindType, capacity.Amount);

    if (ControllerMode == MODE_STANDARD) {
        setActiveIfAny(ResourceAmountText, true);
    } else {
        setActiveIfAny(CoinAmountText, false);
    }
    setActiveIfAny(PlayerLevelText, false);
    UpdateCurrencyTexts();

    // The slots have to be activated before `ResetTutorialInBase` below, which empties some of
    // them and places a building.
    ActivateBaseSlots();
    CheckBaseSlotsBeforeTutorial();
    UpdateInGameBuildingAbilities();
    ReadBaseBuildingCraftingData();

    if (ControllerMode == MODE_STANDARD) {
        if (const Ref<Pathfinder> pathfinder = Pathfinder::Instance()) pathfinder->init();
    }
    UpdateMenuNotification();
    // Until the tutorial has been seen, each start puts its building back to a fresh level 1.
    if (!TutorialSeen) ResetTutorialInBase();
    ControllerFinishedStart = true;

    if (ControllerMode == MODE_STANDARD) {
        setActiveIfAny(GemsShopPanel, false);
        if (ResourceTransportObject) {
            // Crystals that fly to the top bar report their arrival here. `onDisable` takes the
            // subscription back, so that the badge does not call a controller that is no longer
            // active.
            if (const auto badge = ResourceTransportObject->find<BaseBuildingFlyToTopbarHandler>())
                badge->OnTrasportCompleteAction.add(this, &BaseController::CrystalsReachTopBar);
        }
    }
    Utils::FixTapSwipeProblem();
    if (ControllerMode == MODE_STANDARD) {
        if (MainCanvas) hub().setRootWindowOnStack(Ref<SceneObject>(&MainCanvas->object()));
        // The handle is kept because `ShowBuildingUpgradeOfferIfAvailable` stops the routine
        // through it. The crafting routine below is started without one.
        BuildingUpgradeOfferCoroutine = start(CheckIfBuildingUpgradeOfferIfAvailable());
    }
    start(CraftingRoutine());
}

void BaseController::onDisable() {
    if (ResourceTransportObject) {
        if (const auto badge = ResourceTransportObject->find<BaseBuildingFlyToTopbarHandler>())
            badge->OnTrasportCompleteAction.removeOwnedBy(*this);
    }
}

void BaseController::onUpdate() {
    // The switch halts the updates only; `onStart` has done its work by then.
    if (!RemoteConfig_Enabled) return;
    CheckingForNecessaryObjectsInUpdate();
    // Without slots nothing below runs, so the payment for the time away also waits until there
    // are some.
    if (SlotList.empty()) return;

    if (ControllerMode == MODE_MENU) {
        UpdateMenu();
        UpdateBaseInMenuShown();
        // In the menu the slots advance only once per `MenuModeMaxUpdateTime`, while the two calls
        // above run every frame. The interval is subtracted rather than zeroed, to keep the
        // remainder: with a limit of 1 second and frames of 0.4, the third frame reaches 1.2, lets
        // the slots run and carries 0.2 over.
        MenuModeCurrentDeltaTime += Time::delta();
        if (MenuModeCurrentDeltaTime < MenuModeMaxUpdateTime) return;
        MenuModeCurrentDeltaTime -= MenuModeMaxUpdateTime;
    }
    // A one-time request: the flag stays set until a frame allows the colliders, then clears
    // itself.
    if (ControllerMode == MODE_STANDARD && TurnOnSlotColliders && CanSlotCollidersBeTurnedOn()) {
        TurnOnSlotColliders = false;
        SetSlotColliders(true);
    }
    // Has to come before the loop, so that a finished pause is settled before the same frame
    // builds or grinds.
    PauseResumeHandlingInUpdate();

    for (const BaseSlot& slot : SlotList) {
        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        if (!activity || !activity->IsActivated()) continue;
        // A spectator's base is brought up to date in a single pass. The flag is set after the
        // loop, because setting it inside would leave every slot after the first without its
        // update.
        if (ControllerMode == MODE_SPECTATOR && BuildingsUpdatedInSpectatorMode) continue;
        activity->BuildingUpdate();
        if (ControllerMode == MODE_MENU && TutorialSeen) activity->SimpleGrindingUpdate();
        if (ControllerMode == MODE_STANDARD) activity->GrindingUpdate(processOfflineResources);
    }

    if (ControllerMode == MODE_SPECTATOR) BuildingsUpdatedInSpectatorMode = true;
    // The first full update in the playable base pays for the time away. The loop above has passed
    // the flag to every `GrindingUpdate`, and the totals in `CurrentResourceProduced` are paid
    // here, once all slots have run.
    if (ControllerMode == MODE_STANDARD && processOfflineResources) {
        for (const auto& [resource, amount] : CurrentResourceProduced) {
            if (amount <= 0) continue;
            // Storage limits the payment unless resources are picked up automatically: 500
            // produced with room for 200 pays 200, and the other 300 are dropped by the `clear`
            // below.
            const int paid = AutoResourcePickup ? amount : std::min(amount, GetMaximumStorageCapacity(resource));
            AddAmountOfResourceToPlayer(resource, paid, -1);
        }
        CurrentResourceProduced.clear();
        processOfflineResources = false;
    }
    UpdateUpgradeInProgressPanel();
}

void BaseController::CheckingForNecessaryObjectsInUpdate() {
    if (ControllerMode != MODE_STANDARD) return;
    if (!LevelController) LevelController = corvane::LevelController::Instance();
    if (PlayerObject && LevelController && LevelController->player) PlayerObject = LevelController->player;
}

// Only records the moment and saves. The slots are corrected after `ResumeBase` has set the other
// end. A spectator is turned away first, so that watching a base never stamps or saves it.
void BaseController::PauseBase() {
    if (ControllerMode == MODE_SPECTATOR) return;
    PauseStart = Utils::getSystemTimestamp();
    SaveBaseData();
}

void BaseController::ResumeBase() {
    if (ControllerMode == MODE_SPECTATOR) return;
    PauseEnd = Utils::getSystemTimestamp();
    SaveBaseData();
}

// -1 marks a time that is not set, so nothing happens until both ends are known. Stamps of 1000
// and 1060, for example, describe a pause of 60.
void BaseController::PauseResumeHandlingInUpdate() {
    if (ControllerMode != MODE_STANDARD || PauseStart == -1 || PauseEnd == -1) return;
    for (const BaseSlot& slot : SlotList) {
        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        if (activity && activity->IsActivated()) activity->PostPauseUpdate();
    }
    // Cleared only after the loop, so both ends still hold while the slots handle the pause. Left
    // set, they would apply the same pause again on the next frame.
    PauseStart = PauseEnd = -1;
    SaveBaseData();
}

// Changes the flag alone; the buildings stay as they are until the next `onStart` finds the
// tutorial unseen and resets its building.
void BaseController::LockBase() {
    TutorialSeen = false;
    SaveBaseData();
}

void BaseController::UnlockBase() {
    TutorialSeen = true;
    hub().addCrystals(kUnlockGift, "Base");
    // At once, with the gift: the menu's developer command is followed by no save of the base, and the base scene
    // would start from a profile that lacked the unlock, and pay its gift again at the first visit.
    SaveBaseData();
    // Makes by hand the call that a finished flight of crystals makes, since this gift does not
    // fly to the top bar.
    CrystalsReachTopBar(kUnlockGift);
}

void BaseController::ResetTutorialInBase() {
    // Walks a copy, so that a `ResetSlot` that changes `SlotList` cannot disturb the loop.
    // `ResetSlot` also serves the console and so takes its id as text: slot 3 is passed as "3".
    for (const BaseSlot& slot : std::vector(SlotList)) {
        if (slot.BuildingType == BaseBuildingType::BUILDING_STANDARD_B) ResetSlot(std::to_string(slot.Id));
    }
    // -1 means that no slot is being built. It is set before the new building is added, so that no
    // earlier construction counts as still under way.
    slotBeingBuiltIndex = -1;
    AddBuildingAtLevel(BaseBuildingType::BUILDING_STANDARD_B, 1, false);
}

// The flag and the crystals are saved before the active scene is requested again, because the new
// controller's `onStart` decides from the flag whether to reset the tutorial building.
void BaseController::RestartBaseTutorial() {
    constexpr int kCrystalsForAnotherGo = 100;
    TutorialSeen = false;
    hub().resetCrystals();
    hub().addCrystals(kCrystalsForAnotherGo, "Debug");
    ResourceAmountTextUpdate();
    SaveBaseData();
    TransitionManager::request(Scenes::active());
}

Routine BaseController::CheckIfBuildingUpgradeOfferIfAvailable() {
    while (true) {
        // The wait comes before the first check, so `onStart` has stored the handle by the time
        // the check stops this routine.
        co_await seconds(1);
        ShowBuildingUpgradeOfferIfAvailable();
    }
}

// Decides once per visit. Whichever branch is taken, the end stops the polling routine and sets
// `EnteredTheBase`, which rules out a second decision.
void BaseController::ShowBuildingUpgradeOfferIfAvailable() {
    // The menu's request for the crafting popup is only heard on a visit that could have shown the offer.
    if (TutorialSeen && !EnteredTheBase && !hub().SawBaseBuildingUpgradeOffer1() &&
        !contains(hub().GetVerifiedPurchasesIds(), std::string(kUpgradeOfferPurchase))) {
        // The mint must be finished and at exactly level 2: one at level 3, or one still being
        // upgraded, does not count.
        const bool mintAtOfferLevel = std::ranges::any_of(SlotList, [](const BaseSlot& slot) {
            return slot.BuildingType == BaseBuildingType::BUILDING_STANDARD_C && slot.Level == kCoinMintLevelForOffer &&
                   slot.State == BaseSlotState::STATE_COMPLETE;
        });
        if (mintAtOfferLevel) {
            // Marked as seen and saved when the offer is decided, not when it opens 3 seconds
            // later. The delayed routine is separate from the polling one, so stopping that one
            // below does not cancel it.
            hub().SawBaseBuildingUpgradeOffer1() = true;
            start(ShowBuildingUpgradeOfferDelayed(kUpgradeOfferDelay));
            hub().savePlayerData();
        } else if (hub().ShowCraftingMenuOnBaseEnter) {
            callAfter(kCraftingPopupDelay, &BaseController::OpenBaseBuildingCrateCraftingPopup);
        }
    }
    BuildingUpgradeOfferCoroutine.stop();
    EnteredTheBase = true;
}

Routine BaseController::ShowBuildingUpgradeOfferDelayed(float DelayTime) {
    co_await seconds(DelayTime);
    // Tested after the wait, when the popup is about to be filled. If the popup, the manager or
    // its configuration is missing, the routine ends without showing anything.
    if (!OfferPopup) co_return;
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    if (!offers || !offers->ShopOffersConfig) co_return;
    const std::vector<ShopOffer>& list = offers->ShopOffersConfig->ShopOffersList;
    // Index 7 needs a list of at least eight offers.
    if (list.size() <= kUpgradeOfferIndex) co_return;
    OfferPopup->SetDisplayedOffer(list[kUpgradeOfferIndex]);
    setActiveIfAny(OfferPopup->MainObject, true);
}

void BaseController::RegisterConsoleCommands() {
    using Commands = ConsoleCommandManager;
    // Each command is bound to this controller, either to a method without arguments or, as with
    // `ResetSlot`, `ShowBaseDebug` and `SetCrystals`, to one that takes a text.
    Commands::RegisterConsoleCommand("resetbase", {this, &BaseController::ResetBase},
                                     "Reset whole base to start state");
    Commands::RegisterConsoleCommand("resetbaseslot", {this, &BaseController::ResetSlot},
                                     "Reset slot given by [SlotId]");
    Commands::RegisterConsoleCommand("showbasedebug", {this, &BaseController::ShowBaseDebug},
                                     "Show debug information on the slots [true/false]");
    Commands::RegisterConsoleCommand("resetbasecrystals", {this, &BaseController::ResetCrystals},
                                     "Resets number of Crystal Resources");
    Commands::RegisterConsoleCommand("setbasecrystals", {this, &BaseController::SetCrystals},
                                     "Sets number of Crystal Resources");
    Commands::RegisterConsoleCommand("pausebase", {this, &BaseController::PauseBase}, "Pause Building and Grinding");
    Commands::RegisterConsoleCommand("resumebase", {this, &BaseController::ResumeBase}, "Resume Building and Grinding");
    Commands::RegisterConsoleCommand("unlockbase", {this, &BaseController::UnlockBase},
                                     "Mark Base Tutorial as seen...");
    Commands::RegisterConsoleCommand("lockbase", {this, &BaseController::LockBase},
                                     "Mark Base Tutorial as NOT seen...");
    Commands::RegisterConsoleCommand("restartbasetut", {this, &BaseController::RestartBaseTutorial},
                                     "RestartBaseTutorial - Needs Scene reenter");
}

void BaseController::ResetBase() {
    slotBeingBuiltIndex = -1;
    SetSlotIndexSelectedByPlayer(-1);
    // Every slot keeps its `Id` and its place in the list; only its contents return to the empty
    // state. Times use -1 for not set, levels use 0.
    for (BaseSlot& slot : SlotList) {
        slot.BuildingType = BaseBuildingType::BUILDING_NONE;
        slot.State = slot.LastState = BaseSlotState::STATE_EMPTY;
        slot.Level = slot.LastLevel = slot.MaxLevel = 0;
        slot.BuildTimeEnd = slot.GrindTimeStart = slot.GrindTimeEnd = -1;
        slot.GrindStartOverride = slot.GrindEndOverride = -1;
        slot.IsGrinding = slot.IsDisabled = false;
        // Comes after the fields are cleared, so that the handler resets against an empty slot and
        // not against the old building.
        if (const Ref<BaseSlotActivityHandler> activity = activityOf(slot)) activity->Reset();
    }
    AlreadyBuilt.clear();
    SetActiveSlotHaveChanged();
}

void BaseController::ShowBaseDebug(const std::string& args) {
    // Without an argument the flag flips, so two bare calls restore the earlier view. The handlers
    // are refreshed afterwards because the flag alone redraws nothing.
    ShowBaseDebugInfo = args.empty() ? !ShowBaseDebugInfo : parseInt(args).value_or(0) > 0;
    for (const BaseSlot& slot : SlotList) {
        if (const Ref<BaseSlotActivityHandler> activity = activityOf(slot)) activity->Refresh();
    }
}

void BaseController::ResetCrystals() {
    hub().resetCrystals();
    hub().savePlayerData();
    ResourceAmountTextUpdate();
    UpdateBuildingOrUpgradePanels();
}

// Sets an absolute amount by resetting first and adding afterwards: with 300 held, "120" ends at
// 120 and not at 420. A text that is no number counts as 0 and empties the store, while a negative
// number returns before anything changes.
void BaseController::SetCrystals(const std::string& Crystals) {
    const int amount = parseInt(Crystals).value_or(0);
    if (amount < 0) return;
    hub().resetCrystals();
    CrystalsAmountIncreasedFX();
    hub().addCrystals(amount, "Base");
    hub().savePlayerData();
    ResourceAmountTextUpdate();
    UpdateBuildingOrUpgradePanels();
}

}  // namespace corvane
