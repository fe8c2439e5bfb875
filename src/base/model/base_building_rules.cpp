// The part of `BaseController` that puts buildings on slots, raises them, finishes them for gems, cancels them, and
// prices time and crystals.

#include <climits>
#include <cmath>

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/ui/base_building_building_scroll_handler.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/optional_parts.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

using enum BaseControllerMode;
using enum BaseSlotState;

// Carries a building on a base slot from its start to completion or cancellation, and turns
// waiting time and crystal costs into gem prices. Starting and upgrading ask the slot's activity
// handler first and, once it agrees, remember the slot in slotBeingBuiltIndex, which completion
// and cancellation read later. Finishing for gems runs in a fixed order: price the selected slot,
// take the gems, then complete it. Buying crystals checks the gems first and afterwards repeats
// the build or upgrade press. The lookups near the end read the same SlotList and AlreadyBuilt
// that these steps change.
constexpr std::string_view kResource = "BaseBuilding";
constexpr int kCrystalsPerGem = 31;
constexpr int kInstantUpgradeCrystalsPerGem = 40;
// Prefab indices run from 0, so levels 1 to 6 have their own index and higher levels share the
// last one.
constexpr int kMaximumPrefabIndex = 5;

GameData& hub() { return *GameData::Instance(); }

void popBackAction() {
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton({});
}

}  // namespace

// Treats the id as a position in SlotList, so a slot's Id has to equal its index. An id of -1,
// meaning no slot, gives null. The pointer refers into the list itself and must not be kept across
// a change of the list's size.
BaseSlot* BaseController::slotWithId(int SlotId) {
    return SlotId >= 0 && SlotId < std::ssize(SlotList) ? &SlotList[SlotId] : nullptr;
}

// Falls back to the previous selection when nothing is selected now. With -1 selected and 3
// remembered, slot 3 is selected again; the exchange empties the remembered index before the
// setter runs, so it is used once.
BaseSlot* BaseController::selectedSlotForBuilding() {
    // Selected again, as every change of the selection is told; the slot is not shown selected again.
    if (SlotIndexSelectedByPlayer == -1 && PreviousSlotIndexSelectedByPlayer != -1)
        SetSlotIndexSelectedByPlayer(std::exchange(PreviousSlotIndexSelectedByPlayer, -1));
    return slotWithId(SlotIndexSelectedByPlayer);
}

// Puts a new building on an empty slot, which means level 0; a slot that already has a level goes
// through UpgradeBuilding.
bool BaseController::StartBuilding(BaseBuildingType BuildingType) {
    if (ControllerMode != MODE_STANDARD) return false;
    BaseSlot* slot = selectedSlotForBuilding();
    if (!slot || slot->Level != 0) return false;
    const Ref<BaseSlotActivityHandler> activity = activityOf(*slot);
    // The handler may refuse. Nothing has been recorded up to here, so a refusal needs no undoing.
    if (!activity || !activity->StartBuilding(BuildingType)) return false;

    // Entered at the start and not at completion, so GetAlreadyBuiltNumber also counts a building
    // still under construction.
    AlreadyBuilt.push_back(BuildingType);
    HideBuildingsList(true);
    // Completion can come when another slot, or none, is selected, so the building slot is
    // remembered apart from the selection.
    slotBeingBuiltIndex = slot->Id;
    SetActiveSlotHaveChanged();
    if (StartBuildingSound != SoundIds::SOUND_NONE) playSound(StartBuildingSound);
    advanceTutorialOn(BaseTutorialTrigger::TRIGGER_BUILD_PRESSED, BuildingType);
    return true;
}

// Starts the next level on the selected slot, and refuses while a build is remembered in
// slotBeingBuiltIndex. Unlike StartBuilding, it does not fall back to the previous selection.
bool BaseController::UpgradeBuilding(bool Instant) {
    if (ControllerMode != MODE_STANDARD) return false;
    BaseSlot* slot = slotWithId(SlotIndexSelectedByPlayer);
    if (!slot || slot->Level < 1 || slotBeingBuiltIndex != -1) return false;
    const Ref<BaseSlotActivityHandler> activity = activityOf(*slot);
    if (!activity) return false;
    // An instant upgrade is bought with gems: without them nothing starts, or the player would get a timed one free.
    if (Instant && TutorialSeen) {
        // A check only: the gems are taken further down by CompleteBuildingNow. The false asks for
        // the price based on crystals, since no timer is running yet.
        const int price = ChargeFor(finishPrice(*slot, *activity, false));
        if (hub().getGems() < price) {
            payGemsToFinish(price, false);  // only sends the player for gems
            return false;
        }
    }
    // An upgrade names no type, as the slot already holds one; a first build passes the chosen
    // type.
    if (!activity->StartBuilding(BaseBuildingType::BUILDING_NONE)) return false;

    // Must be set before the instant path below, because completion falls back to this index when
    // the selected slot is not in the building state.
    slotBeingBuiltIndex = slot->Id;
    setActiveIfAny(UpgradeBuildingPanel, false);
    HideUpgradePanel(true);
    SetActiveSlotHaveChanged();
    advanceTutorialOn(BaseTutorialTrigger::TRIGGER_UPGRADE_STARTED, slot->BuildingType);
    if (Instant) {
        // Takes the gems and finishes the level at once. The start sound belongs to timed
        // upgrades, so it is left to the other branch.
        CompleteBuildingNow(false, false);
    } else if (StartBuildingSound != SoundIds::SOUND_NONE) {
        playSound(StartBuildingSound);
    }
    return true;
}

void BaseController::InstantUpgradeBuilding() {
    popBackAction();
    UpgradeBuilding(true);
}

// The button skips a running timer, so the price comes from the seconds remaining and not from the
// crystal cost.
void BaseController::CompleteBuildingNowFromButton() { CompleteBuildingNow(false, true); }

// Finishes a build at once. For the other building it charges nothing here, completes the
// remembered build and opens the panel of the selected slot. Otherwise it prices the selected
// slot, takes the gems and completes it.
void BaseController::CompleteBuildingNow(bool ItWasOtherBuilding, bool ByButton) {
    if (ControllerMode != MODE_STANDARD) return;
    BaseSlot* slot = slotWithId(SlotIndexSelectedByPlayer);
    // The tutorial hears of the build that is finished: the selected one, unless the press was for the other one. The
    // remembered one may have been forgotten by the reset before a first visit, or finished meanwhile.
    const bool selectedIsBuilding = slot && slot->State == BaseSlotState::STATE_BUILDING;
    if (const BaseSlot* built = !ItWasOtherBuilding && selectedIsBuilding ? slot : slotWithId(slotBeingBuiltIndex))
        advanceTutorialOn(BaseTutorialTrigger::TRIGGER_COMPLETE_NOW_PRESSED, built->BuildingType);

    if (ItWasOtherBuilding) {
        CompleteBuilding(true);
        // The player paid on the complete-now panel while selecting this slot: its own panel opens now.
        const BaseSlot* selected = slotWithId(SlotIndexSelectedByPlayer);
        if (selected && selected->Level > 0) {
            ShowUpgradePanel();
        } else {
            ShowBuildingsList();
        }
        return;
    }
    const Ref<BaseSlotActivityHandler> activity = slot ? activityOf(*slot) : nullptr;
    // The gems are spent inside this condition. Before the tutorial has been seen, the payment is
    // skipped and the build completes without charge. Too few gems end the call with the build
    // untouched.
    if (activity && TutorialSeen && !payGemsToFinish(ChargeFor(finishPrice(*slot, *activity, ByButton)), ByButton))
        return;
    // The slot that was priced is the one finished: the remembered build may be another one.
    CompleteBuilding(true, selectedIsBuilding ? slot->Id : -1);
}

// Gives one of two prices: by the time left when the button was pressed, or by the crystals that
// the next level costs.
int BaseController::finishPrice(const BaseSlot& slot, const BaseSlotActivityHandler& activity, bool ByButton) const {
    if (ByButton) return GetHCAmountFromSeconds(activity.GetBuildSecondsRemaining());
    const BuildingConfig* building =
        BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(slot.BuildingType);
    // The level table must have as many rows as the building claims levels, and the slot may not
    // be beyond them. A failed check gives 0, while a price row that is found costs at least 1
    // gem.
    if (!building || building->MaximumBuildLevel != std::ssize(building->BuildLevels) ||
        building->MaximumBuildLevel < slot.Level)
        return 0;
    const BuildingPriceConfig* row = activity.NextLevelPrice(slot.Level);
    return row ? InstantUpgradeGems(row->CrystalAmount) : 0;
}

// Returns true only when the gems were taken. When they fall short, it opens the gem section of
// the shop and spends nothing, which UpgradeBuilding uses to send the player there.
bool BaseController::payGemsToFinish(int price, bool ByButton) {
    if (hub().getGems() < price) {
        SetGemsShopBackgroundFullBlack();
        ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
        return false;
    }
    hub().spendGems(price);
    // Saved straight after spending, before the caller completes the build.
    hub().savePlayerData();
    // Reported as a skipped timer, so an instant upgrade, which is priced in crystals, is left
    // out.
    if (ByButton) {
        AnalyticsManager::UpdateUserProperties();
        AnalyticsManager::SendPurchase("Base_SkipTimegate", AnalyticsManager::Currency::HC, price, 1);
    }
    GemsAmountDecreesedFX();
    GemsAmountTextUpdate();
    return true;
}

// Finds the slot in three steps: the id passed in, then the remembered build, then a search for a
// slot in the building state. If none is found, nothing happens.
void BaseController::CompleteBuilding(bool Forced, int DueSlotId) {
    int id = DueSlotId >= 0 ? DueSlotId : slotBeingBuiltIndex;
    // The search also restores the remembered index. If it was -1 and slot 2 is building, both
    // become 2.
    if (id == -1) id = slotBeingBuiltIndex = GetSlotIndexWithBuildingInProgress();
    BaseSlot* slot = slotWithId(id);
    const Ref<BaseSlotActivityHandler> activity = slot ? activityOf(*slot) : nullptr;
    if (!activity) return;

    // Read before the handler runs, so the tutorial hears of the type as it was at that moment.
    const BaseBuildingType building = slot->BuildingType;
    activity->CompleteBuilding(Forced);
    SetActiveSlotHaveChanged();
    // Forced completions are left out, as CompleteBuildingNow has already sent its own trigger for
    // the press.
    if (!Forced) advanceTutorialOn(BaseTutorialTrigger::TRIGGER_BUILD_COMPLETED, building);
}

// Cancels only when the selected slot is the one being built. With both at -1 the comparison
// passes, but the lookup then gives null and the method returns.
void BaseController::CancelBuilding() {
    if (ControllerMode != MODE_STANDARD || SlotIndexSelectedByPlayer != slotBeingBuiltIndex) return;
    BaseSlot* slot = slotWithId(slotBeingBuiltIndex);
    const Ref<BaseSlotActivityHandler> activity = slot ? activityOf(*slot) : nullptr;
    if (!activity) return;
    activity->CancelBuilding();
    activity->SetIsSelected(false);
    SetSlotIndexSelectedByPlayer(-1);
    SetActiveSlotHaveChanged();
}

// Buys the missing crystals and then presses the building's entry again, so the player need not do
// it twice. If the purchase fails, the list is not touched.
void BaseController::BuyResourcesForHC(int ResourcesToGet, BaseBuildingType BuildingType) {
    if (!buyCrystalsForGems(ResourcesToGet)) return;
    if (const Ref<BaseBuildingBuildingScrollHandler> list =
            BuildingsScroll ? BuildingsScroll->find<BaseBuildingBuildingScrollHandler>() : nullptr)
        list->AutoBuyBuildingClick(BuildingType);
}

void BaseController::BuyUpgradeResourcesForHC(int ResourcesToGet, [[maybe_unused]] BaseBuildingType BuildingType) {
    if (!buyCrystalsForGems(ResourcesToGet)) return;
    // Repeats the upgrade press only while the panel is still active. If it has closed, the
    // crystals stay bought and no upgrade starts.
    if (const Ref<BaseBuildingPanel> upgrade = upgradePanelBody(); upgrade && UpgradePanelIsActive)
        upgrade->AutoUpgradePress();
}

// Changes the balances completely or not at all. Both outcomes close the popup and clear the back
// button action, so callers need not clean up after a false.
bool BaseController::buyCrystalsForGems(int ResourcesToGet) {
    const int price = ResourceToHc(ResourcesToGet);
    if (hub().getGems() < price) {
        closeBasePopup();
        popBackAction();
        SetOnUiPanelIsShownAction(false);
        SetGemsShopBackgroundFullBlack();
        ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
        return false;
    }
    // Crystals and gems both change before the single save, so one save holds both sides of the
    // trade.
    hub().addCrystals(ResourcesToGet, "Base");
    hub().spendGems(price);
    hub().savePlayerData();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase("Base_HCToResource", AnalyticsManager::Currency::HC, price, 1);
    GemsAmountDecreesedFX();
    GemsAmountTextUpdate();
    ResourceAmountTextUpdate();
    closeBasePopup();
    popBackAction();
    SetOnUiPanelIsShownAction(false);
    return true;
}

// A curve of straight pieces that meet at their ends: 1 gem at 60 seconds, 20 at an hour, 260 at a
// day and about 1000 at seven days. When changing a rate, change the start value of the next piece
// too, or the price jumps.
float BaseController::gemsForTime(std::int64_t Seconds) {
    // Single precision, as the prices were first tuned.
    if (Seconds < 0) return -1;
    if (Seconds == 0) return 0;
    if (Seconds <= 60) return 1;
    // Half an hour gives 1740 * 0.0053672316 + 1, about 10.34.
    if (Seconds <= 3600) return static_cast<float>(Seconds - 60) * 0.0053672316f + 1;
    // Two hours give 3600 * 0.0028985508 + 20, about 30.43.
    if (Seconds <= 86400) return static_cast<float>(Seconds - 3600) * 0.0028985508f + 20;
    return static_cast<float>(Seconds - 86400) * 0.0014274692f + 260;
}

int BaseController::GetHCAmountFromSeconds(std::int64_t Seconds) {
    // A negative multiplier would put a negative price on the complete-now buttons.
    const float multiplier =
        RemoteConfigManager::GetNonNegativeResourceAttribute(kResource, "HCAmountFromSecondsMultiplier", 1.0f);
    // Scaled before rounding: 1800 seconds cost 10 gems at a multiplier of 1, but 21 at 2, because
    // 20.68 is rounded and not 10 doubled.
    return roundToInt(gemsForTime(Seconds) * multiplier);
}

// Below, a rate of 0 would divide by 0, and a negative one would give gems for crystals.

int BaseController::ResourceToHc(int CrystalsAmount) {
    const int perGem =
        RemoteConfigManager::GetResourceAttributeWithin(kResource, "ResourcePerHC", kCrystalsPerGem, 1, INT_MAX);
    // Rounds up, so part of a gem's worth costs a whole gem: at 31 per gem, 31 crystals cost 1 and
    // 100 cost 4. The cast matters, as integer division would drop the fraction before the
    // rounding.
    return ceilToInt(static_cast<double>(CrystalsAmount) / perGem);
}

int BaseController::InstantUpgradeGems(int CrystalsAmount) {
    const int perGem = RemoteConfigManager::GetResourceAttributeWithin(kResource, "InstantUpgradeResourcePerHC",
                                                                       kInstantUpgradeCrystalsPerGem, 1, INT_MAX);
    // Integer division rounds down here, unlike in ResourceToHc, and the floor of 1 keeps small
    // upgrades from being free: at 40 per gem, 39 crystals cost 1 and 100 cost 2.
    return std::max(CrystalsAmount / perGem, 1);
}

TimeUnit BaseController::StringAbrevToTimeUnit(std::string_view abbreviation) {
    // The namespace has to be spelled out; without it the name would find this member and call
    // itself forever.
    return corvane::StringAbrevToTimeUnit(abbreviation);
}

// The product is an int, so the amount must stay within its range: 24855 days still fit, 24856 do
// not.
int BaseController::TimeUnitToSeconds(TimeUnit Unit, int TimeUnitsAmount) {
    switch (Unit) {
        case TimeUnit::TIMEUNIT_SECOND: return TimeUnitsAmount;
        case TimeUnit::TIMEUNIT_MINUTE: return TimeUnitsAmount * 60;
        case TimeUnit::TIMEUNIT_HOUR: return TimeUnitsAmount * 3600;
        case TimeUnit::TIMEUNIT_DAY: return TimeUnitsAmount * 86400;
    }
    // Reached only by a value outside the enum.
    return 0;
}

// Returns 0 when the level is open, -1 when it cannot be built at all, and otherwise the player
// level it needs. With a minimum of 12, a player at 9 gets 12 and a player at 12 gets 0.
int BaseController::CheckBuildingUpgradeByPlayerLevelAvailability(const BuildingConfig& BuildingCfg,
                                                                  int LevelToCheck) const {
    if (!BuildingCfg.Enabled || BuildingCfg.MaximumBuildLevel != std::ssize(BuildingCfg.BuildLevels)) return -1;
    const BuildingLevelConfig* row = findBy(BuildingCfg.BuildLevels, &BuildingLevelConfig::Level, LevelToCheck);
    if (!row) return -1;
    return GameData::Instance()->getPlayerLevel() >= row->MinimumPlayerLevel ? 0 : row->MinimumPlayerLevel;
}

// True when the player can pay both parts of the next level's price; exact amounts suffice.
// Without a selected slot the answer is false, whatever the balance.
bool BaseController::CheckBuildingUpgradeByCoinsAndResourcesAvailability(const BuildingConfig& BuildingCfg,
                                                                         int LevelToCheck) const {
    if (!BuildingCfg.Enabled || BuildingCfg.BuildPrices.empty() || SlotIndexSelectedByPlayer == -1) return false;
    const BuildingPriceConfig* row =
        rowForNextLevel(BuildingCfg.BuildPrices, BuildingCfg.BuildPricesAsArray, LevelToCheck).row;
    return row && hub().getCoins() >= row->CoinAmount && hub().getCrystals() >= row->CrystalAmount;
}

// Places a building at a given level without the timed path. A slot that already holds this type
// is used first, so no second one is added; otherwise the first suitable empty slot is taken.
bool BaseController::AddBuildingAtLevel(BaseBuildingType BuildingType, int Level, bool ShowUpgradeBadge) {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    if (BuildingType == BaseBuildingType::BUILDING_NONE || Level <= 0 || !config ||
        !config->BuildingsConfigurationDictionary.contains(BuildingType))
        return false;

    auto slot = std::ranges::find(SlotList, BuildingType, &BaseSlot::BuildingType);
    if (slot == SlotList.end()) {
        // The two tutorial slots are passed over, which keeps them free for the tutorial even when
        // they are the only empty ones left.
        slot = std::ranges::find_if(SlotList, [&](const BaseSlot& candidate) {
            return candidate.Type == BaseSlotType::TYPE_STANDARD && candidate.State == STATE_EMPTY &&
                   candidate.Id != config->TutorialStandardSlotId &&
                   candidate.Id != config->TutorialSecondStandardSlotId;
        });
    }
    if (slot == SlotList.end()) return false;
    const Ref<BaseSlotActivityHandler> activity = activityOf(*slot);
    if (!activity || !activity->CreateBuilding(BuildingType, Level)) return false;

    if (ShowUpgradeBadge && ControllerMode == MODE_STANDARD)
        ShowBuildingCompletePopup(BuildingLevelText(BuildingType, Level));
    TrophiesManager::RetroactivelyActivateBaseBuildingTrophies();
    return true;
}

// Takes the id as text. Anything that is not a number, or is negative, is ignored without saving.
void BaseController::ResetSlot(const std::string& SlotId) {
    const std::optional<int> id = parseInt(SlotId);
    if (!id || *id < 0) return;
    for (BaseSlot& slot : SlotList) {
        if (slot.Id != *id) continue;
        // Kept because the type is cleared below but is still needed to drop one entry from
        // AlreadyBuilt.
        const BaseBuildingType former = slot.BuildingType;
        slot.State = slot.LastState = STATE_EMPTY;
        slot.Level = slot.MaxLevel = 0;
        slot.BuildingType = BaseBuildingType::BUILDING_NONE;
        // In these time fields -1 stands for not set, while the pause total is a duration and goes
        // back to 0.
        slot.BuildTimeEnd = slot.GrindTimeStart = slot.GrindTimeEnd = -1;
        slot.GrindStartOverride = slot.GrindEndOverride = -1;
        slot.GrindPauseTotal = 0;
        slot.IsGrinding = false;
        if (const Ref<BaseSlotActivityHandler> activity = activityOf(slot)) activity->Reset();
        // A remembered index left behind would make UpgradeBuilding refuse every slot.
        if (slotBeingBuiltIndex == slot.Id) slotBeingBuiltIndex = -1;
        RemoveFromAlreadyBuilt(former);
    }
    SaveBaseData();
}

// Searches by state, so it works when slotBeingBuiltIndex has been lost. Gives -1 when nothing is
// building.
int BaseController::GetSlotIndexWithBuildingInProgress() const {
    const auto slot = std::ranges::find(SlotList, STATE_BUILDING, &BaseSlot::State);
    return slot == SlotList.end() ? -1 : slot->Id;
}

// Takes the first empty slot of any kind, including the tutorial slots that AddBuildingAtLevel
// leaves alone.
int BaseController::GetFreeSlotIndexToBuildOn() const {
    const auto slot = std::ranges::find(SlotList, STATE_EMPTY, &BaseSlot::State);
    return slot == SlotList.end() ? -1 : slot->Id;
}

BuildingBeingBuilt BaseController::GetBuildingBeingBuilt() const {
    const auto slot = std::ranges::find(SlotList, STATE_BUILDING, &BaseSlot::State);
    if (slot == SlotList.end()) return {};
    // The last value is the seconds left; it turns negative once the end time has passed and the
    // build is not yet completed.
    return {slot->Level, GetBuildingNameFromBuildingType(slot->BuildingType), slot->BuildingType,
            slot->BuildTimeEnd - Utils::getSystemTimestamp()};
}

std::string BaseController::GetBuildingNameFromBuildingType(BaseBuildingType BuildingType) {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    const BuildingConfig* building = config ? config->BuildingsConfigurationDictionary.get(BuildingType) : nullptr;
    return building && BuildingType != BaseBuildingType::BUILDING_NONE ? Localizer::text(building->Name) : "";
}

std::string BaseController::GetBuildingNameFromSlotId(int SlotId) const {
    // Searched from the back, so if two slots shared an id the later one would win, whereas
    // GetBuildingLevelFromSlotId takes the earlier.
    for (auto slot = SlotList.rbegin(); slot != SlotList.rend(); ++slot) {
        if (slot->Id == SlotId) return GetBuildingNameFromBuildingType(slot->BuildingType);
    }
    return "";
}

int BaseController::GetBuildingLevelFromSlotId(int SlotId) const {
    const auto slot = std::ranges::find(SlotList, SlotId, &BaseSlot::Id);
    return slot == SlotList.end() ? -1 : slot->Level;
}

int BaseController::GetAlreadyBuiltNumber(BaseBuildingType TypeToCount) const {
    return static_cast<int>(std::ranges::count(AlreadyBuilt, TypeToCount));
}

// Removes a single entry, so other buildings of the same type remain counted. A type that is not
// listed changes nothing.
void BaseController::RemoveFromAlreadyBuilt(BaseBuildingType TypeToRemove) {
    const auto entry = std::ranges::find(AlreadyBuilt, TypeToRemove);
    if (entry != AlreadyBuilt.end()) AlreadyBuilt.erase(entry);
}

// Level 1 gives 0, level 6 gives 5 and level 9 also gives 5. An empty slot at level 0 gives -1, so
// callers need a level of at least 1.
int BaseController::GetBuildingPrefabIndex(int SlotLevel) { return std::min(SlotLevel - 1, kMaximumPrefabIndex); }

std::string BaseController::BuildingLevelText(BaseBuildingType BuildingType, int Level) {
    return toUpper(GetBuildingNameFromBuildingType(BuildingType)) + " " +
           formatText(Localizer::text("BASE_BUILD_LEVEL"), Level);
}

}  // namespace corvane
