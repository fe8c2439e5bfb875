/*
 * Lists the fields of the base's profile records for the type system and copies a live slot into
 * its record. A field missing from these lists is not part of the described form.
 */
#include "base/model/base_builder_data.h"

#include "base/model/base_slot.h"
#include "engine/scene/describe.h"

namespace corvane {

void BaseBuilderSlotData::describe(corvane::Type<BaseBuilderSlotData>& type) {
    DESCRIBE_FIELDS(type, Id, Tier, Level, LastLevel, Type, BuildingType, State, LastState, BuildTimeStart,
                    BuildTimeEnd, LastBuildTimeEnd, GrindTimeStart, IsGrinding, GrindTimeEnd, GrindPauseTotal,
                    GrindStartOverride, GrindEndOverride, MaxHealth, CurrentHealth, IsDisabled);
}

// Id and LastLevel are copied here, the building's state by the shared copyBuildingState;
// MaxHealth and CurrentHealth are not set.
void BaseBuilderSlotData::FillInWithSlotData(const BaseSlot& Slot) {
    Id = Slot.Id;
    LastLevel = Slot.LastLevel;
    copyBuildingState(Slot, *this);
}

void BaseBuilderData::describe(Type<BaseBuilderData>& type) {
    DESCRIBE_FIELDS(type, Slots, PauseStart, PauseEnd, LastClaimedResultTime, TutorialSeen, DroneActiveStart,
                    DroneActiveEnd, BuildingCompletedSlotIdForNotification, CrateCraftingEndTime,
                    CrateCraftingSlotIndex, CrateClaimSlotIndex);
}

}  // namespace corvane
