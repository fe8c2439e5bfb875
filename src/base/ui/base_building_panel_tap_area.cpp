/*
 * Copies the controller's tutorial-seen flag into the graphic's tap blocking on enabling and on
 * each update; an object with no graphic is left alone.
 */
#include "base/ui/base_building_panel_tap_area.h"

#include "base/controller/base_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"

namespace corvane {

void BaseBuildingPanelTapArea::describe(Type<BaseBuildingPanelTapArea>& type) { DESCRIBE_FIELDS(type, BaseController); }

void BaseBuildingPanelTapArea::follow() {
    if (const Ref<Graphic> area = find<Graphic>()) area->blocksTaps = BaseController->GetTutorialSeen();
}

}  // namespace corvane
