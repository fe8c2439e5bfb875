/*
 * Runs both fades through one helper that feeds a tweened number to the canvas group, and listens
 * to the tutorial's state event from creation to destruction to switch the shop tap areas.
 */
#include "base/ui/base_building_currencies_panel_handler.h"

#include "base/tutorial/base_building_in_game_tutorial.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace corvane {

void BaseBuildingCurrenciesPanelHandler::describe(Type<BaseBuildingCurrenciesPanelHandler>& type) {
    DESCRIBE_FIELDS(type, BaseBuildingInGameTutorialRef, CrystalsButtonTapArea, GemsButtonTapArea);
    DESCRIBE_METHODS(type, Hide, Restore);
}

void BaseBuildingCurrenciesPanelHandler::onCreate() {
    group = find<CanvasGroup>();
    if (BaseBuildingInGameTutorialRef) {
        BaseBuildingInGameTutorialRef->OnBaseBuildingTutorialStateChanged.add(
            this, &BaseBuildingCurrenciesPanelHandler::BaseBuildingTutorialStateChanged);
    }
}

void BaseBuildingCurrenciesPanelHandler::onDestroy() {
    // The subscription names this component, so it has to be withdrawn before the component goes,
    // or the event would keep a dead listener.
    if (BaseBuildingInGameTutorialRef)
        BaseBuildingInGameTutorialRef->OnBaseBuildingTutorialStateChanged.removeOwnedBy(*this);
}

void BaseBuildingCurrenciesPanelHandler::Hide() { fade(1, 0); }

void BaseBuildingCurrenciesPanelHandler::Restore() { fade(0, 1); }

void BaseBuildingCurrenciesPanelHandler::fade(float from, float to) {
    // Stopping first keeps two fades from writing the alpha in turn. The new fade begins at its
    // fixed end, not at the current alpha: Restore called halfway through Hide starts from 0.
    tween(this).stop();
    tween(this)
        .value(from, to, {this, &BaseBuildingCurrenciesPanelHandler::CurrenciesPanelAlpha})
        .seconds(kFadeSeconds);
}

void BaseBuildingCurrenciesPanelHandler::CurrenciesPanelAlpha(float TweenValue) {
    if (group) group->setAlpha(TweenValue);
}

void BaseBuildingCurrenciesPanelHandler::BaseBuildingTutorialStateChanged(bool state) {
    setActiveIfAny(CrystalsButtonTapArea, !state);
    setActiveIfAny(GemsButtonTapArea, !state);
}

}  // namespace corvane
