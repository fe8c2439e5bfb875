/*
 * Keeps the label of the base screen's crafting button in step with the crate state held by
 * BaseController, by polling it at a fixed interval.
 */
#include "base/crafting/crate_crafting_button_handler.h"

#include "base/controller/base_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/utils.h"

namespace corvane {

void CrateCraftingButtonHandler::describe(Type<CrateCraftingButtonHandler>& type) {
    DESCRIBE_FIELDS(type, BaseControllerRef, CraftingButton, CraftingStateTextRef, WFS);
}

// A countdown needs at least one second left and a valid slot. With no crate the end time is -1,
// so the difference is negative and the label falls through to claim or craft.
std::string CrateCraftingButtonHandler::labelFor(const BaseController& base) {
    const std::int64_t left = base.GetCrateCraftingEndTime() - Utils::getSystemTimestamp();
    if (left >= 1 && base.GetCrateCraftingSlotIndex() >= 0) return Utils::timeInSecondsToDHMS(left, 3, true);
    return Localizer::text(base.GetCrateClaimSlotIndex() >= 0 ? "BASEMENU_SHORT_CLAIM" : "BASEMENU_SHORT_CRAFT");
}

void CrateCraftingButtonHandler::onStart() { start(refresh()); }

// Polls for the end of the tutorial first, then never returns by itself.
Routine CrateCraftingButtonHandler::refresh() {
    CraftingButton->setActive(BaseControllerRef->GetTutorialSeen());
    while (!BaseControllerRef->GetTutorialSeen()) co_await seconds(WFS);
    CraftingButton->setActive(true);
    while (true) {
        CraftingStateTextRef->setText(labelFor(*BaseControllerRef));
        co_await seconds(WFS);
    }
}

}  // namespace corvane
