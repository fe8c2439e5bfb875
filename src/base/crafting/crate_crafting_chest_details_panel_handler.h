#pragma once

#include <string>

#include "rewards/chests/chest_details_panel_handler.h"

namespace corvane {

class BaseBuildingCrateSlotHandler;
class Button;

/// What a crate holds, as for any chest, with the crate's crystal price and time and, in place of the gem price, a
/// button that crafts the crate, or claims it once it is ready.
class CrateCraftingChestDetailsPanelHandler : public ChestDetailsPanelHandler {
public:
    static void describe(Type<CrateCraftingChestDetailsPanelHandler>& type);

    /// Before the panel is shown.
    void SetUp(int ResourceCost, const std::string& ResourceTime, Ref<BaseBuildingCrateSlotHandler> CrateSlotHandler,
               bool inCanStartCrafting);
    void StartCraftingClicked();
    void ClaimClicked();

private:
    void whenShown() override;

    bool ShowCraftForResourceButton = true;
    Ref<SceneObject> CraftingForResourceButtonWrapper;
    Ref<Button> CraftingForResourceButton;
    Ref<Text> CraftingTimeTextRef, ResourceCostTextRef;
    Ref<SceneObject> ClaimButtonWrapper;
    Ref<BaseBuildingCrateSlotHandler> BaseBuildingCrateSlotHandlerRef;
    bool SetUpReady = false;
    bool canStartCrafting = false;
};

}  // namespace corvane
