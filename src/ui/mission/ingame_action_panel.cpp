/*
 * Fits the touch controls to the player's control scheme by copying positions from a marker layout
 * found by name in the scene. The joystick is handled first, then the gear buttons, then the fire
 * button. Children are matched by index, so the order of a layout's children matters.
 */
#include "ui/mission/ingame_action_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// The child of a layout that marks the fire button's place.
constexpr int kAttackButtonIndex = 4;
// Parks the fire button far to the left without deactivating it, so that a later updateLayout can
// still move it back.
constexpr Vec3 kOutOfSight{-9999, 0, 0};

std::string_view layoutName(ControlsType scheme) {
    switch (scheme) {
        case ControlsType::CONTROLS_STICK_ATTACK_BUTTON: return "LayoutStickAttackButton";
        case ControlsType::CONTROLS_STICK_AUTO_ATTACK: return "LayoutStickAutoAttack";
        default: return "LayoutTapToMove";
    }
}

}  // namespace

void IngameActionPanel::describe(Type<IngameActionPanel>& type) {
    DESCRIBE_FIELDS(type, joystickPlacer, actionButtons);
}

void IngameActionPanel::onStart() {
    updateLayout();
    GameData::Instance()->setRootWindowOnStack(object());
}

void IngameActionPanel::updateLayout() {
    const ControlsType scheme = GameData::Instance()->getControlsType();
    const bool isTap = scheme == ControlsType::CONTROLS_TAP;
    if (joystickPlacer) joystickPlacer->setActive(!isTap);

    const Ref<SceneObject> layout = SceneObject::findByName(layoutName(scheme));
    // Without a layout the buttons keep their places, though the joystick has already been
    // switched.
    if (!layout) return;
    if (actionButtons) placeActionButtons(*layout, isTap);
    if (const Ref<SceneObject> attackButton = SceneObject::findByName("AttackButton")) {
        // Index 4 needs at least five children; a layout with four sends the button out of sight.
        const bool hasPlace = layout->childCount() > kAttackButtonIndex;
        attackButton->setPosition(hasPlace ? layout->child(kAttackButtonIndex).position() : kOutOfSight);
    }
}

void IngameActionPanel::placeActionButtons(const SceneObject& layout, bool inRow) {
    CopyRectTransform(*actionButtons, layout);
    // The shorter list sets the limit: five buttons and three markers leave the last two buttons
    // where they were.
    for (int i = 0; i < std::min(actionButtons->childCount(), layout.childCount()); ++i) {
        SceneObject& button = actionButtons->child(i);
        button.findOrAdd<LayoutItem>()->setIgnored(!inRow);
        CopyRectTransform(button, layout.child(i));
    }
}

void IngameActionPanel::CopyRectTransform(SceneObject& destination, const SceneObject& source) {
    const Ref<UiRect> to = destination.find<UiRect>();
    const Ref<UiRect> from = source.find<UiRect>();
    if (to && from) to->copyPlacement(*from);
}

}  // namespace corvane
