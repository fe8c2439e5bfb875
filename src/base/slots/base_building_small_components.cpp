/*
 * Holds the small behaviours of the base's buildings and screens, most of which work through the
 * base's controller. A tap on a building passes a chain of checks before it reaches the slot's
 * activity handler. The name label listens to the controller's typewriter action and reads the
 * selected slot afresh on each call. Tapping, the label and the panel reports work in standard
 * mode alone, while the menu's show and hide switch does not look at the mode.
 */
#include "base/slots/base_building_small_components.h"

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"
#include "campaign/text/ingame_text_handler.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "shell/localization/localizer.h"

namespace corvane {

namespace {

constexpr std::string_view kBuildingTag = "BaseBuilding";
constexpr std::string_view kMenuSlotMeshes = "Buildings";

bool isStandard(const BaseController& controller) {
    return controller.ControllerMode == BaseControllerMode::MODE_STANDARD;
}

}  // namespace

void ColorVariableAsset::describe(Type<ColorVariableAsset>& type) { DESCRIBE_FIELDS(type, Value); }

void BaseBuildingTappableBackgroundColorSetter::describe(Type<BaseBuildingTappableBackgroundColorSetter>& type) {
    DESCRIBE_FIELDS(type, ColorToSet);
}

// Without a shared colour the image keeps its own; with one, the object must carry an `Image`.
void BaseBuildingTappableBackgroundColorSetter::onCreate() {
    if (ColorToSet) find<Image>()->setColor(ColorToSet->Value);
}

void BaseBuildingEnableAnimation::describe(Type<BaseBuildingEnableAnimation>& type) {
    DESCRIBE_FIELDS(type, ObjectToAnimate);
}

void BaseBuildingEnableAnimation::onEnable() {
    // Resets the component's own object, even when the tween goes to another target. When it is
    // its own target, it is back at full scale before the tween starts from 2.5.
    object().setLocalScale({1, 1, 1});
    const Ref<SceneObject> target = ObjectToAnimate ? ObjectToAnimate : Ref<SceneObject>(&object());
    tween(target).scaleFrom(kStartScale).seconds(kSeconds).ease(Ease::Spring);
}

void BaseFogHelper::describe(Type<BaseFogHelper>& type) { DESCRIBE_FIELDS(type, camera, offsetZ); }

void BaseFogHelper::onLateUpdate() {
    // Takes the camera's world position first and then replaces the local depth alone. With
    // `offsetZ` 5, a local position of (3, 2, -10) becomes (3, 2, 5); in the reverse order the
    // camera's depth would win.
    object().setPosition(camera->position());
    object().setLocalPosition(object().localPosition().withZ(offsetZ));
}

void BaseBuildingBuildingTouchControll::describe(Type<BaseBuildingBuildingTouchControll>& type) {
    DESCRIBE_FIELDS(type, BaseController, ParentSlotId);
}

void BaseBuildingBuildingTouchControll::onColliderTap(const PointerEvent& event) {
    // Looked up at the first tap when the template brought no controller, and kept from then on.
    // If none is found, the tap is refused below and the next one searches again.
    if (!BaseController) {
        // The member `BaseController` hides the class of the same name, hence the qualified name
        // in the search.
        if (const Ref<SceneObject> holder = SceneObject::findByName("BaseController"))
            BaseController = holder->find<corvane::BaseController>();
    }
    if (isTapAllowed(event)) SlotActivityHandler->SetSlotActiveFromBuilding();
}

bool BaseBuildingBuildingTouchControll::isTapAllowed(const PointerEvent& event) const {
    // The controller is tested before it is dereferenced, and the handler because `onColliderTap`
    // uses it without a test of its own. `ParentSlotId` is -1 until `SetParentSlotId` has been
    // called, so a building not yet tied to a slot ignores taps.
    if (!BaseController || !isStandard(*BaseController) || ParentSlotId < 0 || !SlotActivityHandler) return false;
    const auto& slots = BaseController->SlotList;
    if (ParentSlotId >= static_cast<int>(slots.size()) ||
        slots[static_cast<std::size_t>(ParentSlotId)].BuildingType == BaseBuildingType::BUILDING_NONE)
        return false;
    if (BaseController->GetIsTutorialTapLocked()) return false;
    // The mouse is a finger too, so one test serves both: a second finger means a pinch, not a tap.
    return Input::touches().size() <= 1 && !Ui::isOverUi(event.position);
}

void BaseInMenuShowHideSlotBuildings::describe(Type<BaseInMenuShowHideSlotBuildings>& type) {
    DESCRIBE_FIELDS(type, BC);
}

void BaseInMenuShowHideSlotBuildings::ChangeStateOfBuildingsAndSlots(bool State) {
    if (!BC) return;
    for (const BaseSlot& slot : BC->SlotList) {
        if (!slot.Object) continue;
        for (const Ref<SceneObject>& child : slot.Object->children()) {
            if (child->hasTag(kBuildingTag)) {
                child->setActive(State);
            } else if (child->name() == kMenuSlotMeshes) {
                // Only the renderer is switched, so this child stays active, unlike the tagged
                // buildings, which are switched as whole objects.
                if (const Ref<MeshRenderer> mesh = child->find<MeshRenderer>()) mesh->setEnabled(State);
            }
        }
    }
}

void BaseBuildingNameTypewriterHandler::describe(Type<BaseBuildingNameTypewriterHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, BuildingTypewriter);
    DESCRIBE_METHODS(type, TypewriterUpdate, TypeWriterClear);
}

// Registering and unregistering share this test, and `TypewriterUpdate` relies on it: it uses the
// controller and the label without checking them.
bool BaseBuildingNameTypewriterHandler::isListening() const {
    return BaseController && BuildingTypewriter && isStandard(*BaseController);
}

void BaseBuildingNameTypewriterHandler::onStart() {
    if (isListening())
        BaseController->OnBuildingTypewriterUpdateAction.add(this,
                                                             &BaseBuildingNameTypewriterHandler::TypewriterUpdate);
}

void BaseBuildingNameTypewriterHandler::onDestroy() {
    if (isListening())
        BaseController->OnBuildingTypewriterUpdateAction.remove(this,
                                                                &BaseBuildingNameTypewriterHandler::TypewriterUpdate);
}

void BaseBuildingNameTypewriterHandler::TypewriterUpdate() {
    if (BaseController->SlotIndexSelectedByPlayer == -1) {
        TypeWriterClear();
        return;
    }
    const BaseSlot& slot =
        BaseController->SlotList.at(static_cast<std::size_t>(BaseController->SlotIndexSelectedByPlayer));
    // Returning here or at the next check leaves the label with its former text and place; only a
    // selection of -1 or a level of 0 clears it.
    if (slot.BuildingType == BaseBuildingType::BUILDING_NONE) return;
    const BuildingConfig& building =
        BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.at(slot.BuildingType);
    if (building.MaximumBuildLevel != static_cast<int>(building.BuildLevels.size())) return;

    SceneObject& label = BuildingTypewriter->object();
    if (label.childCount() > 0) {
        // Takes the width of the label's first child back to zero and keeps its height, before the
        // new text is set.
        if (const Ref<UiRect> rect = label.child(0).find<UiRect>()) rect->setSize({0, rect->height()});
    }
    // The parent is set first, since the position that follows is relative to the slot: four units
    // above it.
    label.setParent(slot.Object, Keep::LocalPose);
    label.setLocalPosition(kOverBuilding);

    int level = slot.Level;
    std::string prefix;
    if (slot.State == BaseSlotState::STATE_BUILDING) {
        prefix = Localizer::text("BASE_BUILD_BUILDING") + " ";
        // Shows the level being built towards, so a first build counts as level 1 and keeps its
        // label. A slot at level 0 that is not being built ends up cleared below.
        ++level;
    }
    // Only the name is put in capitals; the prefix and the suffix keep the case of their own
    // texts.
    std::string text = toUpper(Localizer::text(building.Name));
    if (slot.IsDisabled) text += " " + Localizer::text("BASE_BUILD_DISABLED");
    BuildingTypewriter->setText(prefix + text, true);
    if (level == 0) TypeWriterClear();
}

void BaseBuildingNameTypewriterHandler::TypeWriterClear() {
    // Takes the label off the slot's object, so that it no longer belongs to a building that is
    // not selected.
    BuildingTypewriter->object().setParent({});
    BuildingTypewriter->setText("", true);
}

void BaseSetUiVisibilityStateOnEnableDisable::describe(Type<BaseSetUiVisibilityStateOnEnableDisable>&) {}

// Found once and kept for the reports on show and hide; without a controller those reports do
// nothing.
void BaseSetUiVisibilityStateOnEnableDisable::onCreate() { BaseBuildingController = findAny<BaseController>(); }

void BaseSetUiVisibilityStateOnEnableDisable::report(bool shown) {
    if (BaseBuildingController && isStandard(*BaseBuildingController))
        BaseBuildingController->SetOnUiPanelIsShownAction(shown);
}

}  // namespace corvane
