// The part of `BaseSlotActivityHandler` that shows the building standing on its slot.

#include "base/controller/base_controller.h"
#include "base/slots/base_slot_activity_handler.h"
#include "engine/scene/optional_parts.h"

namespace corvane {

void BaseSlotActivityHandler::SetBuildingPrefab([[maybe_unused]] int Level, bool DeleteOnly) {
    // TODO(base): take the building object down and put up the one of the slot's state once the building visuals
    // exist.
    const bool building = slot().State == BaseSlotState::STATE_BUILDING;
    setActiveIfAny(TimeLeftGroup,
                   !DeleteOnly && building && BaseController->ControllerMode == BaseControllerMode::MODE_STANDARD);
}

void BaseSlotActivityHandler::DisabledAnimStateUpdate() {
    // TODO(base): apply or remove the disabled look once the building visuals exist.
}

}  // namespace corvane
