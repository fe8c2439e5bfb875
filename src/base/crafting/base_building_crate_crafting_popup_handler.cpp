#include "base/crafting/base_building_crate_crafting_popup_handler.h"

#include <algorithm>

#include "base/controller/base_controller.h"
#include "base/crafting/base_building_crate_slot_handler.h"
#include "engine/scene/describe.h"
#include "shell/remote_config/remote_config_manager.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kResource = "BaseBuilding";
/// The double-chest flags count only as one for each of the three slots.
constexpr std::size_t kDoubleChestFlags = 3;

}  // namespace

void BaseBuildingCrateCraftingPopupHandler::describe(Type<BaseBuildingCrateCraftingPopupHandler>& type) {
    DESCRIBE_FIELDS(type, CrateSlots, NumberOfCrateSlots, BaseControllerRef);
    DESCRIBE_METHODS(type, Close);
}

void BaseBuildingCrateCraftingPopupHandler::onEnable() {
    ReadCrateSlotsConfiguration();
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->SetAndroidBackButton({this, &BaseBuildingCrateCraftingPopupHandler::Close});
}

void BaseBuildingCrateCraftingPopupHandler::onDisable() {
    // However the popup goes, the back key forgets it.
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->RemoveAndroidBackButton({this, &BaseBuildingCrateCraftingPopupHandler::Close});
}

void BaseBuildingCrateCraftingPopupHandler::ReadCrateSlotsConfiguration() {
    const std::vector<std::string> offers =
        RemoteConfigManager::GetResourceAttributeArray<std::string>(kResource, "CratePanelSlots", {""});
    const std::vector<bool> doubleChests =
        RemoteConfigManager::GetResourceAttributeArray<bool>(kResource, "CraftingDoubleChestsEnabled", {false});
    const bool flagsApply = doubleChests.size() == kDoubleChestFlags;
    const std::size_t count =
        std::min({offers.size(), static_cast<std::size_t>(std::max(NumberOfCrateSlots, 0)), CrateSlots.size()});
    for (std::size_t i = 0; i < count; ++i) CrateSlots[i]->Setup(offers[i], flagsApply && doubleChests[i]);
    // The slots past the offers keep what they showed; one that never had an offer has no chest to craft, and its
    // craft button would start a crate of nothing.
    for (std::size_t i = count; i < CrateSlots.size(); ++i) {
        if (!CrateSlots[i]->GetChestConfig()) CrateSlots[i]->object().setActive(false);
    }
}

void BaseBuildingCrateCraftingPopupHandler::Close() { BaseControllerRef->CloseBaseBuildingCrateCraftingPopup(); }

void BaseBuildingCrateCraftingPopupHandler::SlotsStatusShouldBeUpdated() {
    for (const Ref<BaseBuildingCrateSlotHandler>& slot : CrateSlots) slot->StatusUpdate();
}

}  // namespace corvane
