/*
 * Takes one crate slot from the text of its offer to the opening of its chest. Setup has to come
 * first, since it fills in the chest, price and time that the buttons use. Starting a craft spends
 * crystals, records the slot in the base controller and runs a countdown, which ends in a claim
 * button; paying gems claims at once instead. The controller holds which slot is crafting or
 * waiting to be claimed, and the slots share that state, so a change to it is followed by a status
 * update of all slots through the popup.
 */
#include "base/crafting/base_building_crate_slot_handler.h"

#include "base/controller/base_controller.h"
#include "base/crafting/base_building_crate_crafting_popup_handler.h"
#include "base/crafting/crate_crafting_chest_details_panel_handler.h"
#include "base/crafting/crate_crafting_complete_now_panel.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/chests_config.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

/// A craft button that another crate keeps busy.
constexpr float kDimmedAlpha = 0.4f;
/// The seconds hand turns a sixtieth of a circle each second.
constexpr float kDegreesPerSecond = 6;
// The controller's own popup for missing crystals carries the same title.
constexpr std::string_view kNotEnoughPopupName = "BaseBuildingNotEnoughResourcesPopup";

GameData& hub() { return *GameData::Instance(); }

// In seconds, the same clock as the controller's crafting end time; the two are subtracted
// directly to get the time left.
std::int64_t now() { return Utils::getSystemTimestamp(); }

std::string timeText(std::int64_t seconds) { return Utils::timeInSecondsToDHMS(seconds, 3, true); }

/// The parts of an offer, if they parse: a chest, a price and a time of no less than 0.
struct Offer {
    AssetRef<TokenCurrencyChest> chest;
    int price = 0;
    // Unit and amount stay apart, as Setup has the controller turn the pair into seconds.
    TimeUnit unit = TimeUnit::TIMEUNIT_SECOND;
    int amount = 0;
};

// Reads chest:price:amount_unit. "X:200:4_U" gives price 200, amount 4 and the unit that the
// controller reads from "U". A fourth part, a missing underscore or a negative number rejects the
// whole offer.
std::optional<Offer> parseOffer(std::string_view text) {
    const std::vector<std::string> parts = split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    const std::vector<std::string> time = split(parts[2], '_');
    const std::optional<int> price = parseInt(parts[1]);
    // An amount exists only when the split gave exactly two pieces, which is what makes reading
    // `time[1]` below valid.
    const std::optional<int> amount = time.size() == 2 ? parseInt(time[0]) : std::nullopt;
    if (!price || !amount || *price < 0 || *amount < 0) return std::nullopt;
    const Ref<ChestsConfig> chests = ChestsConfig::Instance();
    // Without a chest configuration the lookup counts as an unknown chest, and the offer is
    // rejected.
    const AssetRef<TokenCurrencyChest> chest = chests ? chests->GetChest(parts[0]) : nullptr;
    if (!chest) return std::nullopt;
    return Offer{chest, *price, BaseController::StringAbrevToTimeUnit(time[1]), *amount};
}

}  // namespace

void BaseBuildingCrateSlotHandler::describe(Type<BaseBuildingCrateSlotHandler>& type) {
    DESCRIBE_FIELDS(type, BaseControllerRef, SlotId, CraftButton, CraftButtonCanvasGroup, CraftNowSectionRef,
                    CratfNowTimerImage, CratfNowTimerSecondsHandleImage, CraftNowSectionInstantCostTextRef, ClaimButton,
                    NameTextRef, BuildCostTextRef, BuildTimeTextRef, TimeLeftTextRef, ChestRenderTargetImageRef,
                    ChestCamera, ChestOpeningPanel, BaseBuildingCrateCraftingPopupHandlerRef,
                    CrateCraftingCompleteNowPanelRef, CrateCraftingChestDetailsPanelHandlerRef, WFS);
    DESCRIBE_STATE(type, BuildCost, BuildTimeAmount, BuildTimeAmountInSeconds, DoubleChestEnabled, IsCrafting,
                   ReadyToClaim);
    DESCRIBE_METHODS(type, StartCrafting, CraftNowClicked, ClaimClicked, ShowChestInfoPanel);
}

void BaseBuildingCrateSlotHandler::Setup(std::string_view offer, bool doubleChestEnabled) {
    const std::optional<Offer> parsed = parseOffer(offer);
    if (!parsed) {
        Debug::LogWarning(formatText("The crate offer \"{0}\" is not chest:price:amount_unit", offer), object());
        // Forgets the chest of an earlier offer too, so a hidden slot does not pass for one that
        // still has something to craft.
        ChestConfig = {};
        object().setActive(false);
        return;
    }
    ChestConfig = parsed->chest;
    BuildCost = parsed->price;
    BuildTime = parsed->unit;
    BuildTimeAmount = parsed->amount;
    // The factor shortens or stretches the time and the fraction is dropped: 90 seconds at a
    // factor of 0.75 give 67.5, kept as 67.
    const int seconds = BaseController::TimeUnitToSeconds(BuildTime, BuildTimeAmount);
    // Single precision, truncated, as the times were first tuned.
    BuildTimeAmountInSeconds =
        static_cast<int>(static_cast<float>(seconds) * BaseControllerRef->GetCraftingDecreeseTimeFactor());
    DoubleChestEnabled = doubleChestEnabled;
    // Brings back a slot that an earlier bad offer hid. The build time is set before this because
    // activation can run onEnable, whose countdown divides by it.
    object().setActive(true);

    if (ChestRenderTargetImageRef && ChestCamera) ChestRenderTargetImageRef->texture = ChestCamera->targetTexture;
    showChestModel();
    NameTextRef->setText(Localizer::text(ChestConfig->ChestName));
    BuildCostTextRef->setText(std::to_string(BuildCost));
    BuildTimeTextRef->setText(timeText(BuildTimeAmountInSeconds));
    StatusUpdate();
}

// Looks two levels below the camera: its children are stands, and their children are the models.
// Models named as the chest's `name3D` are shown and the rest hidden, so a name without a model
// leaves the stands empty.
void BaseBuildingCrateSlotHandler::showChestModel() {
    if (!ChestCamera) return;
    for (const Ref<SceneObject>& stand : ChestCamera->object().children()) {
        for (const Ref<SceneObject>& model : stand->children())
            model->setActive(ChestConfig && model->name() == ChestConfig->name3D);
    }
}

// Asks the controller rather than IsCrafting, which may still hold what an earlier opening left.
bool BaseBuildingCrateSlotHandler::isCraftingSlot() const {
    return BaseControllerRef->GetCrateCraftingSlotIndex() == SlotId;
}

// Rebuilds the slot's state from the controller each time it is enabled. The claim button starts
// hidden and returns only if the crate turns out to be finished.
void BaseBuildingCrateSlotHandler::onEnable() {
    if (ChestCamera) ChestCamera->object().setActive(true);
    ClaimButton->setActive(false);
    if (!isCraftingSlot()) {
        // What an earlier opening showed of a crate that has gone since.
        IsCrafting = ReadyToClaim = false;
        CraftNowSectionRef->setActive(false);
        return;
    }
    IsCrafting = true;
    CraftNowSectionRef->setActive(true);
    // A crate that finished while the popup was closed goes straight to claiming. Otherwise the
    // countdown resumes from the stored end time, so the time spent closed counts as well.
    if (now() >= BaseControllerRef->GetCrateCraftingEndTime()) {
        SetReadyToClaim();
    } else {
        start(watchCrafting());
    }
}

void BaseBuildingCrateSlotHandler::onDisable() {
    if (ChestCamera) ChestCamera->object().setActive(false);
}

// Redraws every `WFS` seconds, so the end may be noticed up to that much late. Clearing
// IsCrafting, as a claim does, ends the loop when it next wakes.
Routine BaseBuildingCrateSlotHandler::watchCrafting() {
    while (IsCrafting) {
        if (now() >= BaseControllerRef->GetCrateCraftingEndTime()) {
            SetReadyToClaim();
            co_return;
        }
        TimeLeftTimerAndCraftNowButtonUpdate();
        co_await seconds(WFS);
    }
}

// A press on the slot already crafting does nothing but sound. With no craft running, this one
// starts. If another slot is crafting, the complete-now panel opens and remembers this slot as
// next: pressing slot 2 while slot 0 crafts stores 2.
void BaseBuildingCrateSlotHandler::StartCrafting() {
    playSound(SoundIds::SOUND_BUTTONS);
    if (isCraftingSlot()) return;
    if (BaseControllerRef->GetCrateCraftingSlotIndex() < 0) return StartCraftingRoutineWhenPossible();
    // Checked before the panel opens, so the player is not asked to finish another crate for one
    // that cannot be paid yet.
    if (hub().getCrystals() < BuildCost) return ShowNotEnoughResourcesPopup();
    CrateCraftingCompleteNowPanelRef->SetCrateToCraftNextIndex(SlotId);
    CrateCraftingCompleteNowPanelRef->object().setActive(true);
}

void BaseBuildingCrateSlotHandler::StartCraftingRoutineWhenPossible() {
    // StartCrafting comes here without checking the balance, so the check has to stand before the
    // spending.
    if (hub().getCrystals() < BuildCost) return ShowNotEnoughResourcesPopup();
    hub().spendCrystals(BuildCost);
    BaseControllerRef->StartCrateCrafting(SlotId, BuildTimeAmountInSeconds);
    // Must be set before the countdown starts, or its loop would end at once.
    IsCrafting = true;
    CraftNowSectionRef->setActive(true);
    SendCraftEvent(ChestConfig->ChestName, BuildCost);
    start(watchCrafting());
}

void BaseBuildingCrateSlotHandler::SendCraftEvent(const std::string& Item, int CrystalsAmount) const {
    AnalyticsManager::SendEvent("base_craft", AnalyticsEventBuilder()
                                                  .AddParam("item", Item)
                                                  .AddParam("currency", AnalyticsManager::Currency::Crystals)
                                                  .AddParam("amount", CrystalsAmount)
                                                  .AddParam("user_level", hub().getPlayerLevel()));
    AnalyticsManager::SendPurchase("Craft_" + Item, AnalyticsManager::Currency::Crystals, CrystalsAmount, 1);
    AnalyticsManager::UpdateUserProperties();
}

// Buys the amount asked for, which the popup sets to the full price and not to the shortfall. With
// 150 crystals and a price of 200, the balance rises to 350 and the craft then takes it back to
// 150.
void BaseBuildingCrateSlotHandler::BuyResourcesForHC(int ResourcesToGet) {
    const int price = BaseController::ResourceToHc(ResourcesToGet);
    CloseNotEnoughResourcesPopup();
    // Too few gems lead to the shop and nothing is bought; the player has to start the craft again
    // afterwards.
    if (hub().getGems() < price) {
        BaseControllerRef->SetGemsShopBackgroundFullBlack();
        BaseControllerRef->ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
        return;
    }
    hub().addCrystals(ResourcesToGet, "Base");
    hub().spendGems(price);
    // Saved after both changes, so the crystals and the gems paid for them are stored together.
    hub().savePlayerData();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase("Base_HCToResource", AnalyticsManager::Currency::HC, price, 1);
    BaseControllerRef->GemsAmountDecreesedFX();
    BaseControllerRef->GemsAmountTextUpdate();
    BaseControllerRef->ResourceAmountTextUpdate();
    // Goes through the whole choice again, so if another slot is crafting this ends at the
    // complete-now panel and not in a started craft.
    StartCrafting();
}

void BaseBuildingCrateSlotHandler::SetReadyToClaim() {
    // The panel offers to finish a craft that has now ended by itself.
    if (CrateCraftingCompleteNowPanelRef->object().isActiveSelf()) CrateCraftingCompleteNowPanelRef->ClosePanel();
    // The base popup that is shown, whichever it is and whoever opened it, goes as its back button takes it.
    const BaseBuildingPopupHandler& popup = *BaseControllerRef->BaseBuildingPopup;
    if (popup.IsOpened()) popup.GetOnBackAction()();
    // Set before the slots update, because StatusUpdate reads this index to decide which buttons
    // stay usable.
    BaseControllerRef->SetCrateClaimSlotIndex(SlotId);
    BaseBuildingCrateCraftingPopupHandlerRef->SlotsStatusShouldBeUpdated();
    IsCrafting = false;
    ReadyToClaim = true;
    CraftNowSectionRef->setActive(false);
    ClaimButton->setActive(true);
}

void BaseBuildingCrateSlotHandler::CraftNowClicked() {
    const std::int64_t left = BaseControllerRef->GetCrateCraftingEndTime() - now();
    // Once the time is up nothing is charged, and the countdown brings the free claim.
    if (!isCraftingSlot() || left <= 0) return;
    // Worked out anew at the press with the formula of the label, so it can differ from a label
    // drawn up to one refresh earlier.
    const int price = BaseController::ChargeFor(BaseController::GetCraftingHCAmountFromSeconds(left));
    if (hub().getGems() < price) {
        BaseControllerRef->SetGemsShopBackgroundFullBlack();
        BaseControllerRef->ShowGemsShop(BaseShpPanelSnapHandler::kGemsSection);
        return;
    }
    hub().spendGems(price);
    BaseControllerRef->GemsAmountDecreesedFX();
    BaseControllerRef->GemsAmountTextUpdate();
    // Claims directly, without passing through SetReadyToClaim.
    ClaimClicked();
    SendCraftSkipEvent(ChestConfig->ChestName, price);
}

void BaseBuildingCrateSlotHandler::SendCraftSkipEvent(const std::string& Item, int GemsAmount) {
    AnalyticsManager::SendEvent("base_craftskip", AnalyticsEventBuilder()
                                                      .AddParam("item", Item)
                                                      .AddParam("currency", AnalyticsManager::Currency::HC)
                                                      .AddParam("amount", GemsAmount)
                                                      .AddParam("user_level", hub().getPlayerLevel()));
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase("Base_CraftSkipTimegate", AnalyticsManager::Currency::HC, GemsAmount, 1);
}

// Reached from the claim button and from a paid finish. The controller's record is cleared first,
// since the status update at the end reads it to free the other slots.
void BaseBuildingCrateSlotHandler::ClaimClicked() {
    playSound(SoundIds::SOUND_BUTTONS);
    CraftNowSectionRef->setActive(false);
    BaseControllerRef->ClaimCrateCrafted();
    IsCrafting = ReadyToClaim = false;
    ClaimButton->setActive(false);
    OpenChest();
    BaseBuildingCrateCraftingPopupHandlerRef->SlotsStatusShouldBeUpdated();
}

void BaseBuildingCrateSlotHandler::OpenChest() {
    ChestOpeningPanel->ChestsConfigs = {ChestConfig};
    // Without a double chest the opening panel is told to leave out that button for this one
    // opening.
    ChestOpeningPanel->SkipDoubleChestButtonOnce = !DoubleChestEnabled;
    // The crate's coins are paid as the player goes on, and the bar shows them then.
    ChestOpeningPanel->ContinueButtonAction = {this, [this] { BaseControllerRef->CoinAmountTextUpdate(); }};
    ChestOpeningPanel->object().setActive(true);
}

// The slot being crafted decides, and the one waiting to be claimed counts only when none is
// crafting. With crafting at -1 and claim at 1, slot 1 stays usable while slots 0 and 2 are
// dimmed.
void BaseBuildingCrateSlotHandler::StatusUpdate() {
    const int craftingSlot = BaseControllerRef->GetCrateCraftingSlotIndex();
    const int busySlot = craftingSlot != -1 ? craftingSlot : BaseControllerRef->GetCrateClaimSlotIndex();
    const bool free = busySlot == -1 || busySlot == SlotId;
    CraftButton->setInteractable(free);
    CraftButtonCanvasGroup->setAlpha(free ? 1 : kDimmedAlpha);
}

void BaseBuildingCrateSlotHandler::TimeLeftTimerAndCraftNowButtonUpdate() {
    const std::int64_t left = BaseControllerRef->GetCrateCraftingEndTime() - now();
    // The fill grows as time passes: with 150 of 600 seconds left it is 1 - 0.25 = 0.75. A build
    // time of 0 is skipped, as it would divide by zero.
    if (BuildTimeAmountInSeconds > 0)
        CratfNowTimerImage->setFillAmount(1 - static_cast<float>(left) / static_cast<float>(BuildTimeAmountInSeconds));
    // Only the seconds part turns the hand: 150 seconds left are 2 minutes 30, so the angle is 30
    // times 6, half a turn.
    CratfNowTimerSecondsHandleImage->object().setLocalRotation(
        Quat::angleAxis(-kDegreesPerSecond * static_cast<float>(Utils::secondsPartofHMS(left)), {0, 0, -1}));
    TimeLeftTextRef->setText(timeText(left));
    CraftNowSectionInstantCostTextRef->setText(
        std::to_string(BaseController::ChargeFor(BaseController::GetCraftingHCAmountFromSeconds(left))));
}

void BaseBuildingCrateSlotHandler::ShowNotEnoughResourcesPopup() {
    BaseBuildingPopupHandler& popup = *BaseControllerRef->BaseBuildingPopup;
    // The callbacks close the popup themselves, which also takes their action off the back key.
    popup.AutoCloseOnButtonClick = false;
    popup.ShowPopup(
        {.headerText = Localizer::text("BASE_BUILD_NOT_ENOUGH_CRYSTALS"),
         .popupText = Localizer::text("BASE_BUILD_CRAFT_NOT_ENOUGH_CRYSTALS_DESC"),
         .popupTitle = std::string(kNotEnoughPopupName),
         .okButton = formatText(Localizer::text("BASE_BUILD_BUY_FOR"), BaseController::ResourceToHc(BuildCost)),
         .backButton = Localizer::text("BASE_BUILD_OTHER_TIME"),
         .ok = {this, [this] { BuyResourcesForHC(BuildCost); }},
         .back = {this, &BaseBuildingCrateSlotHandler::CloseNotEnoughResourcesPopup}});
    popup.ShowResourcesInTheMiddle(BuildCost);
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->SetAndroidBackButton({this, &BaseBuildingCrateSlotHandler::CloseNotEnoughResourcesPopup});
}

void BaseBuildingCrateSlotHandler::CloseNotEnoughResourcesPopup() {
    BaseControllerRef->BaseBuildingPopup->ClosePopup();
    // Has to name the same callback that was set when the popup opened.
    if (const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance())
        back->RemoveAndroidBackButton({this, &BaseBuildingCrateSlotHandler::CloseNotEnoughResourcesPopup});
}

void BaseBuildingCrateSlotHandler::ShowChestInfoPanel() {
    if (!ChestConfig) return;
    playSound(SoundIds::SOUND_BUTTONS);
    const int crafting = BaseControllerRef->GetCrateCraftingSlotIndex();
    const int claim = BaseControllerRef->GetCrateClaimSlotIndex();
    // Both indexes must be unset or this slot's own. With crafting at 1 and claim at -1, slot 1
    // may start and slot 0 may not.
    const bool canStartCrafting = (crafting < 0 || crafting == SlotId) && (claim < 0 || claim == SlotId);
    CrateCraftingChestDetailsPanelHandler& details = *CrateCraftingChestDetailsPanelHandlerRef;
    details.SetUp(BuildCost, timeText(BuildTimeAmountInSeconds), this, canStartCrafting);
    details.ChestConfig = ChestConfig;
    details.IsBuyButtonVisible = false;
    // Activated last, so the panel appears with its chest and price already filled in.
    details.object().setActive(true);
}

bool BaseBuildingCrateSlotHandler::IsClaimButtonShown() const { return ClaimButton->isActiveSelf(); }

}  // namespace corvane
