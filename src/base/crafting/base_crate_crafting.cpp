// The part of `BaseController` that keeps the one crate being crafted for the whole base: when it is ready, and which
// crate slot it belongs to; and the way into the crafting popup.

#include "base/controller/base_controller.h"
#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/model/base_builder_data.h"
#include "base/model/base_building_config.h"
#include "campaign/text/typewriter.h"
#include "engine/core/lists.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

// BuildTime is in seconds: started at timestamp 1000 with 7200, the crate is ready at 8200.
// Storing the end as a moment rather than a countdown lets the time run on while nothing here is
// running.
void BaseController::StartCrateCrafting(int SlotId, int BuildTime) {
    CrystalsAmountDecreesedFX();
    ResourceAmountTextUpdate();
    CrateCraftingEndTime = Utils::getSystemTimestamp() + BuildTime;
    CrateCraftingSlotIndex = SlotId;
    SaveBaseBuildingCraftingData();
    // The slot index must be set before this starts, because the routine ends as soon as it finds
    // a negative index.
    start(CraftingRoutine());
}

// The first slot holding the crate builder decides the factor. Without such a slot, or when its
// level has no row in the configuration, the result is 0.
float BaseController::GetCraftingDecreeseTimeFactor() const {
    const OrderedMap<BaseBuildingType, BuildingConfig>& buildings =
        BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary;
    for (const BaseSlot& slot : SlotList) {
        if (slot.BuildingType != BaseBuildingType::BUILDING_STANDARD_G) continue;
        const BuildingConfig* builder = buildings.get(slot.BuildingType);
        if (!builder || builder->Type != BaseBuildingType::BUILDING_STANDARD_G) continue;
        const RowsByLevel<BuildingCraftConfig>& rows = builder->CraftLevelsAsArray;
        // Levels count from 1 and rows from 0, so level 3 reads rows[2]. Level 0, a builder still
        // under its first construction, has no row and gives 0.
        if (slot.Level < 1 || slot.Level > std::ssize(rows) || !rows[slot.Level - 1]) return 0;
        return rows[slot.Level - 1]->CraftingTimeDecreseFactorAmount;
    }
    return 0;
}

int BaseController::GetCraftingHCAmountFromSeconds(std::int64_t Seconds) {
    // A negative multiplier would put a negative price on finishing a crate now.
    const float multiplier = RemoteConfigManager::GetNonNegativeResourceAttribute(
        "BaseBuilding", "CraftingHCAmountFromSecondsMultiplier", 1.0f);
    // Rounding comes after the multiplier, so a fractional multiplier acts on the whole price: 10
    // gems at 0.25 make 2.5 before rounding. The default of 1 leaves the price as it is.
    return roundToInt(gemsForTime(Seconds) * multiplier);
}

// Frees the base for the next crate. Clearing the crafting index also ends a CraftingRoutine that
// is still waiting, at its next check.
void BaseController::ClaimCrateCrafted() {
    CrateCraftingEndTime = -1;
    CrateCraftingSlotIndex = CrateClaimSlotIndex = -1;
    SaveBaseBuildingCraftingData();
}

// Notices the moment the crate becomes ready, up to about a second late. The crafting index stays
// set after that, so both indexes name the same slot until the claim clears them.
Routine BaseController::CraftingRoutine() {
    while (CrateCraftingSlotIndex >= 0) {
        if (Utils::getSystemTimestamp() >= CrateCraftingEndTime) {
            // The claim is already recorded, so there is nothing left to watch or save.
            if (CrateClaimSlotIndex != -1) co_return;
            CrateClaimSlotIndex = CrateCraftingSlotIndex;
            SaveBaseBuildingCraftingData();
        }
        co_await seconds(1);
    }
}

// Slot 0 is a real slot, so three zeros can't be kept as "no crate": they would read as slot 0
// both crafting and waiting for its claim. They become -1, the value the rest of the code takes
// for none.
void BaseController::ReadBaseBuildingCraftingData() {
    const BaseBuilderData& saved = GameData::Instance()->GetBaseBuilderData();
    CrateClaimSlotIndex = saved.CrateClaimSlotIndex;
    CrateCraftingEndTime = saved.CrateCraftingEndTime;
    CrateCraftingSlotIndex = saved.CrateCraftingSlotIndex;
    // A record that never held a crate.
    if (CrateClaimSlotIndex == 0 && CrateCraftingEndTime == 0 && CrateCraftingSlotIndex == 0) {
        CrateCraftingEndTime = -1;
        CrateCraftingSlotIndex = CrateClaimSlotIndex = -1;
    }
}

void BaseController::SaveBaseBuildingCraftingData() {
    BaseBuilderData& saved = GameData::Instance()->GetBaseBuilderData();
    saved.CrateCraftingEndTime = CrateCraftingEndTime;
    saved.CrateCraftingSlotIndex = CrateCraftingSlotIndex;
    saved.CrateClaimSlotIndex = CrateClaimSlotIndex;
    GameData::Instance()->savePlayerData();
}

void BaseController::OpenBaseBuildingCrateCraftingPopupFromButton() {
    if (!TutorialSeen) return;
    OpenBaseBuildingCrateCraftingPopup();
    // Sent for each press once the tutorial is seen, including one that ends in a building hint or
    // finds the popup already open.
    AnalyticsManager::SendEvent("base_opencraft");
}

void BaseController::OpenBaseBuildingCrateCraftingPopup() {
    if (!TutorialSeen) return;
    // Cleared before the builder is checked, so the request is used up even when a hint appears in
    // place of the popup.
    GameData::Instance()->ShowCraftingMenuOnBaseEnter = false;
    if (!contains(AlreadyBuilt, BaseBuildingType::BUILDING_STANDARD_G)) {
        ShowBuildingsListWithHint(BaseBuildingType::BUILDING_STANDARD_G,
                                  Localizer::text("BASE_BUILD_CRAFT_ICON_BUILDFIRST"));
        return;
    }
    const BuildingBeingBuilt built = GetBuildingBeingBuilt();
    // Level 0 means the builder is under its first construction. At a higher level it is only
    // being upgraded, and the popup opens as usual.
    if (built.BuildingType == BaseBuildingType::BUILDING_STANDARD_G && built.Level == 0) {
        if (CrateCraftingButtonHint) {
            CrateCraftingButtonHint->findInChildren<Text>(Search::InactiveToo)
                ->setText(Localizer::text("BASE_BUILD_CRAFT_ICON_BUILDPROGRESS"));
            if (const auto typewriter = CrateCraftingButtonHint->findInChildren<Typewriter>(Search::InactiveToo))
                typewriter->reset();
            CrateCraftingButtonHint->setActive(true);
        }
        return;
    }
    // Opened once, however many ways ask for it.
    if (BaseBuildingCrateCraftingPopup->object().isActiveSelf()) return;
    BaseBuildingCrateCraftingPopup->object().setActive(true);
    SetOnUiPanelIsShownAction(true);
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->SetAndroidBackButton({this, &BaseController::CloseBaseBuildingCrateCraftingPopup});
}

void BaseController::CloseBaseBuildingCrateCraftingPopup() {
    // A second close stops here, so the back action and the panel-shown state are undone once for
    // each opening.
    if (!BaseBuildingCrateCraftingPopup || !BaseBuildingCrateCraftingPopup->object().isActiveSelf()) return;
    // Each removes its own action, by the back key or the close button alike.
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->RemoveAndroidBackButton({this, &BaseController::CloseBaseBuildingCrateCraftingPopup});
    BaseBuildingCrateCraftingPopup->object().setActive(false);
    SetOnUiPanelIsShownAction(false);
}

}  // namespace corvane
