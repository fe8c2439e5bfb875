#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/menu/base_menu_entry.h"
#include "base/model/base_enums.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/data/asset.h"

namespace corvane {

class DelayedButton;
class Image;
class Material;
class RawImage;
class RenderTexture;
class Sprite;
class Text;

/// A building that the details popup may show in its small 3D scene, and how it stands there.
struct BaseDetails3dRandomBuilding {
    static void describe(Type<BaseDetails3dRandomBuilding>& type);

    std::string PrefabPath;
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    Vec3 Position;
    /// World angles.
    Vec3 Rotation;
    Vec3 Scale{1, 1, 1};
};

/// The popup that the space base's button opens: a 3D picture of the building going up, or of a random building, the
/// crystals or crates to collect, and the way into the base, or the level that unlocks it.
class BaseDetailsPopupHandler : public BaseMenuEntry {
public:
    static void describe(Type<BaseDetailsPopupHandler>& type);

    void EnterBaseClicked();
    void CloseClicked();
    void ClaimResourcesClicked();

    /// How many offers of the crate builder the balance pays for, less one while a crate is crafting or ready.
    static int CountCratesPossibleToCraft(int crystals, int crateCraftingSlotIndex);
    /// The picture for that many affordable crates; the last one when there are more crates than pictures.
    const AssetRef<Sprite>& ChestIconFor(int index) const;
    /// A draw among `count` entries that differs from the last, unless there is only one.
    static int DrawRandomBuildingIndex(int count, int last);

protected:
    Ref<BaseController> menuBase() const override { return BaseControllerRef; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Routine refreshRoutine();
    void firstRefresh();
    void refresh();
    void refreshCollectPart();
    bool crateReady() const;
    void showBuildingInProgress();
    void showRandomBuilding();
    /// Puts the model under the 3D scene's root and has the scene's camera photograph it.
    void renderModel(const Ref<SceneObject>& model, const AssetRef<Material>& material);
    void setClaimButtonUsable(bool usable);
    void destroyShownModel();

    Ref<SceneObject> PopupRoot;
    Ref<RawImage> BaseBuildingRawImage;
    Ref<SceneObject> RandomBuildingWrapper;
    Ref<Text> RandomBuildingNameText, RandomBuildingDescriptionText;
    Ref<SceneObject> BuildingWrapper;
    Ref<RawImage> BuildingRawImage;
    Ref<Text> BuildingNameText, BuildingLevelText, BuildingDescriptionText, BuildingTimerText;
    std::string RandomBuildingsPrefabPath;
    std::vector<BaseDetails3dRandomBuilding> RandomBuildings;
    Ref<SceneObject> RandomBuilding3dSceneWrapper;
    Ref<SceneObject> RandomBuilding3dSceneRoot;
    AssetRef<Material> BuildingObjectOverrideMaterial;
    Ref<SceneObject> BuildingInProgressWrapper;
    Ref<SceneObject> ResourcesWrapper;
    Ref<Text> ResourceAmountToClaim;
    Ref<DelayedButton> ClaimButton;
    Ref<Image> ClaimButtonBackgroundImage, ClaimButtonTopImage;
    Color ClaimButtonActiveBackgroundColor, ClaimButtonActiveTopColor, ClaimButtonDisabledBackgroundColor,
        ClaimButtonDisabledTopColor;
    Ref<SceneObject> PlayButtonWrapper, PlayButtonSprite;
    Ref<SceneObject> LockIcon, HintWrapper;
    Ref<Text> HintText;
    bool BaseIsLocked = false;
    Ref<BaseController> BaseControllerRef;
    bool BuildingPresent = false;
    bool RandomBuildingPresent = false;
    Ref<SceneObject> CurrentRandomBuilding;
    AssetRef<RenderTexture> RT;
    bool IsBuildingInProgressWrapperCenterPosition = false;
    int LastRandomBuildingIndex = -1;
    bool oneTimeProcessingIsDone = false;
    std::string ResourcesTitle = "BASEMENU_RESOURCES_TO_CLAIM";
    std::string CraftingTitle = "CHESTS_YOU_CAN_CRAFT";
    std::string ResourcesClaimButtonText = "BASEMENU_CLAIM";
    std::string CraftingPossibleClaimButtonText = "GO_TO_CRAFTING";
    std::string CraftingClaimButtonText = "BASEMENU_GO_CLAIM";
    Ref<Text> ResourceWrapperTitleTextRef, ResourceWrapperClaimButtonTextRef;
    Ref<Image> ResourcesAndChestImageRef;
    AssetRef<Sprite> ResourcesIcon;
    std::vector<AssetRef<Sprite>> ChestIcons;
    bool CratesActive = false;
    int CurrentCrystalsAmount = 0;
    int CratesPossibleToCraft = 0;
    // Nothing reads these two.
    float BuildingInProgressWrapperTopYPosition = 85;
    float BuildingInProgressWrapperCenterYPosition = -85;
};

}  // namespace corvane
