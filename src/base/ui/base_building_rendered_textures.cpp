/*
 * Renders models of the enabled building types into textures and hands these out as icons by type
 * and level. Loading a scene other than the mission raises GenerateWhenPossible, and onUpdate
 * answers by starting GenerateIcons; loading the mission scene drops the textures. The routine
 * lowers the flag itself once it has a camera, so until then each update tries again. It draws
 * only the types that onStart has collected.
 */
#include "base/ui/base_building_rendered_textures.h"

#include "base/model/base_building_config.h"
#include "base/slots/building_materials.h"
#include "combat/health/health_handler.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_load.h"
#include "engine/scene/templates.h"
#include "shell/device/quality_manager.h"

namespace corvane {

namespace {

constexpr std::string_view kRenderCameraName = "BuildingsRenderToTexture";
// Compared with a lower-cased scene name, so it has to stay in lower case.
constexpr std::string_view kMissionScene = "game";
constexpr std::string_view kHealthBarName = "EnemyHealthBarPrefab";

// Works on the whole vector: an override of (0, 5, 0) replaces all three components, and a zero
// override cannot be told from none.
Vec3 overrideUnlessZero(Vec3 common, Vec3 override) { return override == Vec3{} ? common : override; }

}  // namespace

void PositionRotationAndScale::describe(Type<PositionRotationAndScale>& type) {
    DESCRIBE_FIELDS(type, Position, Rotation, Scale);
}

void BuildingPrefab::describe(Type<BuildingPrefab>& type) {
    DESCRIBE_FIELDS(type, BuildingType, BuildingPrefabLevel1Path, BuildingPrefabLevel1PositionOverride,
                    BuildingPrefabLevel1RotationOverride, BuildingPrefabLevel1ScaleOverride, BuildingPrefabLevel2Path,
                    BuildingPrefabLevel2PositionOverride, BuildingPrefabLevel2RotationOverride,
                    BuildingPrefabLevel2ScaleOverride);
}

void BaseBuildingRenderedTextures::describe(Type<BaseBuildingRenderedTextures>& type) {
    DESCRIBE_FIELDS(type, RenderCamera, RenderCameraPosition, RenderObjectPosition, ObjectOverrideMaterial,
                    ListOfPrefabsToGenerateIconsFrom, GenerateWhenPossible);
}

void BaseBuildingRenderedTextures::onCreate() {
    // The first instance stays; a later one destroys its own object and leaves the shared pointer
    // alone.
    if (instance && instance.get() != this) {
        destroy(object());
        return;
    }
    instance = this;
}

void BaseBuildingRenderedTextures::onEnable() {
    Scenes::loaded().add(this, &BaseBuildingRenderedTextures::OnSceneLoaded);
}

// The handler has to leave with its owner, or the next scene load would call into a destroyed
// component.
void BaseBuildingRenderedTextures::onDestroy() { Scenes::loaded().removeOwnedBy(*this); }
void BaseBuildingRenderedTextures::onAppQuit() { Scenes::loaded().removeOwnedBy(*this); }

void BaseBuildingRenderedTextures::onStart() {
    ActiveBuildingTypes.clear();
    for (const BuildingConfig& building : BaseBuildingConfig::Instance()->BuildingsConfiguration) {
        // A type listed twice in the configuration is kept once.
        if (building.Enabled && building.Type != BaseBuildingType::BUILDING_NONE &&
            !contains(ActiveBuildingTypes, building.Type))
            ActiveBuildingTypes.push_back(building.Type);
    }
}

void BaseBuildingRenderedTextures::OnSceneLoaded(const std::string& name) {
    if (toLower(name) == kMissionScene)
        BuildingsIconTextures.clear();
    else
        GenerateWhenPossible = true;
}

void BaseBuildingRenderedTextures::onUpdate() {
    if (GenerateWhenPossible) start(GenerateIcons());
}

AssetRef<RenderTexture> BaseBuildingRenderedTextures::GetBuildingIconTexture(BaseBuildingType BuildingType,
                                                                             int Level) const {
    const auto found = findBy(BuildingsIconTextures, &BuildingRenderedTexture::BuildingType, BuildingType);
    if (!found || Level < 1 || Level > kLastLevel) return {};
    // Levels up to kLastSmallLevel share the first icon and the rest the second; either may be
    // empty if its model had no path or failed to load.
    return Level <= kLastSmallLevel ? found->BuildingIconLevel1 : found->BuildingIconLevel2;
}

// One pass for each visit: the templates load in the background, so the icons appear type by type over a few
// frames, and the camera draws only when asked.
Routine BaseBuildingRenderedTextures::GenerateIcons() {
    if (!BuildingsIconTextures.empty() || ListOfPrefabsToGenerateIconsFrom.empty() || !GenerateWhenPossible) co_return;
    if (!RenderCamera) RenderCamera = SceneObject::findByName(kRenderCameraName);
    // Leaves the flag raised, so the search is repeated on the next update.
    if (!RenderCamera) co_return;

    // Lowered before the first wait; otherwise onUpdate would start another routine on each frame
    // this one spends loading.
    GenerateWhenPossible = false;
    RenderCamera->find<Camera>()->setEnabled(false);
    RenderCamera->setPosition(RenderCameraPosition.Position);
    RenderCamera->setLocalEulerAngles(RenderCameraPosition.Rotation);
    RenderCamera->setLocalScale(RenderCameraPosition.Scale);

    // A copy, because the routine pauses inside the loop and a change to the member list meanwhile
    // would break the iteration.
    const std::vector<BuildingPrefab> prefabs = ListOfPrefabsToGenerateIconsFrom;
    for (const BuildingPrefab& prefab : prefabs) {
        if (!contains(ActiveBuildingTypes, prefab.BuildingType)) continue;
        BuildingRenderedTexture entry{prefab.BuildingType, {}, {}};
        for (const bool large : {false, true}) {
            const std::string& path = large ? prefab.BuildingPrefabLevel2Path : prefab.BuildingPrefabLevel1Path;
            if (path.empty()) continue;
            const TemplateLoad load = loadTemplateInBackground(path);
            while (!load.isDone()) co_await nextFrame();
            // The camera is checked again because it may have been destroyed during the wait.
            if (!load.result() || !RenderCamera) continue;
            const AssetRef<RenderTexture> icon =
                large
                    ? RenderIcon(load.result(), prefab.BuildingPrefabLevel2PositionOverride,
                                 prefab.BuildingPrefabLevel2RotationOverride, prefab.BuildingPrefabLevel2ScaleOverride)
                    : RenderIcon(load.result(), prefab.BuildingPrefabLevel1PositionOverride,
                                 prefab.BuildingPrefabLevel1RotationOverride, prefab.BuildingPrefabLevel1ScaleOverride);
            (large ? entry.BuildingIconLevel2 : entry.BuildingIconLevel1) = icon;
        }
        // Added only after both sizes have been tried, so a lookup does not meet an entry still
        // being filled.
        BuildingsIconTextures.push_back(entry);
    }
}

AssetRef<RenderTexture> BaseBuildingRenderedTextures::RenderIcon(Ref<SceneObject> model, Vec3 position, Vec3 rotation,
                                                                 Vec3 scale) {
    // As a child of the camera, the model takes the local placement below relative to the view.
    const Ref<SceneObject> copy = instantiate(model, RenderCamera);
    copy->setLocalPosition(overrideUnlessZero(RenderObjectPosition.Position, position));
    copy->setLocalEulerAngles(overrideUnlessZero(RenderObjectPosition.Rotation, rotation));
    copy->setLocalScale(overrideUnlessZero(RenderObjectPosition.Scale, scale));
    SetSkinnedMeshRendererMaterials(*copy, ObjectOverrideMaterial);
    // The copy serves only as a picture, so its health logic is switched off and its health bar
    // removed before drawing.
    if (const Ref<HealthHandler> health = copy->findInChildren<HealthHandler>()) health->setEnabled(false);
    for (const Ref<SceneObject>& child : copy->children())
        if (child->name() == kHealthBarName) destroyNow(child);

    const int size = QualityManager::GetSelectedQuality() != QualityManager::LOW_QUALITY ? kIconSize : kSmallIconSize;
    const AssetRef<RenderTexture> texture = RenderTexture::create(size, size);
    const Ref<Camera> camera = RenderCamera->find<Camera>();
    camera->targetTexture = texture;
    camera->render();
    // Has to go at once: the next icon may be drawn in the same frame, and a leftover copy would
    // appear in it.
    destroyNow(copy);
    return texture;
}

}  // namespace corvane
