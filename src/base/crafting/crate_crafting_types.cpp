/*
 * Registers the five component types of the crate crafting interface in a single call: the popup,
 * its slots, the complete-now panel, the chest details panel and the base screen's crafting
 * button.
 */
#include "base/base_types.h"
#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/crafting/base_building_crate_slot_handler.h"
#include "base/crafting/crate_crafting_button_handler.h"
#include "base/crafting/crate_crafting_chest_details_panel_handler.h"
#include "base/crafting/crate_crafting_complete_now_panel.h"

namespace corvane {

void registerCrateCraftingTypes() {
    registerTypes<BaseBuildingCrateCraftingPopupHandler, BaseBuildingCrateSlotHandler, CrateCraftingCompleteNowPanel,
                  CrateCraftingChestDetailsPanelHandler, CrateCraftingButtonHandler>();
}

}  // namespace corvane
