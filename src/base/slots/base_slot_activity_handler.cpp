/*
 * Runs the life of one base slot against the record that the controller holds for it: starting a
 * timed build, counting it down, then finishing, cancelling or granting it. Activate comes first,
 * because it finds the controller that nearly every other method reads. Each change follows the
 * same path: load the configuration, check and rewrite the record, redraw the building from it,
 * then save. BuildingUpdate drives the countdown and hands a due build to the controller. Taps
 * take a separate path that toggles the controller's selected index and the look of the slot.
 */
#include "base/slots/base_slot_activity_handler.h"

#include <algorithm>

#include "base/controller/base_controller.h"
#include "base/model/base_builder_data.h"
#include "base/model/base_building_config.h"
#include "base/slots/building_materials.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/notifications/push_notifications_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseSlotState;
using enum BaseControllerMode;

/// What a build takes when its table says nothing.
constexpr std::int64_t kDefaultBuildSeconds = 3600;
/// A build cancelled this soon after it started gives back its whole price.
constexpr std::int64_t kFullRefundSeconds = 11;
constexpr Vec3 kCompletionLightScale{5, 0.1f, 5};

GameData& hub() { return *GameData::Instance(); }

Ref<PushNotificationsManager> notifications() { return PushNotificationsManager::Instance(); }

// The notification id carries no slot number, so this withdraws whatever upgrade notice is
// scheduled under it.
void cancelUpgradeNotification() {
    if (const Ref<PushNotificationsManager> manager = notifications())
        manager->CancelNotification(LocalPushNotificationIds::NOTIFY_BASE_UPGRADECOMPLETE);
}

/// "59:59" below an hour, "00:00" once it is over, and the hours and days beyond.
std::string timeLeftText(std::int64_t remaining) {
    if (remaining <= 0) return "00:00";
    if (remaining < 3600) return formatText("{0:00}:{1:00}", remaining / 60, remaining % 60);
    return Utils::timeInSecondsToDHMS(remaining, 4, true);
}

}  // namespace

void BaseSlotActivityHandler::describe(Type<BaseSlotActivityHandler>& type) {
    DESCRIBE_FIELDS(type, ActiveMaterial, ProximityValue, TimeLeftGroup, TimeFillImage, TimeText, SmallBuildIcon,
                    buildingCollider);
    DESCRIBE_STATE(type, Id, IsSelected, isActivated, CurrentCfgGrindLevelFound, BuildJustHaveCompletedAtTime);
}

void BaseSlotActivityHandler::onStart() {
    if (buildingCollider) buildingCollider->setEnabled(true);
}

// Hands out a reference into the controller's list, so writes made through it change the shared
// record itself. BaseController must be set and Id must be a valid index before any call.
BaseSlot& BaseSlotActivityHandler::slot() const { return BaseController->SlotList.at(Id); }

// A PauseStart of -1 means that no pause is running.
bool BaseSlotActivityHandler::isPaused() const { return BaseController->PauseStart != -1; }

// The configuration has to be read before SetBuildingPrefab, which takes the template paths from
// BuildingCfg, and the controller has to be found before both, since they go through slot().
void BaseSlotActivityHandler::Activate() {
    const Ref<SceneObject> controller = SceneObject::findByName("BaseController");
    BaseController = controller ? controller->find<corvane::BaseController>() : nullptr;
    if (const Ref<MeshRenderer> plate = find<MeshRenderer>()) InactiveMaterial = plate->sharedMaterial();
    ReadBuildingConfiguration(BaseBuildingType::BUILDING_NONE);
    isActivated = true;
    SetBuildingPrefab(0, false);
    Refresh();
}

// Fills BuildingCfg by priority: the building already standing or going up, then the requested
// type if it fits an unbuilt slot, then, with no request, the first configuration for this kind of
// slot. When nothing matches, BuildingCfg keeps what it held before, so callers still compare its
// type or limits with the slot.
void BaseSlotActivityHandler::ReadBuildingConfiguration(BaseBuildingType TargetBuildingType) {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    const BaseSlot& S = slot();
    if (const BuildingConfig* own = config->BuildingsConfigurationDictionary.get(S.BuildingType)) {
        BuildingCfg = *own;
    } else if (TargetBuildingType != BaseBuildingType::BUILDING_NONE) {
        const BuildingConfig* target = config->BuildingsConfigurationDictionary.get(TargetBuildingType);
        // A requested type counts only at level 0 and only if it is made for this kind of slot.
        if (target && S.Level == 0 && target->SlotType == S.Type) BuildingCfg = *target;
    } else if (S.Level == 0) {
        if (const BuildingConfig* fitting = findBy(config->BuildingsConfiguration, &BuildingConfig::SlotType, S.Type))
            BuildingCfg = *fitting;
    }
}

void BaseSlotActivityHandler::Refresh() {
    const BaseSlot& S = slot();
    if (S.State != STATE_BUILDING) return;
    // During a pause the clock is held at the moment the pause began, so the countdown stands
    // still.
    const std::int64_t now = isPaused() ? BaseController->PauseStart : Utils::getSystemTimestamp();
    const std::int64_t remaining = S.BuildTimeEnd - now;
    const std::int64_t total = S.BuildTimeEnd - S.BuildTimeStart;
    if (TimeText) TimeText->setText(formatText(Localizer::text("BASE_BUILDING_TIME_LEFT"), timeLeftText(remaining)));
    // The bar fills as time runs out: with 900 of 3600 seconds left it shows 0.75.
    if (TimeFillImage) TimeFillImage->setFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(total));
}

void BaseSlotActivityHandler::ResetBuildingPrefab() { SetBuildingPrefab(0, false); }

void BaseSlotActivityHandler::Reset() {
    // Both cached levels go back to "not looked up", since they belonged to the building that was
    // removed.
    CurrentCfgGrindLevelFound = CurrentCfgHealthLevelFound = -100;
    SetBuildingPrefab(0, true);
    ReadBuildingConfiguration(BaseBuildingType::BUILDING_NONE);
    Refresh();
}

std::int64_t BaseSlotActivityHandler::GetBuildSecondsRemaining() const {
    const BaseSlot& S = slot();
    return S.State == STATE_BUILDING ? S.BuildTimeEnd - Utils::getSystemTimestamp() : -1;
}

void BaseSlotActivityHandler::FindBuildTimeCfgLevel(int& CurrentCfgBuildTimeLevelFound,
                                                    int CurrentBuildingLevel) const {
    // Rows are matched against the level being built, one above the level that stands.
    CurrentCfgBuildTimeLevelFound = highestRowLevelUpTo(BuildingCfg.BuildTimes, CurrentBuildingLevel + 1);
}

void BaseSlotActivityHandler::FindBuildPriceCfgLevel(int& CurrentCfgBuildPriceLevelFound,
                                                     int CurrentBuildingLevel) const {
    CurrentCfgBuildPriceLevelFound = highestRowLevelUpTo(BuildingCfg.BuildPrices, CurrentBuildingLevel + 1);
}

const BuildingPriceConfig* BaseSlotActivityHandler::NextLevelPrice(int CurrentBuildingLevel) const {
    const NextLevelRow<BuildingPriceConfig> found =
        rowForNextLevel(BuildingCfg.BuildPrices, BuildingCfg.BuildPricesAsArray, CurrentBuildingLevel);
    // The error is only logged; the caller still gets the row, which may be null and has to be
    // checked.
    if (found.misconfigured) Debug::LogError("Wrong Configuration of BuildPrices...");
    return found.row;
}

// Writes the timing and type into the record. The price is not taken here, and neither
// AlreadyBuilt nor the controller's index of the slot being built is touched, so those belong to
// the caller.
bool BaseSlotActivityHandler::StartBuilding(BaseBuildingType BuildingType) {
    ReadBuildingConfiguration(BuildingType);
    BaseSlot& S = slot();
    // Refused before anything in the record changes: a slot at its top level, or one where a build
    // already runs.
    if (S.Level >= BuildingCfg.MaximumBuildLevel || S.State == STATE_BUILDING) return false;

    // Stays in force when the configuration is disabled, has no time rows, does not fit the slot,
    // or has no row for the next level.
    std::int64_t seconds = kDefaultBuildSeconds;
    if (BuildingCfg.Enabled && !BuildingCfg.BuildTimes.empty() &&
        (S.BuildingType == BuildingCfg.Type || S.Type == BuildingCfg.SlotType)) {
        const NextLevelRow<BuildingTimeConfig> row =
            rowForNextLevel(BuildingCfg.BuildTimes, BuildingCfg.BuildTimesAsArray, S.Level);
        if (row.misconfigured) Debug::LogError("Wrong Configuration of BuildTimes...");
        if (row.row) {
            // With time gates off the build lasts 0 seconds, so its end equals its start and the
            // next BuildingUpdate outside a pause finds it due.
            seconds = BaseController->GetTimeGatesEnabled()
                          ? BaseController::TimeUnitToSeconds(row.row->TimeUnit, row.row->TimeUnitsAmount)
                          : 0;
        }
    }

    const std::int64_t now = Utils::getSystemTimestamp();
    S.BuildingType = BuildingCfg.Type;
    S.MaxLevel = BuildingCfg.MaximumBuildLevel;
    S.BuildTimeStart = now;
    S.BuildTimeEnd = now + seconds;
    // Must be stored before State is overwritten: CancelBuilding goes back to this value, and an
    // empty one tells it that a first build was cancelled.
    S.LastState = S.State;
    S.State = STATE_BUILDING;
    S.Name = enumName(BuildingCfg.Type);

    // Only upgrades that take time are announced. A first build still has level 0 here and
    // schedules nothing.
    if (seconds >= 1 && S.Level >= 1) {
        if (const Ref<PushNotificationsManager> manager = notifications()) {
            // The building name replaces {X} first, then formatText fills in the level. That is
            // S.Level + 1, because the level rises only on completion.
            const std::string text = replaceAll(Localizer::text("BASE_BUILDING_UPGRADED"), "{X}",
                                                BaseController::GetBuildingNameFromBuildingType(S.BuildingType));
            manager->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_BASE_UPGRADECOMPLETE,
                                               std::chrono::seconds(seconds), PushNotificationsManager::kTitle,
                                               formatText(text, S.Level + 1));
        }
    }
    CurrentCfgHealthLevelFound = -100;
    // Runs after State is set to building, as the prefab code picks the template from State and
    // Level.
    SetBuildingPrefab(0, false);
    BaseController->SaveBaseData();
    return true;
}

void BaseSlotActivityHandler::BuildingUpdate() {
    const BaseSlot& S = slot();
    if (S.State != STATE_BUILDING || isPaused()) return;
    // While time is left only the display is renewed. Nothing completes during a pause, because of
    // the return above.
    if (Utils::getSystemTimestamp() < S.BuildTimeEnd) return Refresh();
    // This slot is the one that is due, whichever the controller remembers as being built.
    BaseController->CompleteBuilding(false, Id);
}

// Order matters throughout: the end times are copied before BuildTimeEnd is cleared, the first
// build is recognised before the level rises, and the building is redrawn once State and Level are
// final.
void BaseSlotActivityHandler::CompleteBuilding(bool Forced) {
    BaseSlot& S = slot();
    const std::int64_t now = Utils::getSystemTimestamp();
    S.State = STATE_COMPLETE;
    // Cleared only if it points here, so that a build remembered for another slot is left alone.
    if (BaseController->SlotBeingBuiltIndex() == Id) BaseController->SetSlotBeingBuiltIndex(-1);
    if (Forced) {
        BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd = now;
        cancelUpgradeNotification();
    } else {
        // A build that ran its course is dated by its planned end, not by the moment it was
        // noticed. If it was due at 5000 and is handled at 5600, 5000 is recorded.
        BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd = S.BuildTimeEnd;
    }
    // A first build is not an upgrade, so both marks become -1. The test relies on Level not
    // having been raised yet.
    if (S.Level == 0) BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd = -1;
    // -1 means that no end time is pending; PostPauseUpdate tests for it before shifting.
    S.BuildTimeEnd = -1;
    ++S.Level;
    // A first build loaded from the profile has no highest level yet, and would open no upgrade panel.
    S.refreshMaxLevel();

    // Reports the level just reached, so it has to follow the increment.
    TrophiesManager::AddListTrophyProgress(hub().getTrophies()->UpgradeBaseBuildingsTrophies, 1,
                                           {{"LEVEL", std::to_string(S.Level)}}, false);
    if (BaseController->ControllerMode == MODE_STANDARD && BaseController->BuildingCompletedLightEffectPrefab) {
        const Ref<SceneObject> light = instantiate(BaseController->BuildingCompletedLightEffectPrefab, S.Object);
        light->setLocalPosition({});
        light->setLocalScale(kCompletionLightScale);
    }
    BaseController->ShowBuildingCompletePopup(BaseController::BuildingLevelText(S.BuildingType, S.Level));
    // In the menu the slot id is also kept in the profile data, and the profile is saved at once.
    if (BaseController->ControllerMode == MODE_MENU) {
        hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification = Id;
        hub().savePlayerData();
    }
    // The level has changed, so the cached production and health levels no longer apply.
    CurrentCfgGrindLevelFound = CurrentCfgHealthLevelFound = -100;
    SetBuildingPrefab(0, false);
    // A slot that was selected while building is deselected on completion, in its own look and in
    // the controller's index.
    if (BaseController->SlotIndexSelectedByPlayer == Id) {
        SetIsSelected(false);
        BaseController->SetSlotIndexSelectedByPlayer(-1);
    }
    ReadBuildingConfiguration(BaseBuildingType::BUILDING_NONE);
    Refresh();
    BaseController->SaveBaseData();
}

// Undoes StartBuilding: refunds by the time left, puts back the previous state, withdraws the
// notice and redraws the slot.
void BaseSlotActivityHandler::CancelBuilding() {
    ReadBuildingConfiguration(BaseBuildingType::BUILDING_NONE);
    BaseSlot& S = slot();
    const std::int64_t now = Utils::getSystemTimestamp();
    // Up to 10 seconds after the start the share is 1. After that it is the part of the time still
    // left: a 3600 second build cancelled after 900 seconds returns 2700 / 3600, or 0.75 of the
    // price.
    const float share =
        now - S.BuildTimeStart < kFullRefundSeconds
            ? 1
            : static_cast<float>(S.BuildTimeEnd - now) / static_cast<float>(S.BuildTimeEnd - S.BuildTimeStart);
    S.State = S.LastState;
    // An empty previous state means a first build, so the type is taken off the already built list
    // and the slot has no type again.
    if (S.State == STATE_EMPTY) {
        BaseController->RemoveFromAlreadyBuilt(S.BuildingType);
        S.BuildingType = BaseBuildingType::BUILDING_NONE;
    }

    // The level was never raised, so cancelling an upgrade from level 2 reads entry 2, counted
    // from 0. A missing entry is logged and gives no refund, but the cancellation still goes
    // through.
    const RowsByLevel<BuildingPriceConfig>& prices = BuildingCfg.BuildPricesAsArray;
    if (S.Level >= std::ssize(prices) || !prices[S.Level]) {
        Debug::LogError("Wrong Configuration of BuildPrices...");
    } else {
        const BuildingPriceConfig& price = *prices[S.Level];
        const int coins = toInt(share * static_cast<float>(price.CoinAmount));
        // Both tests are needed: the first skips rows without a coin price, the second a share too
        // small to make one whole coin.
        if (price.CoinAmount >= 1 && coins >= 1) {
            hub().addCoins(coins, "Base", true);
            BaseController->CoinAmountTextUpdate();
        }
        const int crystals = toInt(share * static_cast<float>(price.CrystalAmount));
        if (price.CrystalAmount >= 1 && crystals >= 1) {
            hub().addCrystals(crystals, "Base");
            BaseController->ResourceAmountTextUpdate();
        }
    }
    // An upgrade that will not finish must not be announced.
    cancelUpgradeNotification();

    CurrentCfgHealthLevelFound = -100;
    SetBuildingPrefab(0, false);
    BaseController->SetSlotBeingBuiltIndex(-1);
    // Cleared only now, because the refund share above is worked out from it.
    S.BuildTimeEnd = -1;
    Refresh();
    BaseController->SaveBaseData();
    AnalyticsManager::SendEvent("menu_baseCancel", "event");
    AnalyticsManager::UpdateUserProperties();
}

// Skips the time gate and takes no payment. All refusals come before the first write, so a false
// result leaves the slot record as it was.
bool BaseSlotActivityHandler::CreateBuilding(BaseBuildingType BuildingType, int Level) {
    ReadBuildingConfiguration(BuildingType);
    BaseSlot& S = slot();
    // A building that already stands higher keeps its level: goods must not take one away.
    if (S.Level >= BuildingCfg.MaximumBuildLevel || BuildingCfg.MaximumBuildLevel < Level || S.Level >= Level ||
        (S.BuildingType != BuildingCfg.Type && S.Type != BuildingCfg.SlotType))
        return false;

    // A first build that is running was counted when it started.
    const bool countedAlready = S.Level == 0 && S.State == STATE_BUILDING && S.BuildingType == BuildingType;
    // Only a first building adds an entry; an upgrade already has one from when it was first
    // built.
    if (S.Level == 0 && !countedAlready) BaseController->AlreadyBuilt.push_back(BuildingType);
    if (S.State == STATE_BUILDING) {
        // The grant replaces the running build: nothing is being built here any more, and nothing will finish.
        if (BaseController->SlotBeingBuiltIndex() == Id) BaseController->SetSlotBeingBuiltIndex(-1);
        // StartBuilding schedules a notice for upgrades only, so at level 0 there is none to
        // withdraw.
        if (S.Level >= 1) cancelUpgradeNotification();
    }
    const std::int64_t now = Utils::getSystemTimestamp();
    S.BuildingType = BuildingType;
    S.Level = Level;
    S.MaxLevel = BuildingCfg.MaximumBuildLevel;
    S.LastState = S.State;
    S.State = STATE_COMPLETE;
    S.BuildTimeStart = S.BuildTimeEnd = now;
    S.Name = enumName(BuildingCfg.Type);
    CurrentCfgGrindLevelFound = CurrentCfgHealthLevelFound = -100;
    SetBuildingPrefab(0, false);
    BaseController->SaveBaseData();
    return true;
}

// Shifts end times by the length of the pause so that it costs the player nothing: a pause from
// 1000 to 1300 moves an end of 5000 to 5300. The record is not saved here.
void BaseSlotActivityHandler::PostPauseUpdate() {
    const std::int64_t length = BaseController->PauseEnd - BaseController->PauseStart;
    if (length < 1) return;
    BaseSlot& S = slot();
    if (S.BuildTimeEnd != -1) S.BuildTimeEnd += length;
    // Production moves in the same way, and the total of paused time is kept alongside it.
    if (S.IsGrinding) {
        S.GrindTimeEnd += length;
        S.GrindPauseTotal += length;
    }
}

int BaseSlotActivityHandler::RepairBuildingPrice() const {
    constexpr int kNoPrice = 1111;
    // Level - 1 makes the next-level lookup land on the row of the level that stands now.
    const NextLevelRow<BuildingPriceConfig> found =
        rowForNextLevel(BuildingCfg.BuildPrices, BuildingCfg.BuildPricesAsArray, slot().Level - 1);
    if (!found.row) {
        Debug::LogError("Wrong Configuration of BuildPrices...");
        return kNoPrice;
    }
    // A repair costs a tenth of the crystal price: 250 gives 25. A result of 0 becomes 1111, so a
    // repair is never offered for nothing.
    const int price = toInt(static_cast<float>(found.row->CrystalAmount) * 0.1f);
    return price == 0 ? kNoPrice : price;
}

// Changes only this slot's flag and look. The controller's selected index is set separately by the
// callers, and the two have to be kept in step.
void BaseSlotActivityHandler::SetIsSelected(bool aIsSelected) {
    IsSelected = aIsSelected;
    const float shine = aIsSelected ? 0 : BaseController->SlotShineNotActiveDelay;
    if (const Ref<MeshRenderer> plate = find<MeshRenderer>()) plate->material()->setFloat("_Duration2", shine);
    // The child materials are touched only if a tagged building stands on the slot.
    const auto children = object().children();
    if (std::ranges::any_of(children, [](const Ref<SceneObject>& child) { return child->hasTag("BaseBuilding"); }))
        SetSkinnedMeshRendererMaterialsFloatParam(object(), "_Duration2", shine);
}

void BaseSlotActivityHandler::ResetSetIsSelected() {
    if (IsSelected) SetIsSelected(false);
}

void BaseSlotActivityHandler::onColliderTap(const PointerEvent& /*event*/) {
    if (BaseController->ControllerMode != MODE_STANDARD || slot().BuildingType != BaseBuildingType::BUILDING_NONE ||
        BaseController->GetIsTutorialTapLocked())
        return;
    // A pinch is not a tap.
    if (Input::touches().size() >= 2) return;
    AddressTapOnSlot();
}

// Entry for taps on a building. Until the tutorial has been seen, a type set in TypeToLimitTap
// restricts taps to buildings of that type; BUILDING_NONE there sets no limit.
void BaseSlotActivityHandler::SetSlotActiveFromBuilding() {
    const BaseSlot& S = slot();
    if (S.BuildingType == BaseBuildingType::BUILDING_NONE) return;
    const BaseBuildingType allowed = BaseController->TypeToLimitTap;
    if (BaseController->TutorialSeen || allowed == BaseBuildingType::BUILDING_NONE || allowed == S.BuildingType)
        AddressTapOnSlot();
}

// Works as a toggle: a tap on the selected slot clears the selection, a tap on another slot moves
// it there.
void BaseSlotActivityHandler::AddressTapOnSlot() {
    playSound(SoundIds::SOUND_BUTTONS);
    // The touch belongs to a camera drag, so the selection stays as it is.
    if (BaseController->BaseBuildingPinchToZoomAndSlideToMove &&
        BaseController->BaseBuildingPinchToZoomAndSlideToMove->GetIsPanning())
        return;
    if (BaseController->SlotIndexSelectedByPlayer == Id) {
        BaseController->SetSlotIndexSelectedByPlayer(-1);
        BaseController->ResetSlotsSetIsSelected();
        SetIsSelected(false);
    } else {
        // The other slots are reset before this one is marked, so that the reset cannot undo the
        // new selection.
        BaseController->ResetSlotsSetIsSelected();
        BaseController->SetSlotIndexSelectedByPlayer(Id);
        SetIsSelected(true);
    }
    BaseController->SetActiveSlotHaveChanged();
}

void BaseSlotActivityHandler::FakeTapOnSlotToUnselect() {
    if (BaseController->SlotIndexSelectedByPlayer != Id) return;
    // Stored before the deactivation below, which sets the selected index to -1.
    BaseController->SetPreviousSlotIndexSelectedByPlayer(Id);
    DeactivateSelectedBuildingSlot();
    BaseController->SetActiveSlotHaveChanged();
}

// Does nothing unless this slot is the selected one, so it cannot clear another slot's selection.
void BaseSlotActivityHandler::DeactivateSelectedBuildingSlot() {
    if (BaseController->SlotIndexSelectedByPlayer != Id) return;
    BaseController->SetSlotIndexSelectedByPlayer(-1);
    BaseController->ResetSlotsSetIsSelected();
    SetIsSelected(false);
}

// A player at exactly ProximityValue still counts as near.
bool BaseSlotActivityHandler::ProximityCheck(const Vec3& PlayerPosition) const {
    return distance(PlayerPosition, object().position()) <= ProximityValue;
}

}  // namespace corvane
