/*
 * Turns a press on a list button into a tap on the slot it stands for, by passing it to the
 * activity handler below that slot's object.
 */
#include "base/tutorial/base_building_fake_button_handler.h"

#include "base/controller/base_controller.h"
#include "base/slots/base_slot_activity_handler.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"

namespace corvane {

void BaseBuildingFakeButtonHandler::describe(Type<BaseBuildingFakeButtonHandler>& type) {
    DESCRIBE_FIELDS(type, BaseControllerRef, AssignedSlotId);
    DESCRIBE_METHODS(type, FakeButtonClick);
}

void BaseBuildingFakeButtonHandler::FakeButtonClick() {
    if (AssignedSlotId < 0) return;
    const BaseSlot* slot = BaseControllerRef->slotWithId(AssignedSlotId);
    // An id that no slot has, or a slot without an object, makes the press do nothing.
    if (!slot || !slot->Object) return;
    if (const auto activity = slot->Object->findInChildren<BaseSlotActivityHandler>(Search::InactiveToo))
        activity->AddressTapOnSlot();
}

void BaseBuildingFakeButtonsHandler::describe(Type<BaseBuildingFakeButtonsHandler>& type) {
    DESCRIBE_FIELDS(type, BaseControllerRef, FakeButtons);
}

}  // namespace corvane
