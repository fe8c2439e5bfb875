/*
 * Turns the event entries from content into a schedule with Unix times, answers which events run
 * now, and starts their matches. `refreshSchedule` parses the dates once, and the queries then
 * compare plain numbers against the system clock. `findActiveEvent` and `isLiveEventAvailable`
 * both build on `getEvents`, so one rule decides what counts as running. Events are handed out as
 * shared pointers, so a caller may keep one across a refresh.
 */
#include "live_events/live_events_controller.h"

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "shell/transitions/transition_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

/// "2027-01-15 08:00:00", as `DateTime::toText` writes it, in UTC.
std::optional<std::int64_t> readDate(std::string_view text) {
    const std::vector<std::string> parts = split(std::string(trim(text)), ' ');
    if (parts.size() != 2) return std::nullopt;
    const std::vector<std::string> day = split(parts[0], '-');
    const std::vector<std::string> time = split(parts[1], ':');
    if (day.size() != 3 || time.size() != 3) return std::nullopt;
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        // The first three values come from the day and the rest from the time: for i = 4 this
        // reads time[1], the minutes.
        const std::optional<int> value = parseInt(i < 3 ? day[i] : time[i - 3]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    const DateTime date{values[0], values[1], values[2], values[3], values[4], values[5]};
    // Six numbers can parse and still name no real moment, such as month 13, so this check comes
    // before the conversion.
    if (!date.isValid()) return std::nullopt;
    return date.toUnix();
}

}  // namespace

void LiveEventsController::describe(Type<LiveEventsController>& type) {
    DESCRIBE_FIELDS(type, events);
    DESCRIBE_METHODS(type, refreshSchedule);
}

void LiveEventsController::onCreate() {
    // An object that does not get to be the instance leaves its schedule empty.
    if (claimInstance()) refreshSchedule();
}

void LiveEventsController::refreshSchedule() {
    // Every refresh makes new objects, so an event kept from before is not the same pointer as its
    // successor, even when the content is equal.
    _schedule.clear();
    for (const LiveEvent& entry : events) {
        const std::optional<std::int64_t> start = readDate(entry.startDate);
        const std::optional<std::int64_t> end = readDate(entry.endDate);
        if (!start || !end) {
            Debug::LogErrorFormat("The {0} event {1} has a date that cannot be read: '{2}' to '{3}'", entry.eventType,
                                  entry.tournamentId, entry.startDate, entry.endDate);
            continue;
        }
        // The timestamps go into a copy, which leaves the entry in `events` as content gave it.
        auto event = std::make_shared<LiveEvent>(entry);
        event->startTimestamp = *start;
        event->endTimestamp = *end;
        _schedule.push_back(std::move(event));
    }
}

std::vector<std::shared_ptr<LiveEvent>> LiveEventsController::getEvents(bool activeEventsOnly) const {
    if (!activeEventsOnly) return _schedule;
    // The clock is read once, so that all events are judged at the same moment.
    const std::int64_t now = Utils::getSystemTimestamp();
    std::vector<std::shared_ptr<LiveEvent>> running;
    for (const auto& event : _schedule) {
        if (event->isRunningAt(now)) running.push_back(event);
    }
    return running;
}

std::shared_ptr<LiveEvent> LiveEventsController::findActiveEvent(std::string_view type) const {
    for (const auto& event : getEvents(true)) {
        if (event->eventType == type) return event;
    }
    return nullptr;
}

bool LiveEventsController::isLiveEventAvailable(std::string_view type) const {
    return findActiveEvent(type) != nullptr;
}

bool LiveEventsController::playLiveEvent(const std::shared_ptr<LiveEvent>& event) const {
    if (!event) return false;
    if (!hasMatch(*event)) {
        Debug::LogWarning(formatText("There is no match for the {0} event {1}", event->eventType, event->tournamentId));
        return false;
    }
    // The session has to be in place before the scene is requested; if it is refused, no
    // transition starts and the player stays where they are.
    if (!GameData::Instance()->setHordeSession(event)) return false;
    TransitionManager::request("Game");
    return true;
}

}  // namespace corvane
