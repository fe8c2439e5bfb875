/*
 * Fills the lobby with one tile per running event each time the panel is enabled, and shows the
 * notice when there is none. `ReGenerate` clears the old tiles first, so calling it again does not
 * double them.
 */
#include "live_events/live_events_panel_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "live_events/live_event_tile.h"
#include "live_events/live_events_controller.h"
#include "state/utils.h"

namespace corvane {

void LiveEventsPanelHandler::describe(Type<LiveEventsPanelHandler>& type) {
    DESCRIBE_FIELDS(type, tilesParent, tileTemplate, noEventsNotice);
    DESCRIBE_METHODS(type, DestroyTiles, ReGenerate);
}

void LiveEventsPanelHandler::onEnable() { ReGenerate(); }

void LiveEventsPanelHandler::DestroyTiles() { Utils::RemoveChildren(*tilesParent); }

void LiveEventsPanelHandler::ReGenerate() {
    DestroyTiles();
    std::vector<std::shared_ptr<LiveEvent>> running;
    if (const Ref<LiveEventsController> events = LiveEventsController::Instance()) {
        running = events->getEvents(true);
        // Without a controller this is skipped, and the empty list leads to the notice.
        if (running.empty()) {
            events->refreshSchedule();
            running = events->getEvents(true);
        }
    }
    for (const auto& event : running) {
        const Ref<SceneObject> tile = instantiate(*tileTemplate, *tilesParent);
        // The copy starts out inactive like its template, so it has to be switched on.
        tile->setActive(true);
        tile->find<LiveEventTile>()->setEvent(event);
    }
    noEventsNotice->setActive(running.empty());
}

}  // namespace corvane
