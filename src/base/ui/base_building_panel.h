#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/model/building_config.h"
#include "engine/data/asset.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingInGameTutorial;
class BaseController;
class Button;
class Image;
class RawImage;
class Text;

/// The body of one building offer: an entry of the building list, the upgrade panel or the max-level panel. It shows
/// the building's picture, name, effect, price and build time, and its buttons build, upgrade or upgrade for gems.
class BaseBuildingPanel : public Component {
public:
    static void describe(Type<BaseBuildingPanel>& type);

    // What the panel shows.

    /// None hides the picture.
    void SetBuildingIcon(const AssetRef<RenderTexture>& RT);
    void SetName(std::string_view Name);
    void SetDescription(std::string_view Desc);
    /// Below 1 hides the price.
    void SetCrystalsAmount(int Amount);
    void SetCoinsAmount(int Amount);
    /// "30M"; an amount of 0 hides the time.
    void SetBuildTime(TimeUnit Unit, int TimeUnitAmount);
    void SetBuildingType(BaseBuildingType BuildingType) { AssignedBuildingType = BuildingType; }
    BaseBuildingType GetAssignedBuildingType() const { return AssignedBuildingType; }
    void SetFirstBuild(bool InFirstBuild) { FirstBuild = InFirstBuild; }
    /// The player level still needed locks the button; -1 marks the offer as one the player cannot afford.
    void SetBuildingAvailability(int InTargetPlayerLevel);
    /// Affordability is that of the moment the offer was made: nothing is re-evaluated.
    void RefreshCoinAndResourceBuildingAvailability() {}
    void SetFakeButtonName(const std::string& NewName);
    void ShowHint(const std::string& text);
    void SetTutorialCover(bool state) { PermamentTutorialCover = state; }
    void SetUnlockAtLevel(int CurrentLevel);

    // Building, from a list entry.

    void BuildPressed();
    /// After the missing crystals were bought: pays and builds without testing the crystals again.
    void AutoBuildPress();
    void SpendCoinsAndCrystals(int Coins, int Crystals);
    static void SendBuildingAnalytics(BaseBuildingType BuildingType, int CrystalsAmount,
                                      std::string_view buildOrUpgrade);
    static void SendBuildEvents(std::string_view Item, int CrystalsAmount, std::string_view buildOrUpgrade);
    void BaseControllerFetch();

    // Upgrading, on the upgrade and max-level panels.

    /// Name and level, description, the current effect and what the next level adds.
    void SetUpgradeBuildingInformation(const BuildingConfig& BuildingCfg, int CurrentLevel);
    void SetUpgradeToLevel(int level);
    void SetUpgradeDescription(std::string_view Desc);
    void SetUpgradeToDescription(std::string_view Desc);
    /// The building's model of that level, turning under the panel.
    void ShowBuildingIcon(bool Active, BaseBuildingType BuildingType, int CurrentLevel);
    void HideAllTextureRendered();
    void SetInstantGemsAmount(int Amount);
    void UpgradePressed();
    void AutoUpgradePress();
    void InstantUpgradePressed();

    /// The effect of a building at a level, and what the next one adds, as the panels show them before upper-casing.
    struct EffectTexts {
        std::string Current;
        std::string Gain;
    };
    EffectTexts effectOf(const BuildingConfig& BuildingCfg, int CurrentLevel) const;

    int GetCrystalsAmount() const { return CrystalsAmount; }
    int GetCoinsAmount() const { return CoinsAmount; }
    int GetInstantGemsAmount() const { return InstantGemsAmount; }
    int GetTargetPlayerLevel() const { return TargetPlayerLevel; }
    bool GetNotEnoughResources() const { return NotEnoughResources; }

    Ref<SceneObject> MainPanel;
    Ref<SceneObject> TimeElements;
    Ref<SceneObject> RotatedBuildingObject;
    Ref<RawImage> BuildingIcon;
    Ref<Text> BuildingTime;
    Ref<Text> BuildingName;
    Ref<Text> BuildingDescription;
    Ref<Text> UpgradeToLevelText;
    Ref<Text> UnlockAtLevelText;
    Ref<Text> UpgradeDescription;
    Ref<Text> UpgradeToDescription;
    Ref<Image> Resource1Image;
    Ref<Text> Resource1Amount;
    Ref<Image> Resource2Image;
    Ref<Text> Resource2Amount;
    Ref<Image> GemsImage;
    Ref<Text> GemsAmount;
    Ref<Button> BuildUpgradeButton;
    Ref<Button> InstantUpgradeButton;
    Ref<Text> InstantUpgradeButtonTextHeader;
    Ref<Text> StandardUpgradeButtonTextHeader;
    Ref<Button> CloseButton;
    Ref<SceneObject> TutorialCover;
    Ref<BaseBuildingInGameTutorial> Tutorial;
    Ref<SceneObject> Object3DRoot;
    std::vector<Ref<SceneObject>> RobotLevels2And3;
    std::vector<Ref<SceneObject>> ArmourLevels2And3;
    Ref<SceneObject> BuildingHolder;
    Ref<Button> FakeButton;
    Ref<SceneObject> ButtonHint;
    Ref<corvane::BaseController> BaseController;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    /// Keeps the close and instant buttons locked until the first visit is done.
    Routine WaitForTutorialEnd();
    void SetTutorialButtonsInteractable(bool on);
    /// Whether the player has the coins; if not, says so. Crystals may be bought, coins may not.
    bool hasCoinsFor(int Coins) const;

    bool FirstBuild = false;
    int CrystalsAmount = -1;
    int CoinsAmount = -1;
    int InstantGemsAmount = -1;
    int TargetPlayerLevel = 0;
    bool NotEnoughResources = false;
    BaseBuildingType AssignedBuildingType = BaseBuildingType::BUILDING_NONE;
    bool CheckIfTutorialHasEnded = false;
    bool PermamentTutorialCover = false;
};

}  // namespace corvane
