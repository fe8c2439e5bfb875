#pragma once

#include <cstdint>
#include <vector>

#include "base/model/base_slot.h"

namespace corvane {

/// A base that is on screen, and its way from and to the profile. The base's controller builds on this.
class BaseState {
public:
    /// Lays the saved base over the slots made from the configuration.
    void LoadBaseData();
    /// Writes the base into the profile and asks for a save.
    void SaveBaseData();
    /// Does nothing when no slot has the record's id.
    void OverwriteSlotData(const BaseBuilderSlotData& SavedSlot);

    BaseControllerMode ControllerMode = BaseControllerMode::MODE_STANDARD;
    /// For designers: every visit starts with an empty base, which replaces the saved one.
    bool DoNotLoadSavedData = false;

    std::vector<BaseSlot> SlotList;
    /// One entry for each building, finished or not.
    std::vector<BaseBuildingType> AlreadyBuilt;
    std::int64_t PauseStart = -1, PauseEnd = -1;
    std::int64_t LastClaimedResultTime = 0;
    std::int64_t DroneActiveStart = 0, DroneActiveEnd = 0;
    bool TutorialSeen = false;

protected:
    virtual ~BaseState() = default;

    /// Hands the buildings' bonuses to the hub. Runs before every save.
    virtual void UpdateInGameBuildingAbilities() = 0;
};

}  // namespace corvane
