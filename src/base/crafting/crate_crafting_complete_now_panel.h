#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingCrateCraftingPopupHandler;
class BaseController;
class Button;
class RawImage;
class Text;
class Texture;

/// Asked for another crate while one is crafting: finishes the running crate for gems, opens it, and starts the one
/// asked for.
class CrateCraftingCompleteNowPanel : public Component {
public:
    static void describe(Type<CrateCraftingCompleteNowPanel>& type);

    void SetCrateToCraftNextIndex(int index) { CrateToCraftNextIndex = index; }
    /// The gem button.
    void CompleteForHcButtonPressed();
    /// The gems have been counted already.
    void PerformCompleteNow();
    void ClosePanel();
    /// Without a texture the icon goes.
    void SetCrateIcon(AssetRef<Texture> texture);
    void SetName(const std::string& text);
    void SetAmount(int amount);
    void SetMainText(const std::string& text);
    void SetButtonText(const std::string& text);
    void SetButtonState(bool interactable);

    int CrateToCraftNextIndex = -1;
    /// The price shown.
    int Amount = 0;

private:
    void onEnable() override;
    void onDisable() override;
    Routine refresh();
    void showTimeLeft();
    std::int64_t secondsLeft() const;

    Ref<corvane::BaseController> BaseController;
    Ref<BaseBuildingCrateCraftingPopupHandler> BaseBuildingCrateCraftingPopupHandlerRef;
    Ref<RawImage> CrateIcon;
    Ref<Text> CrateName, MainText, ButtonText, AmountText;
    Ref<corvane::Button> Button;
    bool FirstInitDone = false;
    float WFS = 0.25f;
    std::string CurrentCrateName;
};

}  // namespace corvane
