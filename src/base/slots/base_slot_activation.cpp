// The part of `BaseController` that makes the slots' objects, and keeps which slot the player has selected.

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "combat/attack/turret_shooting_handler.h"
#include "combat/health/health_handler.h"
#include "enemies/turret_ai.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "state/debug.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseControllerMode;

/// How far above its anchor the main menu draws the base.
constexpr Vec3 kMenuLift{0, 17.09f, 0};

// Takes the result of a search as it is, so callers can switch parts that a template may lack.
void enableIfAny(Ref<Component> part, bool on) {
    if (part) part->setEnabled(on);
}

}  // namespace

// Null for a slot without an object as well as for an object without a handler, so each caller has
// to test the result. Inactive children are searched too, which keeps a hidden handler reachable.
Ref<BaseSlotActivityHandler> BaseController::activityOf(const BaseSlot& slot) const {
    return slot.Object ? slot.Object->findInChildren<BaseSlotActivityHandler>(Search::InactiveToo) : nullptr;
}

// Builds the list from the configuration, lays the saved state over it and only then makes the
// objects, because the type and state read in the second loop can come from the save.
void BaseController::ActivateBaseSlots() {
    const Ref<BaseBuildingConfig> config = BaseBuildingConfig::Instance();
    SlotList.clear();
    const bool inMenu = ControllerMode == MODE_MENU && config->BaseInMenuSlotsPositionOffset != Vec3{};
    for (std::size_t i = 0; i < config->SlotsConfiguration.size(); ++i) {
        const SlotConfig& entry = config->SlotsConfiguration[i];
        // The id is the entry's index in the configuration, not its place in `SlotList`: if the
        // second of three entries is disabled, the list holds ids 0 and 2. Saved records are
        // matched by this id.
        if (entry.Enabled && entry.Tier <= CurrentTier) SlotList.emplace_back(static_cast<int>(i), entry, inMenu);
    }
    LoadBaseData();

    Vec3 menuOffset;
    if (ControllerMode == MODE_MENU) {
        if (const Ref<SceneObject> anchor = SceneObject::findByName("SpaceBaseInMenu"))
            menuOffset = config->BaseCenter - anchor->position();
    }
    for (BaseSlot& slot : SlotList) {
        if (slot.Type != BaseSlotType::TYPE_STANDARD) continue;
        slot.Object = instantiate(loadTemplate(config->StandardSlotPrefabPath));
        if (!slot.Object) {
            Debug::LogError("BaseController: the slot template " + config->StandardSlotPrefabPath +
                            " gives no object, slot " + std::to_string(slot.Id) + " is left without one");
            // The slot remains in the list and is still saved, but its `Object` is null, which the
            // methods below have to allow for.
            continue;
        }
        // Named by its id, so that scripts and the log tell the slots apart.
        slot.Object->setName("Slot" + std::to_string(slot.Id));
        slot.Object->setPosition(slot.Position);
        slot.Object->setEulerAngles(slot.Rotation);
        for (const Ref<SceneObject>& child : slot.Object->children()) {
            if (child->name() == "Debugs") child->setEulerAngles({});
        }
        // Outside standard mode the first child with one of these names loses its mesh, and it and
        // the slot move to the default layer. The loop stops there, so a second match is left
        // alone.
        if (ControllerMode != MODE_STANDARD) {
            for (const Ref<SceneObject>& child : slot.Object->children()) {
                if (child->name() != "Buildings" && child->name() != "Tower") continue;
                slot.Object->setLayer(Layers::indexOf("Default"));
                child->setLayer(Layers::indexOf("Default"));
                enableIfAny(child->find<MeshRenderer>(), false);
                break;
            }
        }
        slot.Object->setParent(Ref<SceneObject>(&object()));

        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        if (!activity) continue;
        activity->Id = slot.Id;
        // Holds an id, and if several slots are being built, the last one in the list stays.
        if (slot.State == BaseSlotState::STATE_BUILDING) slotBeingBuiltIndex = slot.Id;
        if (ControllerMode == MODE_MENU) {
            // Replaces the position set above, which holds for the other modes.
            slot.Object->setPosition(slot.Position - menuOffset + kMenuLift);
            if (const Ref<MeshRenderer> plate = activity->find<MeshRenderer>())
                plate->setMaterial(config->BaseInMenuOverrideMaterial);
            enableIfAny(activity->find<BoxCollider>(), false);
        }
        // Comes last, once the handler has its id and the object its place, layer and menu look.
        activity->Activate();
    }

    // A pause that was started but has no end is closed here, after loading has filled in both
    // times. If the allowance were 60 seconds, a pause from 1000 would end at 1060 when it is now
    // 5000, but at 1030 when it is now 1030, so the end is not put in the future.
    if (PauseStart != -1 && PauseEnd == -1)
        PauseEnd = std::min(PauseStart + InterruptedPauseSeconds, Utils::getSystemTimestamp());
}

void BaseController::CheckBaseSlotsBeforeTutorial() {
    // Before the first visit a standing armour workshop used to take the tutorial slot's id, so that two records shared
    // it and the next load could lose the workshop. The ids stay as they are: the tutorial passes over a workshop that
    // already stands.
}

void BaseController::DeactivateAllSlots() {
    // Once the tutorial has been seen, this leaves the selection alone.
    if (TutorialSeen) return;
    for (const BaseSlot& slot : SlotList) {
        if (const Ref<BaseSlotActivityHandler> activity = activityOf(slot)) activity->DeactivateSelectedBuildingSlot();
    }
}

// Switches health, shooting and turret control together; a building that lacks one of them is
// simply passed over.
void BaseController::SetBuildingsHandlersActive(bool Active) {
    for (const BaseSlot& slot : SlotList) {
        if (!slot.Object) continue;
        enableIfAny(slot.Object->findInChildren<HealthHandler>(Search::InactiveToo), Active);
        enableIfAny(slot.Object->findInChildren<TurretShootingHandler>(Search::InactiveToo), Active);
        enableIfAny(slot.Object->findInChildren<TurretAI>(Search::InactiveToo), Active);
    }
}

// True when no slot's proximity check holds for the player's position. Slots without a handler do
// not count against it, and without a player there is nothing to test.
bool BaseController::CanSlotCollidersBeTurnedOn() const {
    if (!PlayerObject) return true;
    return std::ranges::none_of(SlotList, [&](const BaseSlot& slot) {
        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        return activity && activity->ProximityCheck(PlayerObject->position());
    });
}

void BaseController::SetSlotColliders(bool enableColliders) {
    for (const BaseSlot& slot : SlotList) {
        const Ref<BaseSlotActivityHandler> activity = activityOf(slot);
        if (activity) enableIfAny(activity->find<BoxCollider>(), enableColliders);
    }
}

void BaseController::SetSlotIndexSelectedByPlayer(int NewSlotIndexSelectedByPlayer) {
    SlotIndexSelectedByPlayer = NewSlotIndexSelectedByPlayer;
    // Listeners run after the new index is stored but before the panel flags are cleared, so on -1
    // they still see which panel was open.
    OnSlotIndexSelectedByPlayerChangedAction(NewSlotIndexSelectedByPlayer);
    if (NewSlotIndexSelectedByPlayer != -1) return;
    MaxPanelIsActive = UpgradeInProgressPanelIsActive = BuildingListPanelIsActive = false;
    UpgradePanelIsActive = RepairPanelIsActive = false;
}

void BaseController::ResetSlotsSetIsSelected() {
    for (const BaseSlot& slot : SlotList) {
        if (const Ref<BaseSlotActivityHandler> activity = activityOf(slot)) activity->ResetSetIsSelected();
    }
}

void BaseController::PerformFakeTapOnSelectedSlotToUnselectIt() {
    // Searches by id rather than by place in the list. With nothing selected the index is -1,
    // which matches no slot, as ids count from 0, and no tap is made.
    const auto slot = std::ranges::find(SlotList, SlotIndexSelectedByPlayer, &BaseSlot::Id);
    if (slot == SlotList.end()) return;
    if (const Ref<BaseSlotActivityHandler> activity = activityOf(*slot)) activity->FakeTapOnSlotToUnselect();
}

void BaseController::SetActiveSlotHaveChanged() {
    if (OnActiveSlotHaveChangedAction.hasListeners()) OnActiveSlotHaveChangedAction(SlotIndexSelectedByPlayer);
    // The label is updated after the listeners of the change have run, so it shows the selection
    // as they leave it.
    BuildingTypewriterUpdate(SlotIndexSelectedByPlayer);
}

void BaseController::BuildingTypewriterUpdate([[maybe_unused]] int SlotIndex) {
    // Passes no index on: `TypewriterUpdate` reads `SlotIndexSelectedByPlayer` itself, so that has
    // to be set before this call. During a realtime attack the label is left as it is.
    if (ControllerMode == MODE_STANDARD && !BaseIsUnderRealtimeAttack) OnBuildingTypewriterUpdateAction();
}

}  // namespace corvane
