#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingCrateSlotHandler;
class BaseController;

/// The crafting popup of the base: its crate slots, each set up from remote configuration every time it opens.
class BaseBuildingCrateCraftingPopupHandler : public Component {
public:
    static void describe(Type<BaseBuildingCrateCraftingPopupHandler>& type);

    /// Slots beyond the offers keep what they showed before.
    void ReadCrateSlotsConfiguration();
    /// The close button.
    void Close();
    void SlotsStatusShouldBeUpdated();

    /// Element i is crate slot i.
    std::vector<Ref<BaseBuildingCrateSlotHandler>> CrateSlots;
    int NumberOfCrateSlots = 3;
    Ref<BaseController> BaseControllerRef;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace corvane
