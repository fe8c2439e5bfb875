#include "live_events/live_event_tile.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "live_events/live_event.h"
#include "live_events/live_events_controller.h"
#include "shell/localization/localizer.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {

void LiveEventTile::describe(Type<LiveEventTile>& type) {
    DESCRIBE_FIELDS(type, title, description, timeLeft, playButton);
    DESCRIBE_METHODS(type, playPressed);
}

/// The texts are "LIVE_EVENT_" and the event's type, with "_DESCRIPTION" for the second.
void LiveEventTile::setEvent(std::shared_ptr<LiveEvent> shownEvent) {
    event = std::move(shownEvent);
    title->setText(Localizer::text("LIVE_EVENT_" + event->eventType));
    description->setText(Localizer::text("LIVE_EVENT_" + event->eventType + "_DESCRIPTION"));
    playButton->SetState(LiveEventsController::hasMatch(*event));
    showTimeLeft();
}

void LiveEventTile::onEnable() { start(countDown()); }

void LiveEventTile::onDisable() { stopRoutines(); }

Routine LiveEventTile::countDown() {
    for (;;) {
        co_await realSeconds(1);
        showTimeLeft();
    }
}

void LiveEventTile::showTimeLeft() {
    if (!event) return;
    const std::int64_t left = std::max<std::int64_t>(0, event->endTimestamp - Utils::getSystemTimestamp());
    const std::int64_t days = left / Utils::DAY_IN_SECONDS;
    const std::string clock = Utils::timeInSecondsToHMS(left % Utils::DAY_IN_SECONDS);
    // The days have texts of their own: after the language's "in", a unit may take another case, and one day another
    // form than several.
    if (days == 0) {
        timeLeft->setText(formatText(Localizer::text("LIVE_EVENT_ENDS_IN"), clock));
        return;
    }
    timeLeft->setText(
        formatText(Localizer::text(days == 1 ? "LIVE_EVENT_ENDS_IN_A_DAY" : "LIVE_EVENT_ENDS_IN_DAYS"), days, clock));
}

void LiveEventTile::playPressed() {
    if (const Ref<LiveEventsController> events = LiveEventsController::Instance(); events && event) {
        events->playLiveEvent(event);
    }
}

}  // namespace corvane
