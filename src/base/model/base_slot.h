#pragma once

#include <cstdint>
#include <string>

#include "base/model/base_enums.h"
#include "engine/core/vector.h"
#include "engine/data/type.h"

namespace corvane {

struct BaseBuilderSlotData;
struct SlotConfig;

/// One slot of a base that is on screen, and the building on it. Times are on the game clock; -1 is not set.
struct BaseSlot {
    BaseSlot() = default;
    BaseSlot(int Index, const SlotConfig& Config, bool IsInMenu);

    void OverwriteSlotData(const BaseBuilderSlotData& SavedSlot);
    /// Takes `MaxLevel` from the building's configuration. A first build that was loaded from the profile has none yet,
    /// so completing a build must call this.
    void refreshMaxLevel();

    Ref<SceneObject> Object;
    /// Its index in the configuration.
    int Id = 0;
    int Tier = 0;
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    BaseSlotState State = BaseSlotState::STATE_EMPTY;
    /// What a cancelled build returns to.
    BaseSlotState LastState = BaseSlotState::STATE_EMPTY;
    std::string Name;
    BaseSlotType Type = BaseSlotType::TYPE_STANDARD;
    /// 0 until the first build completes.
    int Level = 0;
    int LastLevel = 0;
    int MaxLevel = -1;

    std::int64_t BuildTimeStart = -1;
    std::int64_t BuildTimeEnd = -1;
    /// When the last upgrade was completed.
    std::int64_t LastBuildTimeEnd = -1;

    /// The running period of production.
    bool IsGrinding = false;
    std::int64_t GrindTimeStart = -1;
    std::int64_t GrindTimeEnd = -1;
    std::int64_t GrindPauseTotal = 0;
    /// What the next period takes instead of starting now.
    std::int64_t GrindStartOverride = -1;
    std::int64_t GrindEndOverride = -1;

    bool IsDisabled = false;
    Vec3 Position;
    Vec3 Rotation;
    Vec3 BuildingRotation;
};

/// Copies what a slot and its saved record have in common, in either direction.
template <class From, class To>
void copyBuildingState(const From& from, To& to) {
    to.Tier = from.Tier;
    to.Level = from.Level;
    to.Type = from.Type;
    to.BuildingType = from.BuildingType;
    to.State = from.State;
    to.LastState = from.LastState;
    to.BuildTimeStart = from.BuildTimeStart;
    to.BuildTimeEnd = from.BuildTimeEnd;
    to.LastBuildTimeEnd = from.LastBuildTimeEnd;
    to.IsGrinding = from.IsGrinding;
    to.GrindTimeStart = from.GrindTimeStart;
    to.GrindTimeEnd = from.GrindTimeEnd;
    to.GrindPauseTotal = from.GrindPauseTotal;
    to.GrindStartOverride = from.GrindStartOverride;
    to.GrindEndOverride = from.GrindEndOverride;
    to.IsDisabled = from.IsDisabled;
}

}  // namespace corvane
