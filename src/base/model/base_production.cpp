// The part of `BaseController` that counts what the crystal generators made, how much the base can hold, and pays it.

#include <climits>
#include <cmath>

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/localization/localizer.h"
#include "shell/notifications/push_notifications_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// Works out how many crystals the producing slots have made since their period began, caps the sum
// at the storage capacity and pays it to the player. The count for one slot is shared by the
// display total and the claim, so both follow the same rules. A claim first asks for the total,
// then counts again slot by slot while closing the periods, and only afterwards schedules the
// full-storage notification, which depends on the cleared slots. Resources can also be paid
// directly for a slot, without the cap.
constexpr int kCapacityWithoutDefault = 100;

GameData& hub() { return *GameData::Instance(); }

// Levels count from 1 and the array from 0. A level out of range and a gap in the array both give
// null, so callers handle one kind of absence.
const BuildingGrindConfig* rowOfLevel(const BuildingConfig& building, int level) {
    if (level < 1 || level > std::ssize(building.GrindLevelsAsArray)) return nullptr;
    const std::optional<BuildingGrindConfig>& row = building.GrindLevelsAsArray[level - 1];
    return row ? &*row : nullptr;
}

int periodOf(const BuildingGrindConfig& row) {
    return BaseController::TimeUnitToSeconds(row.TimeUnit, row.TimeUnitsAmount);
}

float rateOf(const BuildingGrindConfig& row) {
    return BaseController::GrindAmountPerSecond(row.TimeUnit, row.TimeUnitsAmount, row.AmountPerTime);
}

/// What a rate gives over a stretch of time, truncated, and nothing for a stretch that runs backwards.
int madeOver(const BuildingGrindConfig& row, std::int64_t seconds) {
    // Part periods count here: 30 per hour over 5500 seconds is 45.83 and gives 45.
    return std::max(toInt(rateOf(row) * static_cast<float>(seconds)), 0);
}

}  // namespace

/// What one producing slot has made since its period started, as the menu counts it.
struct BaseController::SlotYield {
    /// It has no production level: it is left as it is.
    bool skipped = false;
    // Not yet limited by storage; the cap is applied to the sum of the slots when claiming.
    int amount = 0;
    /// An upgrade finished during the period, so the period is paid in two parts.
    bool split = false;
    /// The part that a claim cannot do without is missing from the tables.
    bool failed = false;
};

// Counts one slot without changing it. With no upgrade in the period, whole periods are paid; with
// one, the time before and after it is paid at each level's rate.
BaseController::SlotYield BaseController::yieldOf(const BaseSlot& slot, const BuildingConfig& building,
                                                  const BaseSlotActivityHandler& activity, std::int64_t now) const {
    // An upgrade matters only if it ended after this period started; -1 means there was none.
    const std::int64_t upgradeEnd = slot.LastBuildTimeEnd > slot.GrindTimeStart ? slot.LastBuildTimeEnd : -1;
    int current = -1;
    activity.FindGrindCfgLevel(current);
    // Once the period's end is reached, the first part belongs to the level below: after an
    // upgrade from 2 to 3, 2 pays up to the upgrade and 3 from then on.
    const int level = upgradeEnd > 0 && now >= slot.GrindTimeEnd ? current - 1 : current;
    if (level < 0) return {.skipped = true};

    if (upgradeEnd == -1) {
        const BuildingGrindConfig* row = rowOfLevel(building, level);
        if (!row) {
            Debug::LogError("Wrong Configuration of GrindLevels...");
            return {.failed = true};
        }
        std::int64_t elapsed = now - slot.GrindTimeStart;
        // Time spent paused produces nothing.
        if (slot.GrindPauseTotal > 0) elapsed -= slot.GrindPauseTotal;
        const int period = periodOf(*row);
        // A period of no length counts none, rather than dividing by it.
        const std::int64_t periods = elapsed < 0 || period <= 0 ? 0 : elapsed / period;
        // With 10 per hour and 9000 seconds elapsed, two whole periods give 20; the half period
        // left over adds nothing.
        return {.amount = toInt(std::floor(row->AmountPerTime * static_cast<float>(periods)))};
    }

    SlotYield yield{.split = true};
    if (const BuildingGrindConfig* before = rowOfLevel(building, level)) {
        yield.amount += madeOver(*before, upgradeEnd - slot.GrindTimeStart);
    } else {
        // Only logged: the part after the upgrade can still be paid.
        Debug::LogErrorFormat("The base's generator has no production at level {0}", level);
    }
    if (const BuildingGrindConfig* after = rowOfLevel(building, current)) {
        yield.amount += madeOver(*after, now - upgradeEnd);
    } else {
        Debug::LogErrorFormat("The base's generator has no production at level {0}", current);
        yield.failed = true;
    }
    return yield;
}

float BaseController::GrindAmountPerSecond(TimeUnit Unit, int TimeUnitsAmount, float AmountPerTimeUnit) {
    return AmountPerTimeUnit / static_cast<float>(TimeUnitToSeconds(Unit, TimeUnitsAmount));
}

// Adds the first matching storage building to the default, so a default of 100 and a storage of
// 400 give 500. The loop stops there, and further storage buildings add nothing.
int BaseController::GetMaximumStorageCapacity(BuildingResourceType GrindType) const {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    if (!config) return 0;
    const int* fallback = DefaultMaximumResourceCapacityDict.get(GrindType);
    int capacity = fallback ? *fallback : kCapacityWithoutDefault;
    for (const BaseSlot& slot : SlotList) {
        if (slot.BuildingType == BaseBuildingType::BUILDING_NONE || slot.Level < 1) continue;
        const BuildingConfig* building = config->BuildingsConfigurationDictionary.get(slot.BuildingType);
        // A building whose storage table does not cover its levels exactly is passed over.
        if (!building || building->MaximumBuildLevel != std::ssize(building->StorageLevels)) continue;
        if (slot.Level > std::ssize(building->StorageLevelsAsArray)) continue;
        const std::optional<BuildingStorageConfig>& row = building->StorageLevelsAsArray[slot.Level - 1];
        if (row && row->GrindType == GrindType && row->Level == slot.Level) {
            capacity += row->GrindStorageCapacity;
            break;
        }
    }
    return capacity;
}

// Sums the slots without changing them and without the storage cap, so the result may exceed what
// a claim pays.
int BaseController::GetGrindedOffline([[maybe_unused]] BuildingResourceType GrindType) const {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    if (!config) return 0;
    // Read once, so that all slots are measured against the same moment.
    const std::int64_t now = Utils::getSystemTimestamp();
    int total = 0;
    for (const BaseSlot& slot : SlotList) {
        const BuildingConfig* building = config->BuildingsConfigurationDictionary.get(slot.BuildingType);
        if (!slot.IsGrinding || !building) continue;
        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        // Gives up the whole total, not just this slot. The claim relies on it: a total of 0 makes
        // it return before it uses the handlers unchecked.
        if (!activity) return 0;
        const SlotYield yield = yieldOf(slot, *building, *activity, now);
        if (!yield.skipped) total += yield.amount;
    }
    return total;
}

void BaseController::ClaimCurrentlyGrindedCrystals() {
    // Leaves the periods running when there is nothing to pay, so time already produced is not
    // thrown away.
    if (GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL) < 1) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    int total = 0;
    for (BaseSlot& slot : SlotList) {
        const BuildingConfig* building =
            BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(slot.BuildingType);
        if (!slot.IsGrinding || !building) continue;
        const SlotYield yield = yieldOf(slot, *building, *activityOf(slot), now);
        if (yield.skipped) continue;
        if (!yield.failed) {
            total += yield.amount;
            // The upgrade has been paid for. With the start time reset to -1 below, an old end
            // time would look later than the start and split the next period again.
            if (yield.split) slot.LastBuildTimeEnd = -1;
        }
        // The period is closed even when the count failed, in which case the slot pays nothing.
        slot.IsGrinding = false;
        slot.GrindTimeStart = slot.GrindStartOverride = slot.GrindEndOverride = -1;
        // The pause belonged to the period that has just been paid; the next one must not lose it again.
        slot.GrindPauseTotal = 0;
    }
    // What exceeds the storage is lost: with 620 made and room for 500, 500 are paid.
    const int amount = std::min(GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL), total);
    // Has to follow the loop, as the time to full storage is worked out from what is still
    // unclaimed.
    ScheduleCrystalsNotifications();
    hub().addCrystals(amount, "Base");
    AnimateNumberOfCrystalsInMenu(amount);
    if (amount > 0) TrophiesManager::SetTrophyProgressToCompleted(hub().getTrophies()->ClaimCrystals);
    HideMenuNotificationHint();
    SaveBaseData();
}

// Divides the room left by the generator's rate: 360 crystals of room at 0.5 per second give 720
// seconds. The result is negative when more has been made than fits.
int BaseController::SecondsLeftToFullResourceCapacity() const {
    const int capacity = GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL);
    float rate = 0;
    for (const BaseSlot& slot : SlotList) {
        if (slot.BuildingType != BaseBuildingType::BUILDING_STANDARD_B || slot.Level < 1) continue;
        const BuildingConfig* building =
            BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(slot.BuildingType);
        if (!building || building->MaximumBuildLevel != std::ssize(building->BuildLevels)) continue;
        if (const BuildingGrindConfig* row = rowOfLevel(*building, slot.Level)) rate = rateOf(*row);
    }
    const int left = capacity - GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL);
    // Without a rate the division is avoided: room left counts as endless, exactly full as 0, and
    // overfull as the lowest value.
    if (rate == 0) return left > 0 ? INT_MAX : left == 0 ? 0 : INT_MIN;
    return toInt(static_cast<float>(left) / rate);
}

void BaseController::ScheduleCrystalsNotifications() {
    const int seconds = SecondsLeftToFullResourceCapacity();
    const Ref<PushNotificationsManager> notifications = PushNotificationsManager::Instance();
    // A storage already full or overfull gives 0 or less, and there is no later moment to
    // announce.
    if (seconds <= 0 || !notifications || !TutorialSeen) return;
    hub().savePlayerData();
    notifications->ScheduleLocalNotification(LocalPushNotificationIds::NOTIFY_BASE_CLAIMCRYSTALS,
                                             std::chrono::seconds(seconds), PushNotificationsManager::kTitle,
                                             Localizer::text("MESSAGE_26"));
}

void BaseController::AddCurrentResourceForProcessing(BuildingResourceType GrindType, int Amount,
                                                     [[maybe_unused]] int SlotId) {
    CurrentResourceProduced[GrindType] += Amount;
}

// Pays crystals at once and ignores other resources and amounts below 1. A SlotId of -1 means that
// no slot is the source.
void BaseController::AddAmountOfResourceToPlayer(BuildingResourceType GrindType, int Amount, int SlotId) {
    if (GrindType != BuildingResourceType::RESOURCE_CRYSTAL || Amount <= 0) return;
    TrophiesManager::SetTrophyProgressToCompleted(hub().getTrophies()->ClaimCrystals);
    hub().addCrystals(Amount, "Base");
    hub().savePlayerData();
    // Comes after the payment, so the panels are refreshed against the new balance.
    UpdateBuildingOrUpgradePanels();
    if (SlotId >= 0 && ControllerMode == BaseControllerMode::MODE_STANDARD && PauseStart == -1 && !PlayerIsFreezed)
        FlyCrystalsFromSlot(SlotId, Amount);
    // No crystals fly without a slot, so the counter is refreshed directly.
    if (SlotId == -1) ResourceAmountTextUpdate();
}

}  // namespace corvane
