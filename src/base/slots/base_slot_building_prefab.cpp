// The part of `BaseSlotActivityHandler` that shows the building standing on its slot.

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_building_small_components.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/slots/building_materials.h"
#include "base/ui/base_building_small_build_icon_handler.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"

namespace corvane {

namespace {

// SetIsSelected looks for the same tag when it decides whether a building needs its look changed.
constexpr std::string_view kBuildingTag = "BaseBuilding";
constexpr std::string_view kDisabledLook = "buildingDisabled";
/// Shorter paths are placeholders that put up nothing.
constexpr std::size_t kShortestPath = 4;

/// What the animator's "state" is for a slot in that state: 0 empty, 1 going up, 2 standing; 3 is the disabled look.
int animatorStateOf(BaseSlotState state) {
    switch (state) {
        case BaseSlotState::STATE_COMPLETE: return 2;
        case BaseSlotState::STATE_BUILDING: return 1;
        default: return 0;
    }
}

// A building without an animator is left as it is.
void setAnimatorState(SceneObject& building, int state) {
    if (const Ref<Animator> animator = building.find<Animator>()) animator->setInt("state", state);
}

std::vector<Ref<SceneObject>> buildingsOn(const SceneObject& slotObject) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& child : slotObject.children())
        if (child->hasTag(kBuildingTag)) found.push_back(child);
    return found;
}

}  // namespace

// Level is not consulted: the slot record decides what stands.
void BaseSlotActivityHandler::SetBuildingPrefab(int /*Level*/, bool DeleteOnly) {
    // Callers must have the record's State and Level and BuildingCfg up to date before the call,
    // since the template is chosen from them.
    BaseSlot& S = slot();
    SceneObject& slotObject = *S.Object;
    const BaseControllerMode mode = BaseController->ControllerMode;
    setActiveIfAny(TimeLeftGroup, false);
    // The old building is destroyed at once, so that the search with buildingsOn further down
    // finds the new one first.
    for (const Ref<SceneObject>& child : slotObject.children())
        if (child->hasTag(kBuildingTag) || child->name() == kDisabledLook) destroyNow(child);
    // A pure removal ends here, leaving the build icon and the plate's material untouched.
    if (DeleteOnly) return;
    setActiveIfAny(SmallBuildIcon, false);

    // Stays -1 for an empty slot, and then no building is put up.
    int templateLevel = -1;
    if (S.State == BaseSlotState::STATE_COMPLETE) {
        templateLevel = S.Level;
    } else if (S.State == BaseSlotState::STATE_BUILDING) {
        // A running build shows the level it leads to: going from 2 to 3 puts up level 3. A
        // spectator still sees level 2, and nothing at all during a first build.
        templateLevel = mode == BaseControllerMode::MODE_SPECTATOR ? (S.Level > 0 ? S.Level : -1) : S.Level + 1;
    }
    Ref<SceneObject> building;
    if (templateLevel > 0) {
        const auto& paths = BuildingCfg.BuildingPrefabsPaths;
        // The cast turns a negative index into a huge one, so the single size check below rejects
        // it too.
        const auto index = static_cast<std::size_t>(BaseController::GetBuildingPrefabIndex(templateLevel));
        if (index < paths.size() && paths[index].size() >= kShortestPath)
            building = instantiate(loadTemplate(paths[index]), S.Object);
    }

    // The icon was hidden above and comes back only in the standard mode, on slots where no build
    // runs.
    if (SmallBuildIcon && mode == BaseControllerMode::MODE_STANDARD && S.State != BaseSlotState::STATE_BUILDING) {
        if (const Ref<BaseBuildingSmallBuildIconHandler> marker =
                SmallBuildIcon->find<BaseBuildingSmallBuildIconHandler>()) {
            marker->SlotId = Id;
            marker->SetActiveIconBasedOnLevel(S.Level, S.MaxLevel);
        }
        SmallBuildIcon->setActive(true);
    }

    if (building) {
        building->setPosition(slotObject.position());
        // Added to the angles that the template brings along, not put in their place.
        if (S.BuildingRotation != Vec3{}) building->setEulerAngles(building->eulerAngles() + S.BuildingRotation);
        // Remembered before the in-progress material is laid over the building; afterwards the
        // standard one could no longer be read from the mesh.
        if (const Ref<MeshRenderer> mesh = building->findInChildren<MeshRenderer>(Search::InactiveToo))
            CurrenltyBuildStandardMaterial = mesh->sharedMaterial();
        if (S.State == BaseSlotState::STATE_BUILDING && mode == BaseControllerMode::MODE_STANDARD) {
            SetSkinnedMeshRendererMaterials(*building, BuildingCfg.BuildingInProgressMaterial);
            setActiveIfAny(TimeLeftGroup, true);
        }
        setAnimatorState(*building, animatorStateOf(S.State));

        const std::vector<Ref<SceneObject>> standing = buildingsOn(slotObject);
        if (!standing.empty()) {
            SceneObject& dressed = *standing.front();
            // In the menu the building gets the shared override material, sits at the slot's
            // origin and is left inactive.
            if (mode == BaseControllerMode::MODE_MENU) {
                SetSkinnedMeshRendererMaterials(dressed, BaseBuildingConfig::Instance()->BaseInMenuOverrideMaterial);
                dressed.setLocalPosition({});
                dressed.setActive(false);
            }
            // Outside the standard mode the shine is turned off by its alpha; in it the building
            // starts with the delay of an unselected slot.
            if (mode != BaseControllerMode::MODE_STANDARD)
                SetSkinnedMeshRendererMaterialsFloatParam(dressed, "_ShineAlpha", 0);
            else
                SetSkinnedMeshRendererMaterialsFloatParam(dressed, "_Duration2",
                                                          BaseController->SlotShineNotActiveDelay);
        }
        // onColliderTap ignores slots that have a building, so the building's touch part is told
        // which handler and slot it belongs to.
        if (mode == BaseControllerMode::MODE_STANDARD) {
            if (const Ref<BaseBuildingBuildingTouchControll> touch =
                    building->find<BaseBuildingBuildingTouchControll>()) {
                touch->SetSlotActivityHandler(this);
                touch->SetParentSlotId(Id);
            }
        }
    }

    // Done even when no building was put up. A selected slot keeps a duration of 0, the value
    // SetIsSelected gives it, so redrawing does not lose the selected look of the plate.
    if (const Ref<MeshRenderer> plate = find<MeshRenderer>()) {
        if (mode != BaseControllerMode::MODE_STANDARD)
            plate->material()->setFloat("_ShineAlpha", 0);
        else
            plate->material()->setFloat("_Duration2", BaseController->SlotIndexSelectedByPlayer == Id
                                                          ? 0
                                                          : BaseController->SlotShineNotActiveDelay);
    }
}

// Compares the record's flag with the one last applied, so the animators are set only when it
// changes.
void BaseSlotActivityHandler::DisabledAnimStateUpdate() {
    const BaseSlot& S = slot();
    if (S.IsDisabled == DisabledAnimApplied || !S.Object) return;
    // Once the slot is enabled again, the animator returns to the value for its current state,
    // such as 2 for a finished building.
    const int state = S.IsDisabled ? 3 : animatorStateOf(S.State);
    for (const Ref<SceneObject>& building : buildingsOn(*S.Object)) setAnimatorState(*building, state);
    DisabledAnimApplied = S.IsDisabled;
}

}  // namespace corvane
