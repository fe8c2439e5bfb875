#pragma once

#include <cstdint>
#include <vector>

#include "base/model/base_enums.h"
#include "engine/data/type.h"

namespace corvane {

struct BaseSlot;

/// What the profile keeps of one `BaseSlot`.
struct BaseBuilderSlotData {
    static void describe(corvane::Type<BaseBuilderSlotData>& type);

    void FillInWithSlotData(const BaseSlot& Slot);

    int Id = 0;
    int Tier = 0;
    int Level = 0;
    int LastLevel = 0;
    BaseSlotType Type = BaseSlotType::TYPE_STANDARD;
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    BaseSlotState State = BaseSlotState::STATE_EMPTY;
    BaseSlotState LastState = BaseSlotState::STATE_EMPTY;
    std::int64_t BuildTimeStart = 0, BuildTimeEnd = 0, LastBuildTimeEnd = 0, GrindTimeStart = 0;
    bool IsGrinding = false;
    std::int64_t GrindTimeEnd = 0, GrindPauseTotal = 0, GrindStartOverride = 0, GrindEndOverride = 0;
    /// Part of the stored form; nothing sets them.
    float MaxHealth = 0, CurrentHealth = 0;
    bool IsDisabled = false;
};

/// The space base's part of the profile. Times are on the game clock.
struct BaseBuilderData {
    static void describe(Type<BaseBuilderData>& type);

    std::vector<BaseBuilderSlotData> Slots;
    std::int64_t PauseStart = 0, PauseEnd = 0;
    std::int64_t LastClaimedResultTime = 0;
    /// Whether the first visit is over, which unlocks the base.
    bool TutorialSeen = false;
    std::int64_t DroneActiveStart = 0, DroneActiveEnd = 0;
    /// The slot whose building was finished while the player was in the menu; -1 for none.
    int BuildingCompletedSlotIdForNotification = -1;
    std::int64_t CrateCraftingEndTime = 0;
    int CrateCraftingSlotIndex = 0;
    int CrateClaimSlotIndex = 0;
};

}  // namespace corvane
