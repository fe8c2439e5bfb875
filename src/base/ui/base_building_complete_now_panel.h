#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class Button;
class RawImage;
class Text;
struct BaseSlot;

/// The build that runs on another slot, shown when the player selects a slot while it runs: its name, picture, time
/// left and the gems that finish it now, which fall as it proceeds. Paying finishes it and opens the panel of the slot
/// that the player selected.
class BaseBuildingCompleteNowPanel : public Component {
public:
    static void describe(Type<BaseBuildingCompleteNowPanel>& type);

    /// Every frame in the base's own scene.
    void UpdateUpgradeInProgressPanel();
    void UpgradePanelInfo(const BaseSlot& Slot, std::int64_t BuildTimeRemaining);
    void CompleteForHcButtonPressed();
    void PerformCompleteNow();

    void SetBuildingIcon(const AssetRef<RenderTexture>& RT);
    void SetName(std::string_view Name);
    void SetAmount(int InAmount);
    void SetMainText(const std::string& InText);
    void SetButtonText(const std::string& InText);
    void SetButtonState(bool StateToSet);

    int GetAmount() const { return Amount; }
    bool GetCompleteNowJustHaveBeenUsed() const { return CompleteNowJustHaveBeenUsed; }

    Ref<corvane::BaseController> BaseController;
    Ref<RawImage> BuildingIcon;
    Ref<Text> BuildingName;
    Ref<Text> MainText;
    Ref<Text> ButtonText;
    Ref<Text> AmountText;
    Ref<corvane::Button> Button;

private:
    void onEnable() override { CompleteNowJustHaveBeenUsed = false; }

    int Amount = 0;
    bool CompleteNowJustHaveBeenUsed = false;
};

}  // namespace corvane
