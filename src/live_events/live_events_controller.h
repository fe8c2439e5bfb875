#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "live_events/live_event.h"
#include "state/persistent.h"

namespace corvane {

/// The schedule of live events, read from content, and the way into their matches.
class LiveEventsController : public Persistent<LiveEventsController> {
public:
    static void describe(Type<LiveEventsController>& type);

    /// In the schedule's order; with `activeEventsOnly`, those whose start is at or before now and whose end is after.
    std::vector<std::shared_ptr<LiveEvent>> getEvents(bool activeEventsOnly) const;
    /// Whether an event of the type ("HORDE", "BOSSFIGHT", "COOP", "VERSUS") runs now.
    bool isLiveEventAvailable(std::string_view type) const;
    /// The first event of the type that runs now, or none.
    std::shared_ptr<LiveEvent> findActiveEvent(std::string_view type) const;
    /// Whether the game has a match for the event's kind. Only the horde has one.
    static bool hasMatch(const LiveEvent& event) { return event.eventType == "HORDE"; }
    /// Prepares the event's match and loads the scene "Game". False, with a message, when it cannot be played.
    bool playLiveEvent(const std::shared_ptr<LiveEvent>& event) const;
    /// Reads the schedule again from `events`; an event whose dates cannot be read is logged and left out.
    void refreshSchedule();

    std::vector<LiveEvent> events;

private:
    void onCreate() override;

    std::vector<std::shared_ptr<LiveEvent>> _schedule;
};

}  // namespace corvane
