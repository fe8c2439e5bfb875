/*
 * Asks the level for a bar element, wires its parts to the unit's health and gear components, and
 * ties the element's visibility and life to the unit's own.
 */
#include "combat/bars/health_bar_assigner.h"

#include "combat/bars/health_bar_element.h"
#include "combat/health/health_handler.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "skills/gear/player_spawned.h"

namespace corvane {

void HealthBarAssigner::describe(Type<HealthBarAssigner>& type) { DESCRIBE_FIELDS(type, ShowHealth); }

void HealthBarAssigner::onCreate() {
    if (const Ref<LevelController> level = LevelController::Instance()) _element = level->requestHealthElement();
    if (!_element) return;

    // With ShowHealth off the handler is treated as missing: its bar is hidden and it gets no
    // references to fill.
    const Ref<HealthHandler> health = ShowHealth ? find<HealthHandler>() : nullptr;
    _element->healthBase->setActive(static_cast<bool>(health));
    if (health) {
        health->healthbar = _element->healthFill;
        health->healthBarRoot = _element->healthBase;
    }
    if (const Ref<PlayerSpawned> gear = find<PlayerSpawned>()) {
        gear->durationFillBase = _element->timerBase;
        gear->durationFill = _element->timerFill;
    }
    // Nothing is wired to the reload bar and the text here, so both start hidden. Whoever needs
    // them must switch them on.
    _element->reloadBase->setActive(false);
    _element->textBase->object().setActive(false);
    _element->assignOwner(object());
}

void HealthBarAssigner::onDestroy() {
    // The element belongs to the level's HUD, so it has to be destroyed explicitly along with the
    // unit.
    if (_element) destroy(_element->object());
}

void HealthBarAssigner::showElement(bool shown) { setActiveIfAny(_element, shown); }

}  // namespace corvane
