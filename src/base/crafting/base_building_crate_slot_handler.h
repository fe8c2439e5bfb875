#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/model/building_config.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingCrateCraftingPopupHandler;
class BaseController;
class Button;
class Camera;
class CanvasGroup;
class ChestOpeningPanelHandler;
class CrateCraftingChestDetailsPanelHandler;
class CrateCraftingCompleteNowPanel;
class Image;
class RawImage;
class Text;
class TokenCurrencyChest;

/// One crate of the crafting popup: the chest it gives for its crystal price and time, and, while it is the one being
/// crafted, its countdown, the gems that finish it now, and then its claim. One crate crafts at a time for the whole
/// base; the controller keeps which.
class BaseBuildingCrateSlotHandler : public Component {
public:
    static void describe(Type<BaseBuildingCrateSlotHandler>& type);

    /// An offer reads "chest:price:amount_unit", as "CargoCrate:400:2_H". One that does not parse leaves the slot
    /// hidden, and the other slots as they are.
    void Setup(std::string_view offer, bool doubleChestEnabled);

    /// The craft button.
    void StartCrafting();
    /// Pays the crystals and starts the crate, or offers the crystals for gems.
    void StartCraftingRoutineWhenPossible();
    void SendCraftEvent(const std::string& Item, int CrystalsAmount) const;
    /// A crate finished early for gems.
    static void SendCraftSkipEvent(const std::string& Item, int GemsAmount);
    /// The not-enough popup's offer: always the whole price, whatever the balance.
    void BuyResourcesForHC(int ResourcesToGet);
    void SetReadyToClaim();
    /// The finish-now button of the countdown.
    void CraftNowClicked();
    void ClaimClicked();
    void OpenChest();
    AssetRef<TokenCurrencyChest> GetChestConfig() const { return ChestConfig; }

    /// Dims the craft button while another slot's crate is crafting or waiting to be claimed.
    void StatusUpdate();
    void TimeLeftTimerAndCraftNowButtonUpdate();
    void ShowNotEnoughResourcesPopup();
    void CloseNotEnoughResourcesPopup();
    /// The info button: what the crate holds, with its own craft or claim button.
    void ShowChestInfoPanel();
    bool IsClaimButtonShown() const;

    int SlotId = 0;
    /// Renders the slot's crate into the picture; the complete-now panel shows it too. Before it stand the models of
    /// every look of chest, on stands that are its children, each model named after the `name3D` of its chests.
    Ref<Camera> ChestCamera;
    AssetRef<TokenCurrencyChest> ChestConfig;
    int BuildCost = 0;
    TimeUnit BuildTime = TimeUnit::TIMEUNIT_SECOND;
    int BuildTimeAmount = 0;
    /// After the crate builder's factor.
    int BuildTimeAmountInSeconds = 0;
    bool DoubleChestEnabled = false;
    bool IsCrafting = false;
    bool ReadyToClaim = false;

private:
    void onEnable() override;
    void onDisable() override;
    Routine watchCrafting();
    /// Whether the controller counts this slot's crate as the one crafting or waiting.
    bool isCraftingSlot() const;
    void showChestModel();

    Ref<BaseController> BaseControllerRef;
    Ref<Button> CraftButton;
    Ref<CanvasGroup> CraftButtonCanvasGroup;
    Ref<SceneObject> CraftNowSectionRef;
    Ref<Image> CratfNowTimerImage;
    Ref<Image> CratfNowTimerSecondsHandleImage;
    Ref<Text> CraftNowSectionInstantCostTextRef;
    Ref<SceneObject> ClaimButton;
    Ref<Text> NameTextRef;
    Ref<Text> BuildCostTextRef;
    Ref<Text> BuildTimeTextRef;
    Ref<Text> TimeLeftTextRef;
    Ref<RawImage> ChestRenderTargetImageRef;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<BaseBuildingCrateCraftingPopupHandler> BaseBuildingCrateCraftingPopupHandlerRef;
    Ref<CrateCraftingCompleteNowPanel> CrateCraftingCompleteNowPanelRef;
    Ref<CrateCraftingChestDetailsPanelHandler> CrateCraftingChestDetailsPanelHandlerRef;
    float WFS = 0.25f;
};

}  // namespace corvane
