/*
 * Turns a configuration entry into a placed slot, then lets a saved record replace its building
 * state, with the top level looked up in the building's configuration.
 */
#include "base/model/base_slot.h"

#include "base/model/base_builder_data.h"
#include "base/model/base_building_config.h"
#include "state/debug.h"

namespace corvane {

BaseSlot::BaseSlot(int Index, const SlotConfig& Config, bool IsInMenu)
    : Id(Index),
      Tier(Config.Tier),
      Name("Slot" + std::to_string(Index)),
      Type(Config.Type),
      Position(Config.AbsolutePosition),
      Rotation(Config.Rotation),
      BuildingRotation(Config.BuildingRotation) {
    if (Tier == 0) {
        Debug::LogErrorFormat("BaseSlot {0} Tier can't be 0 - Changed to 1", Index);
        Tier = 1;
    }
    const Ref<BaseBuildingConfig> base = BaseBuildingConfig::Instance();
    // An entry without a place of its own is put together from three parts: a centre of (10, 0, 0)
    // with offsets (2, 0, 0) and (0, 1, 0) gives (12, 1, 0).
    if (Position == SlotConfig::kNoPosition)
        Position = base->BaseCenter + Config.BaseCenterOffset + Config.PositionOffset;
    if (IsInMenu) Position += base->BaseInMenuSlotsPositionOffset;
}

void BaseSlot::OverwriteSlotData(const BaseBuilderSlotData& SavedSlot) {
    copyBuildingState(SavedSlot, *this);
    // Has to follow the copy, which brings in `Level` and `BuildingType`. At level 0 `MaxLevel` is
    // left as it was.
    if (Level >= 1) refreshMaxLevel();
}

void BaseSlot::refreshMaxLevel() {
    const BuildingConfig* building = BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BuildingType);
    if (building) MaxLevel = building->MaximumBuildLevel;
}

}  // namespace corvane
