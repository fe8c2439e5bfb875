/*
 * Turns an object, or a name, into the pixel at its centre and, when a touch there would go
 * elsewhere, the reason. The checks run from the screen's bounds through the debug controls to the
 * UI's own answer, and the first one that fails fills the obstacle.
 */
#include "app/script/pointing.h"

#include <algorithm>

#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

std::optional<Vec2> centreOnScreen(const SceneObject& object) {
    const std::optional<Vec2> centre = Ui::screenCentreOf(object);
    return centre && Rect::fromMinMax({}, Screen::size()).contains(*centre) ? centre : std::nullopt;
}

}  // namespace

Aim aimAt(const SceneObject& object) {
    const std::optional<Vec2> centre = centreOnScreen(object);
    if (!centre) return {{}, object.path() + " is off screen"};
    if (DebugGui::covers(*centre)) return {*centre, "a debug control takes the touch meant for " + object.path()};

    // A label is reached through its button, and a panel through whatever lies in it.
    const Ref<SceneObject> taker = Ui::tapTargetAt(*centre);
    // No taker at all also counts as reached, so an empty obstacle does not promise that anything
    // reacts to the tap.
    if (!taker || taker->isInside(object) || object.isInside(*taker)) return {*centre, {}};
    return {*centre, taker->path() + " takes the touch meant for " + object.path()};
}

Aim aimAt(const std::string& objectName) {
    Aim aim{{}, "no active object or debug button is named " + objectName};
    const std::vector<Ref<SceneObject>> objects = SceneObject::findAllByName(objectName);
    // When none can be touched, the obstacle returned is that of the last object tried.
    for (const Ref<SceneObject>& object : objects) {
        aim = aimAt(*object);
        if (aim.obstacle.empty()) break;
    }
    // Debug buttons are no objects, so a script names them by their captions.
    if (objects.empty()) {
        if (const std::optional<Vec2> centre = DebugGui::buttonCentre(objectName)) aim = {*centre, {}};
    }
    return aim;
}

bool isVisible(const std::string& objectName) {
    return std::ranges::any_of(SceneObject::findAllByName(objectName), [](const Ref<SceneObject>& object) {
        // An object without a UiRect passes wherever it lies.
        return !object->find<UiRect>() || centreOnScreen(*object);
    });
}

}  // namespace corvane
