#pragma once

#include <string>
#include <vector>

#include "base/model/base_enums.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class Material;

struct PositionRotationAndScale {
    static void describe(Type<PositionRotationAndScale>& type);

    Vec3 Position;
    /// Euler degrees.
    Vec3 Rotation;
    Vec3 Scale{1, 1, 1};
};

/// The two models of a building type to take pictures of. A zero override keeps the common placement.
struct BuildingPrefab {
    static void describe(Type<BuildingPrefab>& type);

    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    std::string BuildingPrefabLevel1Path;
    Vec3 BuildingPrefabLevel1PositionOverride;
    Vec3 BuildingPrefabLevel1RotationOverride;
    Vec3 BuildingPrefabLevel1ScaleOverride;
    std::string BuildingPrefabLevel2Path;
    Vec3 BuildingPrefabLevel2PositionOverride;
    Vec3 BuildingPrefabLevel2RotationOverride;
    Vec3 BuildingPrefabLevel2ScaleOverride;
};

struct BuildingRenderedTexture {
    BaseBuildingType BuildingType = BaseBuildingType::BUILDING_NONE;
    /// For levels 1 to 3.
    AssetRef<RenderTexture> BuildingIconLevel1;
    /// For levels 4 to 6.
    AssetRef<RenderTexture> BuildingIconLevel2;
};

/// Pictures of the buildings for the base's lists and panels, taken from their templates by an off-screen camera once
/// each scene loads, and dropped while a mission runs.
class BaseBuildingRenderedTextures : public Component {
public:
    static void describe(Type<BaseBuildingRenderedTextures>& type);

    static Ref<BaseBuildingRenderedTextures> Instance() { return instance; }

    /// None until the type's pass is done, for a type without a template, and for levels outside 1 to 6.
    AssetRef<RenderTexture> GetBuildingIconTexture(BaseBuildingType BuildingType, int Level) const;

    const std::vector<BuildingRenderedTexture>& icons() const { return BuildingsIconTextures; }

private:
    static constexpr int kSmallIconSize = 256;
    static constexpr int kIconSize = 512;
    static constexpr int kLastSmallLevel = 3;
    static constexpr int kLastLevel = 6;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;
    void onAppQuit() override;
    void onUpdate() override;

    void OnSceneLoaded(const std::string& name);
    Routine GenerateIcons();
    AssetRef<RenderTexture> RenderIcon(Ref<SceneObject> model, Vec3 position, Vec3 rotation, Vec3 scale);

    static inline Ref<BaseBuildingRenderedTextures> instance;

    bool GenerateWhenPossible = false;
    Ref<SceneObject> RenderCamera;
    PositionRotationAndScale RenderCameraPosition;
    PositionRotationAndScale RenderObjectPosition;
    std::vector<BuildingRenderedTexture> BuildingsIconTextures;
    AssetRef<Material> ObjectOverrideMaterial;
    std::vector<BuildingPrefab> ListOfPrefabsToGenerateIconsFrom;
    std::vector<BaseBuildingType> ActiveBuildingTypes;
};

}  // namespace corvane
