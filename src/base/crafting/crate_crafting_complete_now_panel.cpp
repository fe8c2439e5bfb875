/*
 * Offers to finish the running crate for gems when the player wants another one. On opening, the
 * panel finds the running crate through the controller's slot index, shows its picture and name,
 * and starts a routine that refreshes the time and price until the crate is ready or the panel
 * closes. Paying spends the gems, claims the running crate through its slot, and then starts the
 * crate whose index was set beforehand. The end time stays with BaseController, so the price is
 * worked out anew from it whenever it is needed.
 */
#include "base/crafting/crate_crafting_complete_now_panel.h"

#include "base/controller/base_controller.h"
#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/crafting/base_building_crate_slot_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chests_config.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

GameData& hub() { return *GameData::Instance(); }

/// What finishing that much crafting time costs; never below nothing.
int priceOf(std::int64_t secondsLeft) {
    // Both the label and the charge go through this one formula, so they differ only by the time
    // that passes between them.
    return BaseController::ChargeFor(BaseController::GetCraftingHCAmountFromSeconds(secondsLeft));
}

}  // namespace

void CrateCraftingCompleteNowPanel::describe(Type<CrateCraftingCompleteNowPanel>& type) {
    DESCRIBE_FIELDS(type, BaseController, BaseBuildingCrateCraftingPopupHandlerRef, CrateIcon, CrateName, MainText,
                    ButtonText, AmountText, Button, WFS);
    DESCRIBE_STATE(type, CrateToCraftNextIndex, Amount, CurrentCrateName);
    DESCRIBE_METHODS(type, CompleteForHcButtonPressed, ClosePanel);
}

// Everything is looked up anew on each opening, because a different crate may be running by then.
void CrateCraftingCompleteNowPanel::onEnable() {
    FirstInitDone = false;
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->SetAndroidBackButton({this, &CrateCraftingCompleteNowPanel::ClosePanel});

    const std::vector<std::string> offers =
        RemoteConfigManager::GetResourceAttributeArray<std::string>("BaseBuilding", "CratePanelSlots", {""});
    const std::vector<Ref<BaseBuildingCrateSlotHandler>>& slots = BaseBuildingCrateCraftingPopupHandlerRef->CrateSlots;
    const int crafting = BaseController->GetCrateCraftingSlotIndex();
    const Ref<ChestsConfig> chests = ChestsConfig::Instance();
    // The offers come from remote config and the slots from the popup, so their lengths may differ
    // and the index is checked against both.
    if (crafting >= 0 && crafting < std::ssize(offers) && crafting < std::ssize(slots) && chests) {
        // The chest is the part before the first colon: "CargoCrate:400:2_H" gives "CargoCrate".
        if (const AssetRef<TokenCurrencyChest> chest = chests->GetChest(split(offers[crafting], ':').front())) {
            const Ref<Camera> camera = slots[crafting]->ChestCamera;
            SetCrateIcon(camera ? AssetRef<Texture>(camera->targetTexture) : nullptr);
            CurrentCrateName = Localizer::text(chest->ChestName);
            SetName(CurrentCrateName);
            // Filled in at once, since the routine waits a full interval before its first update.
            showTimeLeft();
            start(refresh());
            return;
        }
    }
    // The running crate has no offer to show.
    ClosePanel();
}

// Closing works by deactivating the object, so the back action is removed here whichever way the
// panel went.
void CrateCraftingCompleteNowPanel::onDisable() {
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->RemoveAndroidBackButton({this, &CrateCraftingCompleteNowPanel::ClosePanel});
}

std::int64_t CrateCraftingCompleteNowPanel::secondsLeft() const {
    return BaseController->GetCrateCraftingEndTime() - Utils::getSystemTimestamp();
}

void CrateCraftingCompleteNowPanel::showTimeLeft() {
    const std::int64_t left = secondsLeft();
    SetMainText(formatText(Localizer::textWithLineBreaks("CRATE_CRAFTING_PROGRESS"), CurrentCrateName,
                           Utils::timeInSecondsToDHMS(left, 3, true)));
    SetAmount(priceOf(left));
}

Routine CrateCraftingCompleteNowPanel::refresh() {
    while (true) {
        co_await seconds(WFS);
        // A crate that becomes ready by itself leaves nothing to sell, so the panel goes away.
        if (secondsLeft() <= 0) {
            ClosePanel();
            co_return;
        }
        showTimeLeft();
    }
}

// Compares against the price at this moment, not the Amount last shown, which may be up to one
// refresh old. With too few gems the shop opens and nothing is spent.
void CrateCraftingCompleteNowPanel::CompleteForHcButtonPressed() {
    if (hub().getGems() >= priceOf(secondsLeft())) return PerformCompleteNow();
    BaseController->SetGemsShopBackgroundFullBlack();
    BaseController->ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
}

// Does not check the balance; CompleteForHcButtonPressed does that before calling. The slot index
// is read again here, and without a valid one the panel closes with no charge.
void CrateCraftingCompleteNowPanel::PerformCompleteNow() {
    const std::vector<Ref<BaseBuildingCrateSlotHandler>>& slots = BaseBuildingCrateCraftingPopupHandlerRef->CrateSlots;
    const int crafting = BaseController->GetCrateCraftingSlotIndex();
    if (crafting < 0 || crafting >= std::ssize(slots)) return ClosePanel();

    // A crate that has just become ready costs nothing, and never pays the player.
    const int price = priceOf(secondsLeft());
    hub().spendGems(price);
    BaseBuildingCrateSlotHandler& running = *slots[crafting];
    if (running.ChestConfig) BaseBuildingCrateSlotHandler::SendCraftSkipEvent(running.ChestConfig->ChestName, price);
    BaseController->GemsAmountDecreesedFX();
    BaseController->GemsAmountTextUpdate();
    // Gone before the chest opens, which holds the back key until its Continue.
    ClosePanel();
    // The claim has to come before the next start, because the base crafts one crate at a time.
    running.ClaimClicked();
    // An index of -1 means no crate was asked for, and the claim is then the last step before
    // saving.
    if (CrateToCraftNextIndex >= 0 && CrateToCraftNextIndex < std::ssize(slots))
        slots[CrateToCraftNextIndex]->StartCrafting();
    hub().savePlayerData();
}

void CrateCraftingCompleteNowPanel::ClosePanel() { object().setActive(false); }

void CrateCraftingCompleteNowPanel::SetCrateIcon(AssetRef<Texture> texture) {
    if (!CrateIcon) return;
    CrateIcon->texture = texture;
    CrateIcon->object().setActive(static_cast<bool>(texture));
}

// Only the title is in capitals; CurrentCrateName keeps its own case for the progress text.
void CrateCraftingCompleteNowPanel::SetName(const std::string& text) { CrateName->setText(toUpper(text)); }

void CrateCraftingCompleteNowPanel::SetAmount(int amount) {
    Amount = amount;
    AmountText->setText(std::to_string(amount));
}

// This label is optional, as are the button and its text. CrateName and AmountText are used
// without a check and must be assigned.
void CrateCraftingCompleteNowPanel::SetMainText(const std::string& text) {
    if (MainText) MainText->setText(text);
}

void CrateCraftingCompleteNowPanel::SetButtonText(const std::string& text) {
    if (ButtonText) ButtonText->setText(text);
}

void CrateCraftingCompleteNowPanel::SetButtonState(bool interactable) {
    if (Button) Button->setInteractable(interactable);
}

}  // namespace corvane
