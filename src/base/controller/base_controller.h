#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/model/base_slot.h"
#include "base/model/building_config.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

namespace corvane {

class BaseBuildingCrateCraftingPopupHandler;
class BaseBuildingInGameTutorial;
class BaseBuildingMenuCrystalsAmountHandler;
class BaseBuildingMenuNotificationHintHandler;
class BaseBuildingPanel;
class BaseBuildingPinchToZoomAndSlideToMove;
class BaseBuildingPopupHandler;
class BaseCurrencyEffectsHandler;
class BaseDetailsPopupHandler;
class BaseSlotActivityHandler;
class Camera;
class Canvas;
class Image;
class LevelController;
class Material;
class MenuPanel;
class MenuPanelsManager;
class PopupHandler;
class ShopOfferPopupHandler;
class Text;
class Typewriter;

/// What the base tells its first-visit tutorial about.
CORVANE_ENUM(BaseTutorialTrigger, TRIGGER_BUILD_PRESSED, TRIGGER_BUILD_COMPLETED, TRIGGER_COMPLETE_NOW_PRESSED,
             TRIGGER_UPGRADE_PANEL_SHOWN, TRIGGER_UPGRADE_STARTED);

/// The running build, as the panels show it.
struct BuildingBeingBuilt {
    int Level = -1;
    std::string Name;
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    std::int64_t TimeLeft = -1;
};

/// Runs one space base on screen: in its own scene, where the player builds, or drawn behind the main menu, where the
/// player claims what it produced. It owns the slots and the base-wide times, drives each slot's component every frame,
/// and keeps the in-mission bonuses current. Others find it on the object named "BaseController".
class BaseController : public Component {
public:
    static void describe(Type<BaseController>& type);

    // Start-up, pause and the lock of the base.

    void ReadRemoteConfiguration();
    bool GetEnabled() const { return RemoteConfig_Enabled; }
    void PauseBase();
    void ResumeBase();
    void LockBase();
    void UnlockBase();
    void ResetBase();
    void ShowBaseDebug(const std::string& args);
    void ResetCrystals();
    void SetCrystals(const std::string& Crystals);

    // Building and upgrading.

    /// Both give whether the build started, so that a panel charges only then.
    bool StartBuilding(BaseBuildingType BuildingType);
    bool UpgradeBuilding(bool Instant);
    void InstantUpgradeBuilding();
    void CompleteBuildingNowFromButton();
    void CompleteBuildingNow(bool ItWasOtherBuilding, bool ByButton);
    /// Finishes the build of the slot that is due, or else the one remembered as being built.
    void CompleteBuilding(bool Forced, int DueSlotId = -1);
    void CancelBuilding();
    void BuyResourcesForHC(int ResourcesToGet, BaseBuildingType BuildingType);
    void BuyUpgradeResourcesForHC(int ResourcesToGet, BaseBuildingType BuildingType);
    /// What skipping that much build time costs in gems; -1 times the multiplier for a negative time.
    static int GetHCAmountFromSeconds(std::int64_t Seconds);
    static int ResourceToHc(int CrystalsAmount);
    /// What finishing an upgrade at once costs in gems, for the crystals that its next level costs: at least 1.
    static int InstantUpgradeGems(int CrystalsAmount);
    /// What the player pays to skip a time: never below 0, whatever the price says.
    static int ChargeFor(int price) { return price < 0 ? 0 : price; }
    static TimeUnit StringAbrevToTimeUnit(std::string_view abbreviation);
    static int TimeUnitToSeconds(TimeUnit Unit, int TimeUnitsAmount);
    int CheckBuildingUpgradeByPlayerLevelAvailability(const BuildingConfig& BuildingCfg, int LevelToCheck) const;
    bool CheckBuildingUpgradeByCoinsAndResourcesAvailability(const BuildingConfig& BuildingCfg, int LevelToCheck) const;
    bool AddBuildingAtLevel(BaseBuildingType BuildingType, int Level, bool ShowUpgradeBadge);
    void ResetSlot(const std::string& SlotId);
    bool GetTimeGatesEnabled() const { return RemoteConfig_TimeGatesEnabled; }
    int GetSlotIndexWithBuildingInProgress() const;
    int GetFreeSlotIndexToBuildOn() const;
    BuildingBeingBuilt GetBuildingBeingBuilt() const;
    static std::string GetBuildingNameFromBuildingType(BaseBuildingType BuildingType);
    std::string GetBuildingNameFromSlotId(int SlotId) const;
    int GetBuildingLevelFromSlotId(int SlotId) const;
    int GetAlreadyBuiltNumber(BaseBuildingType TypeToCount) const;
    void RemoveFromAlreadyBuilt(BaseBuildingType TypeToRemove);
    static int GetBuildingPrefabIndex(int SlotLevel);
    /// "ARMOUR WORKSHOP LEVEL 3", for the completion popup.
    static std::string BuildingLevelText(BaseBuildingType BuildingType, int Level);
    int SlotBeingBuiltIndex() const { return slotBeingBuiltIndex; }
    void SetSlotBeingBuiltIndex(int index) { slotBeingBuiltIndex = index; }

    // Crystal production.

    static float GrindAmountPerSecond(TimeUnit Unit, int TimeUnitsAmount, float AmountPerTimeUnit);
    int GetMaximumStorageCapacity(BuildingResourceType GrindType) const;
    int GetGrindedOffline(BuildingResourceType GrindType) const;
    void ClaimCurrentlyGrindedCrystals();
    int SecondsLeftToFullResourceCapacity() const;
    void ScheduleCrystalsNotifications();
    void AddCurrentResourceForProcessing(BuildingResourceType GrindType, int Amount, int SlotId);
    void AddAmountOfResourceToPlayer(BuildingResourceType GrindType, int Amount, int SlotId);
    bool ProcessOfflineResources() const { return processOfflineResources; }

    // Crafting crates, one at a time for the whole base.

    /// The crystals have been paid already.
    void StartCrateCrafting(int SlotId, int BuildTime);
    /// What the crate builder multiplies crafting times by; 0 without one.
    float GetCraftingDecreeseTimeFactor() const;
    static int GetCraftingHCAmountFromSeconds(std::int64_t Seconds);
    std::int64_t GetCrateCraftingEndTime() const { return CrateCraftingEndTime; }
    void SetCrateCraftingEndTime(std::int64_t value) { CrateCraftingEndTime = value; }
    int GetCrateCraftingSlotIndex() const { return CrateCraftingSlotIndex; }
    void SetCrateCraftingSlotIndex(int value) { CrateCraftingSlotIndex = value; }
    int GetCrateClaimSlotIndex() const { return CrateClaimSlotIndex; }
    void SetCrateClaimSlotIndex(int value) { CrateClaimSlotIndex = value; }
    void ClaimCrateCrafted();
    /// Marks the crate ready, within a second of its end, in any scene.
    Routine CraftingRoutine();
    void ReadBaseBuildingCraftingData();
    void SaveBaseBuildingCraftingData();

    // The saved base.

    /// Lays the saved base over the slots made from the configuration.
    void LoadBaseData();
    /// Writes the base into the profile and asks for a save.
    void SaveBaseData();
    /// Does nothing when no slot has the record's id.
    void OverwriteSlotData(const BaseBuilderSlotData& SavedSlot);

    // Bonuses in missions.

    /// Hands the buildings' bonuses to the hub. Runs before every save.
    void UpdateInGameBuildingAbilities();

    // Slots and the selection.

    void ActivateBaseSlots();
    void CheckBaseSlotsBeforeTutorial();
    void DeactivateAllSlots();
    void SetBuildingsHandlersActive(bool Active);
    bool CanSlotCollidersBeTurnedOn() const;
    void SetSlotColliders(bool enableColliders);
    bool GetTurnOnSlotColliders() const { return TurnOnSlotColliders; }
    int GetSlotIndexSelectedByPlayer() const { return SlotIndexSelectedByPlayer; }
    void SetSlotIndexSelectedByPlayer(int NewSlotIndexSelectedByPlayer);
    void SetPreviousSlotIndexSelectedByPlayer(int NewPreviousSlotIndexSelectedByPlayer) {
        PreviousSlotIndexSelectedByPlayer = NewPreviousSlotIndexSelectedByPlayer;
    }
    void ResetSlotsSetIsSelected();
    void PerformFakeTapOnSelectedSlotToUnselectIt();
    void SetActiveSlotHaveChanged();
    void BuildingTypewriterUpdate(int SlotIndex);
    /// The component of a slot, if the slot has an object.
    Ref<BaseSlotActivityHandler> activityOf(const BaseSlot& slot) const;
    /// None for an id outside the list.
    BaseSlot* slotWithId(int SlotId);

    // The tutorial's locks.

    bool GetTutorialSeen() const { return TutorialSeen; }
    bool GetIsTutorialTapLocked() const { return IsTutorialTapLocked; }
    void SetIsTutorialTapLocked(bool locked) { IsTutorialTapLocked = locked; }
    bool GetIsTutorialSwipeLocked() const { return IsTutorialSwipeLocked; }
    void SetIsTutorialSwipeLocked(bool locked) { IsTutorialSwipeLocked = locked; }
    BaseBuildingType GetTutorialActiveBuilding() const { return TutorialActiveBuilding; }
    void SetTutorialActiveBuilding(BaseBuildingType type) { TutorialActiveBuilding = type; }
    /// Stops the view's slide and its glide, as the tutorial does before it points at something.
    void ClearSLideAction();
    /// Whether the first-visit step waits for what has just happened on that slot.
    static bool TutorialStepAwaits(int step, BaseTutorialTrigger trigger, bool timeGatesEnabled,
                                   BaseBuildingType building);
    /// Raises the first-visit step when it waits for this, and only then. The panels call it too.
    void advanceTutorialOn(BaseTutorialTrigger trigger, BaseBuildingType building);
    /// Before a first visit: the generator stands again at level 1, and no build is remembered.
    void ResetTutorialInBase();
    /// For developers: the first visit again, with 100 crystals, from a reload of the scene.
    void RestartBaseTutorial();

    // Leaving the base, which the first visit must have unlocked.

    void ShowExitToMenuPopup();
    void DoNotExitToMenu();
    void ExitToMenu();
    /// Opens the building list on the free slot, with a hint on that building's entry.
    void ShowBuildingsListWithHint(BaseBuildingType BuildingToShowHintOn, const std::string& HintTextToShow);

    // The base attack, which only developers and scene bindings start, and the scene's own terrain.

    bool GetBaseIsUnderRealtimeAttack() const { return BaseIsUnderRealtimeAttack; }
    bool GetPlayerIsFreezed() const { return PlayerIsFreezed; }
    /// Takes that many enemies off those the capsules spawned; a count below 1 changes nothing.
    void AddCapsuleEnemiesFailedToSpawn(int EnemiesFailedToSpawn);
    /// The base has a deck of its own, so the generated terrain is switched off.
    void MakeTerrainLevelDissapear();

    // The look of the base, and crystals flying to their counters.

    /// Counts one base panel more or less as shown; the camera keeps still while any is.
    void SetOnUiPanelIsShownAction(bool State);
    /// The count back to 0, as closing the list or the upgrade panel does; a camera that was held is let go.
    void ResetNumberOfUiPanelIsShownAtTheMoment();
    /// The global shader values of the base's own scene; nothing in the menu.
    void SetBaseShaderParams() const;
    /// A badge rises from the slot's building with the amount and flies to the crystal counter.
    void FlyCrystalsFromSlot(int SlotId, int Amount);
    void CrystalsReachTopBar(int Value);
    /// A volley of five to ten crystals to the menu's crystal counter.
    void AnimateNumberOfCrystalsInMenu(int Amount);
    void CrystalsReachMenuBar(int CrystalsTransported);

    // The bottom panels that serve the selected slot, and the base's popups. One panel at a time: the building list
    // for an empty slot, the upgrade or max-level panel for a building, or the complete-now panel of a build that runs
    // on another slot.

    void ShowBuildingsList();
    /// Unless the build has just started there, the slot is unselected too.
    void HideBuildingsList(bool ByBuildStart);
    void HideBuildingListByClickingOutside();
    void ShowUpgradePanel();
    void HideUpgradePanel(bool ByUpgradeStart);
    /// The upgrade panel's back action.
    void HideUpgradePanel() { HideUpgradePanel(false); }
    void HideUpgradePanelByClickingOutside();
    void ShowMaxPanel();
    void HideMaxPanel();
    void ShowUpgradeInProgressPanel();
    void HideUpgradeInProgressPanel();
    void HideUpgradeInProgressPanelByClickingOutside();
    /// Every frame, last.
    void UpdateUpgradeInProgressPanel();
    void UpdateBuildingOrUpgradePanels();
    bool GetBuildingListPanelIsActive() const { return BuildingListPanelIsActive; }
    void SetBuildingListPanelIsActive(bool New) { BuildingListPanelIsActive = New; }
    bool GetUpgradePanelIsActive() const { return UpgradePanelIsActive; }
    void SetUpgradePanelIsActive(bool New) { UpgradePanelIsActive = New; }
    bool GetMaxPanelIsActive() const { return MaxPanelIsActive; }
    void SetMaxPanelIsActive(bool New) { MaxPanelIsActive = New; }
    bool GetUpgradeInProgressPanelIsActive() const { return UpgradeInProgressPanelIsActive; }
    bool GetRepairPanelIsActive() const { return RepairPanelIsActive; }
    void SetRepairPanelIsActive(bool New) { RepairPanelIsActive = New; }
    bool GetBaseBuildingMenuIsActive() const { return BaseBuildingMenuIsActive; }
    void SetBaseBuildingMenuIsActive(bool New) { BaseBuildingMenuIsActive = New; }
    bool GetBackToMenuPopupIsActive() const { return BackToMenuPopupIsActive; }
    /// Offers to buy the missing crystals for gems, for a first build or for an upgrade.
    void ShowNotEnoughResourcesPopup(int CrystalsAmount, BaseBuildingType BuildingType);
    void ShowNotEnoughResourcesForUpgradePopup(int CrystalsAmount, BaseBuildingType BuildingType);
    void CloseNotEnoughResourcesPopup();
    void CloseNotEnoughResourcesForUpgradePopup();
    void ShowBuildingCompletePopup(const std::string& BuildingNameAndLevelString);
    void SetActionButtonsActive(bool Active);

private:
    void showNotEnoughResourcesPopup(int CrystalsAmount, BaseBuildingType BuildingType, bool ForUpgrade);
    void buyMissingCrystals();
    void closeBasePopup();
    Ref<BaseBuildingPanel> upgradePanelBody() const;

    /// What the not-enough popup that is open was asked for.
    int notEnoughCrystals = 0;
    BaseBuildingType notEnoughBuildingType = BaseBuildingType::BUILDING_NONE;
    bool notEnoughForUpgrade = false;

public:
    // The currencies bar and the base's own shop.

    /// The balances as the bar shows them; only in the base's own scene. Whatever changes a balance calls its update.
    void ResourceAmountTextUpdate();
    void CoinAmountTextUpdate();
    void GemsAmountTextUpdate();
    /// For developers, and not in the menu.
    void PlayerLevelTextUpdate();
    /// All four.
    void UpdateCurrencyTexts();
    void CrystalsAmountIncreasedFX();
    void CrystalsAmountDecreesedFX();
    void GemsAmountDecreesedFX();
    void GemsAmountIncreesedFX();
    /// Opens the shop at the crystal offers (1) or the gem packs (2), or where it is (0); not before the first visit
    /// is done. It counts as a shown panel, and the back key closes it.
    void ShowGemsShop(int SectionToSnapTo);
    void HideGemsShop();
    /// The bar's buttons, while the base's level runs.
    void ShowShopForCrystalsFromTopbar();
    void ShowShopForGemsFromTopbar();
    /// The next opening of the shop only has an opaque background.
    void SetGemsShopBackgroundFullBlack() { GemsShopBackgroundFullBlack = true; }
    bool GetGemsShopBackgroundFullBlack() const { return GemsShopBackgroundFullBlack; }
    /// Resumes a base paused on its pause screen, once something has been bought.
    void UnPauseGameAfterPurchaseinBase();
    void HideCurrenciesPanel();
    void RestoreCurrenciesPanel();

    // The building-upgrade offer.

    Routine CheckIfBuildingUpgradeOfferIfAvailable();
    void ShowBuildingUpgradeOfferIfAvailable();
    Routine ShowBuildingUpgradeOfferDelayed(float DelayTime);

    // The crafting popup.

    /// The crafting button; nothing before the first visit is done.
    void OpenBaseBuildingCrateCraftingPopupFromButton();
    /// Or, while there is no crate builder to craft with, says why not.
    void OpenBaseBuildingCrateCraftingPopup();
    void CloseBaseBuildingCrateCraftingPopup();

    // The base in the main menu: the badge and the hint bubble of its button, and where the drawn base stands.

    /// Each frame in the menu: the badge now and then, then the hint.
    void UpdateMenu();
    void UpdateMenuNotification();
    void SetMenuNotificationHint(const std::string& notificationText, bool displayOnAllPanels);
    void UpdateMenuSpaceBaseHint();
    void UpdateBaseInMenuShown();
    /// Brings the drawn base into view, or far above it. Only in the menu, and only on a change.
    void BaseInMenuShown(bool isShown);
    void HideMenuNotificationHint();
    bool IsCrateReady() const;

    BaseControllerMode ControllerMode = BaseControllerMode::MODE_STANDARD;
    Ref<SceneObject> AttackQuestionPanel;
    int InterruptedPauseSeconds = 300;
    std::vector<int> CurrentWaveCapsuleSpawnPointIndexes;
    bool ActiveSlotHaveChanged = false;
    /// With the selected slot's id.
    Event<int> OnActiveSlotHaveChangedAction;
    Event<int> OnSlotIndexSelectedByPlayerChangedAction;
    Event<> OnBuildingTypewriterUpdateAction;
    Event<bool> OnBaseIsUnderRealtimeAttackChangedAction;
    bool RemoteConfig_Enabled = true;
    bool RemoteConfig_TimeGatesEnabled = true;
    OrderedMap<BuildingResourceType, int> DefaultMaximumResourceCapacityDict;
    /// What the first update in the base's own scene gathers, to be paid at once.
    OrderedMap<BuildingResourceType, int> CurrentResourceProduced;
    std::vector<std::int64_t> AttackHoursTimestamps;
    Ref<Canvas> BaseCanvas;
    Ref<Canvas> MainCanvas;
    Ref<SceneObject> BuildingCompletedLightEffectPrefab;
    Ref<BaseBuildingPopupHandler> BaseBuildingPopup;
    Ref<PopupHandler> ExitToMenuPopupScreen;
    Ref<SceneObject> OutOfSpaceBaseTeleportEffectPrefab;
    Ref<BaseCurrencyEffectsHandler> CrystalsCurrencyEffectsHandler;
    Ref<BaseCurrencyEffectsHandler> GemsCurrencyEffectsHandler;
    Ref<SceneObject> IngameActionPanel;
    Ref<SceneObject> AttackButton;
    Ref<SceneObject> JoystickPlacer;
    Ref<BaseBuildingInGameTutorial> TutorialHandler;
    Ref<SceneObject> MaxBuildingPanel;
    Ref<SceneObject> UpgradeBuildingPanel;
    Ref<SceneObject> UpgradeInProgressPanel;
    Ref<SceneObject> RepairBuildingPanel;
    Ref<SceneObject> GemsShopPanel;
    Ref<SceneObject> CurrenciesPanel;
    Ref<Image> CurrenciesPanelCrystalsImage;
    Ref<Text> ResourceAmountText;
    Ref<Text> CoinAmountText;
    Ref<Text> GemsAmountText;
    Ref<Text> PlayerLevelText;
    bool UpgradeInProgressPanelIsActive = false;
    bool BuildingListPanelIsActive = false;
    bool UpgradePanelIsActive = false;
    bool RepairPanelIsActive = false;
    bool MaxPanelIsActive = false;
    int NumberOfUiPanelIsShownAtTheMoment = 0;
    Ref<Camera> RenderToTextureCamera;
    Ref<Camera> MainCamera;
    Ref<Camera> BaseCamera;
    Ref<Camera> UiCamera;
    Ref<Camera> TutorialHandCamera;
    Ref<corvane::BaseBuildingPinchToZoomAndSlideToMove> BaseBuildingPinchToZoomAndSlideToMove;
    Ref<Typewriter> BuildingTypewriter;
    Ref<SceneObject> BaseUnderAttackText;
    Ref<SceneObject> ResourceTransportObject;
    Ref<SceneObject> BuildingsScroll;
    Ref<SceneObject> BaseBuildingObjectivePopup;
    AssetRef<Material> BaseUpgradePanelBuildingOverrideMaterial;
    float SlotShineNotActiveDelay = 6;
    SoundIds StartBuildingSound = SoundIds::SOUND_NONE;
    SoundIds BuildingCompletedSound = SoundIds::SOUND_NONE;
    Ref<ShopOfferPopupHandler> OfferPopup;
    Ref<SceneObject> CrateCraftingButtonHint;
    Ref<BaseBuildingCrateCraftingPopupHandler> BaseBuildingCrateCraftingPopup;
    Ref<Text> MenuNotificationCount;
    /// How often Controller will update notification status (in seconds).
    float MenuNotificationUpdateInterval = 1;
    bool MenuNotificationDisplayOnAllPanels = false;
    Ref<SceneObject> MenuSpaceBaseNotificationHint;
    Ref<BaseBuildingMenuNotificationHintHandler> SmallNotificationHintHandler;
    Ref<MenuPanelsManager> PanelsManager;
    Ref<MenuPanel> SpaceBasePanel;
    Ref<Camera> RenderCameraGalaxy;
    Ref<SceneObject> SpaceBaseSunWrapper;
    Ref<BaseBuildingMenuCrystalsAmountHandler> CrystalsCounter;
    Ref<SceneObject> CrystalsTransportObject;
    Ref<SceneObject> CrystalsTransportObjectStartPositionReference;
    Ref<Image> CrystalsPanelCrystalsImage;
    Ref<SceneObject> FlyingCrystalsPrefab;
    float MenuNotificationCheckTime = 0;
    /// For designers: every visit starts with an empty base, which replaces the saved one.
    bool DoNotLoadSavedData = false;
    bool ShowBaseDebugInfo = false;
    bool BuildingsUpdatedInSpectatorMode = false;
    int CurrentTier = 1;
    int SlotIndexSelectedByPlayer = -1;
    int PreviousSlotIndexSelectedByPlayer = -1;
    /// When set, the payment on entering the base ignores the storage's capacity.
    bool AutoResourcePickup = false;
    double MenuModeMaxUpdateTime = 1.0;
    double MenuModeCurrentDeltaTime = 0;
    // The base attack, which nothing starts.
    bool BaseIsUnderRealtimeAttack = false;
    int NumberOfEnemiesToKill = 10;
    int NumberOfSmallEnemiesPerCapsule = 4;
    int NumberOfBigEnemiesPerCapsule = 1;
    int NumberOfEnemiesKilled = 0;
    int CurrentCapsuleNumber = 0;
    int CurrentWaveEnemiesToKill = 0;
    int CurrentWaveEnemiesKilled = 0;
    int NumberOfEnemiesToTriggerNextWave = 0;
    bool CreateCapsule = false;
    int CapsuleSpawnedEnemies = 0;
    int CapsuleEnemiesFailedToSpawn = 0;
    bool SpaceBaseInMenuVisibile = false;
    std::string CurrentMenuNotificationText;
    Ref<MenuPanel> MenuNotificationActivePanel;
    bool GemsShopBackgroundFullBlack = false;
    bool NextReviveForAdIfAvailable = false;
    Ref<Text> DebugTextComponent;
    std::vector<BaseSlot> SlotList;
    /// One entry for each building, finished or not.
    std::vector<BaseBuildingType> AlreadyBuilt;
    std::int64_t PauseStart = -1, PauseEnd = -1;
    std::int64_t LastClaimedResultTime = 0;
    std::int64_t CrateCraftingEndTime = -1;
    int CrateCraftingSlotIndex = -1;
    int CrateClaimSlotIndex = -1;
    std::int64_t DroneActiveStart = -1, DroneActiveEnd = -1;
    /// Whether the first visit is over, which unlocks the base.
    bool TutorialSeen = false;
    bool BaseBuildingMenuIsActive = false;
    bool AttackQuestionPanelIsActive = false;
    Ref<SceneObject> PlayerObject;
    Ref<corvane::LevelController> LevelController;
    bool PlayerIsFreezed = false;
    /// Designers set it so that the slots' tap areas come on once the hero has walked away from every slot.
    bool TurnOnSlotColliders = false;
    bool ControllerFinishedStart = false;
    bool BackToMenuPopupIsActive = false;
    bool IsTutorialTapLocked = false;
    bool IsTutorialSwipeLocked = false;
    BaseBuildingType TutorialActiveBuilding = BaseBuildingType::BUILDING_NONE;
    float UpdateMenuSpaceBaseHintNextUpdateTime = 0;
    float UpdateMenuSpaceBaseHintDefaultUpdateTime = 1;
    Event<bool> OnUiPanelIsShownAction;
    BaseBuildingType TypeToLimitTap = BaseBuildingType::BUILDING_NONE;
    bool EnteredTheBase = false;
    RoutineHandle BuildingUpgradeOfferCoroutine;
    Ref<BaseDetailsPopupHandler> BaseDetailsPopupHandlerRef;

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    void RegisterConsoleCommands();
    Routine FlyCrystals(int i, float delay);
    void CheckingForNecessaryObjectsInUpdate();
    bool baseLevelRuns() const;
    void PauseResumeHandlingInUpdate();
    /// The slot that a build or upgrade button acts on, taking back the one deselected by a fake tap.
    BaseSlot* selectedSlotForBuilding();
    /// Pays for skipping time or an instant upgrade; false when the gem shop had to open instead.
    bool payGemsToFinish(int price, bool ByButton);
    /// Gems to finish this slot now: the time left when pressed on its button, else the instant upgrade's price.
    int finishPrice(const BaseSlot& slot, const BaseSlotActivityHandler& activity, bool ByButton) const;
    /// False when the gems fall short and the gem shop had to open instead.
    bool buyCrystalsForGems(int ResourcesToGet);

    /// The gems that a length of time is worth before the multiplier: -1 for a negative one.
    static float gemsForTime(std::int64_t Seconds);

    struct SlotYield;
    SlotYield yieldOf(const BaseSlot& slot, const BuildingConfig& building, const BaseSlotActivityHandler& activity,
                      std::int64_t now) const;

    int slotBeingBuiltIndex = -1;
    bool processOfflineResources = true;
};

}  // namespace corvane
