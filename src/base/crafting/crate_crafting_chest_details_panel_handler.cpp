/*
 * Extends the general chest details panel with the price, time and buttons of one crate slot. The
 * slot passes itself in through SetUp, and the panel keeps the reference so that its buttons can
 * act on that slot. Crafting and claiming are left to the slot; this panel closes itself and hands
 * the press on.
 */
#include "base/crafting/crate_crafting_chest_details_panel_handler.h"

#include "base/crafting/base_building_crate_slot_handler.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace corvane {

void CrateCraftingChestDetailsPanelHandler::describe(Type<CrateCraftingChestDetailsPanelHandler>& type) {
    type.base<ChestDetailsPanelHandler>();
    DESCRIBE_FIELDS(type, ShowCraftForResourceButton, CraftingForResourceButtonWrapper, CraftingForResourceButton,
                    CraftingTimeTextRef, ResourceCostTextRef, ClaimButtonWrapper);
    DESCRIBE_STATE(type, SetUpReady, canStartCrafting);
    DESCRIBE_METHODS(type, StartCraftingClicked, ClaimClicked);
}

void CrateCraftingChestDetailsPanelHandler::SetUp(int ResourceCost, const std::string& ResourceTime,
                                                  Ref<BaseBuildingCrateSlotHandler> CrateSlotHandler,
                                                  bool inCanStartCrafting) {
    ResourceCostTextRef->setText(std::to_string(ResourceCost));
    CraftingTimeTextRef->setText(ResourceTime);
    // Until this is set, whenShown keeps the craft button hidden, which is why SetUp has to run
    // before the panel is shown.
    SetUpReady = true;
    BaseBuildingCrateSlotHandlerRef = CrateSlotHandler;
    canStartCrafting = inCanStartCrafting;
    const bool ready = CrateSlotHandler->IsClaimButtonShown();
    ClaimButtonWrapper->setActive(ready);
    CraftingForResourceButtonWrapper->setActive(!ready);
}

void CrateCraftingChestDetailsPanelHandler::whenShown() {
    ChestDetailsPanelHandler::whenShown();
    CraftingForResourceButtonWrapper->setActive(ShowCraftForResourceButton && SetUpReady && canStartCrafting);
}

// Asks the slot again at the moment of the press, since a crate may have become ready while the
// panel stood open; the press then claims it instead of starting a craft.
void CrateCraftingChestDetailsPanelHandler::StartCraftingClicked() {
    ClosePanel();
    BaseBuildingCrateSlotHandler& slot = *BaseBuildingCrateSlotHandlerRef;
    if (slot.IsClaimButtonShown()) {
        slot.ClaimClicked();
    } else {
        slot.StartCrafting();
    }
}

void CrateCraftingChestDetailsPanelHandler::ClaimClicked() {
    ClosePanel();
    BaseBuildingCrateSlotHandlerRef->ClaimClicked();
}

}  // namespace corvane
