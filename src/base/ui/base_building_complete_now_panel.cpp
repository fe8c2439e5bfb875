/*
 * Shows the build that is running and sells its completion for gems. Each update asks the
 * controller for the slot being built and the seconds left, then rewrites the texts and the price,
 * or hides the panel when there is nothing to show. The price is kept in Amount, which links the
 * two halves: the press compares it with the gem balance and the payment charges from it. A press
 * that the balance covers pays, saves, reports and lets the controller finish the build; otherwise
 * it leads to the gem shop.
 */
#include "base/ui/base_building_complete_now_panel.h"

#include "base/controller/base_controller.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/ui/base_building_rendered_textures.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

// Needs the game data instance to exist already, since it is dereferenced without a test.
GameData& hub() { return *GameData::Instance(); }

}  // namespace

void BaseBuildingCompleteNowPanel::describe(Type<BaseBuildingCompleteNowPanel>& type) {
    DESCRIBE_FIELDS(type, BaseController, BuildingIcon, BuildingName, MainText, ButtonText, AmountText, Button);
    DESCRIBE_STATE(type, Amount, CompleteNowJustHaveBeenUsed);
    DESCRIBE_METHODS(type, CompleteForHcButtonPressed);
}

void BaseBuildingCompleteNowPanel::UpdateUpgradeInProgressPanel() {
    if (!BaseController->GetUpgradeInProgressPanelIsActive()) return;
    const BaseSlot* slot = BaseController->slotWithId(BaseController->SlotBeingBuiltIndex());
    if (!slot) {
        BaseController->HideUpgradeInProgressPanel();
        return;
    }
    const Ref<BaseSlotActivityHandler> activity = BaseController->activityOf(*slot);
    // Without an activity there is no time to show, so the panel keeps what it last displayed
    // instead of hiding.
    if (!activity) return;
    const std::int64_t left = activity->GetBuildSecondsRemaining();
    // PauseStart is -1 when building is not paused. During a pause a time of 0 does not hide the
    // panel, so the paused message stays readable.
    if (left < 1 && BaseController->PauseStart == -1) {
        BaseController->HideUpgradeInProgressPanel();
        return;
    }
    UpgradePanelInfo(*slot, left);
}

void BaseBuildingCompleteNowPanel::UpgradePanelInfo(const BaseSlot& Slot, std::int64_t BuildTimeRemaining) {
    // A pause leaves Amount, name and picture as they were and locks the button, so the old price
    // cannot be pressed.
    if (BaseController->PauseStart != -1) {
        SetButtonState(false);
        SetButtonText("N/A");
        SetMainText("Base Building is Paused");
        return;
    }
    const std::string name = corvane::BaseController::GetBuildingNameFromBuildingType(Slot.BuildingType);
    SetName(name);
    const Ref<BaseBuildingRenderedTextures> icons = BaseBuildingRenderedTextures::Instance();
    // The picture is of the level under construction: a new building at level 0 shows level 1, and
    // one at level 1 shows level 2. Without the icon source the empty texture hides the picture.
    SetBuildingIcon(icons ? icons->GetBuildingIconTexture(Slot.BuildingType, Slot.Level + 1)
                          : AssetRef<RenderTexture>());
    SetButtonState(true);
    SetButtonText(Localizer::text("BASE_BUILD_COMPLETENOW"));
    SetAmount(corvane::BaseController::GetHCAmountFromSeconds(BuildTimeRemaining));
    // A slot below level 1 is a first build, anything higher an upgrade. The localized text spells
    // its line break as a backslash and an N, which becomes a real one here.
    const std::string pattern = replaceAll(
        Localizer::text(Slot.Level < 1 ? "BASE_BUILD_BUILDING_IN_PROGRESS" : "BASE_BUILD_UPGRADE_IN_PROGRESS"), "\\N",
        "\n");
    SetMainText(toUpper(formatText(pattern, "<color=#11ff44>", name, "</color>",
                                   Utils::timeInSecondsToDHMS(BuildTimeRemaining, 3, false))));
}

void BaseBuildingCompleteNowPanel::CompleteForHcButtonPressed() {
    // An exact balance is enough: 50 gems pay for an Amount of 50.
    if (hub().getGems() >= Amount) {
        PerformCompleteNow();
        return;
    }
    BaseController->SetGemsShopBackgroundFullBlack();
    BaseController->ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
}

// Does not test the balance again, so the caller has to do it first.
void BaseBuildingCompleteNowPanel::PerformCompleteNow() {
    // Never below nothing, whatever the price of a time already past says.
    const int price = corvane::BaseController::ChargeFor(Amount);
    // The payment is taken and saved first, so the refreshed gem counter and the user properties
    // below come after the deduction.
    hub().spendGems(price);
    hub().savePlayerData();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase("Base_SkipTimegate", "HC", price, 1);
    BaseController->GemsAmountDecreesedFX();
    BaseController->GemsAmountTextUpdate();
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({});
    // Set ahead of the completion call, so code that runs inside it can already read the flag. The
    // next onEnable clears it.
    CompleteNowJustHaveBeenUsed = true;
    BaseController->CompleteBuildingNow(true, false);
    object().setActive(false);
}

void BaseBuildingCompleteNowPanel::SetBuildingIcon(const AssetRef<RenderTexture>& RT) {
    if (!BuildingIcon) return;
    if (RT) BuildingIcon->texture = RT;
    BuildingIcon->object().setActive(static_cast<bool>(RT));
}

// BuildingName and AmountText must be assigned, while the setters for the other widgets tolerate a
// missing one.
void BaseBuildingCompleteNowPanel::SetName(std::string_view Name) { BuildingName->setText(toUpper(Name)); }

void BaseBuildingCompleteNowPanel::SetAmount(int InAmount) {
    Amount = InAmount;
    AmountText->setText(std::to_string(InAmount));
}

void BaseBuildingCompleteNowPanel::SetMainText(const std::string& InText) {
    if (MainText) MainText->setText(InText);
}

void BaseBuildingCompleteNowPanel::SetButtonText(const std::string& InText) {
    if (ButtonText) ButtonText->setText(InText);
}

void BaseBuildingCompleteNowPanel::SetButtonState(bool StateToSet) {
    if (Button) Button->setInteractable(StateToSet);
}

}  // namespace corvane
