/*
 * Checks how the live-event schedule turns its configured entries into lists of events and picks
 * out those running now. Each test writes the entries as YAML, spawns a controller with them and
 * queries it against the fixed clock, comparing events by their tournamentId.
 */
#include <gmock/gmock.h>

#include "live_events/live_event_types.h"
#include "live_events/live_events_controller.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The clock of every test stands at 2027-01-15 08:00:00.
class LiveEventSchedule : public EngineTest {
protected:
    LiveEventSchedule() { registerLiveEventTypes(); }

    Ref<LiveEventsController> schedule(std::string_view eventsYaml) {
        return spawn(std::string("{name: LiveEvents, LiveEventsController: {events: ") + std::string(eventsYaml) + "}}")
            ->find<LiveEventsController>();
    }

    static std::vector<int> idsOf(const std::vector<std::shared_ptr<LiveEvent>>& events) {
        std::vector<int> ids;
        for (const auto& event : events) ids.push_back(event->tournamentId);
        return ids;
    }
};

TEST_F(LiveEventSchedule, RunsFromItsStartUpToButNotIncludingItsEnd) {
    // Entry 1 starts at the very second of the clock and runs, entry 2 ends at that second and is
    // over, and entry 3 is one second early. Passing false gives the whole list in its configured
    // order, passing true the running ones. BOSSFIGHT has no entry at all, which must count as
    // unavailable too.
    const auto events = schedule(R"([
        {eventType: HORDE, tournamentId: 1, startDate: "2027-01-15 08:00:00", endDate: "2027-01-16 00:00:00"},
        {eventType: HORDE, tournamentId: 2, startDate: "2027-01-14 00:00:00", endDate: "2027-01-15 08:00:00"},
        {eventType: VERSUS, tournamentId: 3, startDate: "2027-01-15 08:00:01", endDate: "2027-01-20 00:00:00"},
        {eventType: COOP, tournamentId: 4, startDate: "2026-12-31 23:59:59", endDate: "2027-02-01 00:00:00"}])");

    EXPECT_THAT(idsOf(events->getEvents(false)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(idsOf(events->getEvents(true)), ElementsAre(1, 4));
    EXPECT_TRUE(events->isLiveEventAvailable("HORDE"));
    EXPECT_TRUE(events->isLiveEventAvailable("COOP"));
    EXPECT_FALSE(events->isLiveEventAvailable("VERSUS"));
    EXPECT_FALSE(events->isLiveEventAvailable("BOSSFIGHT"));
    EXPECT_EQ(events->findActiveEvent("HORDE")->tournamentId, 1);
}

TEST_F(LiveEventSchedule, LogsAndLeavesOutAnEventWhoseDateCannotBeRead) {
    // The first date has the right form but names no real day, the second is no date, and the
    // third entry has no startDate. One bad date drops the whole event, even from the full list,
    // without harming the sound entry after it. The errors come in the order of the entries.
    const auto events = schedule(R"([
        {eventType: HORDE, tournamentId: 1, startDate: "2027-02-30 00:00:00", endDate: "2027-03-02 00:00:00"},
        {eventType: HORDE, tournamentId: 2, startDate: "2027-01-01 00:00:00", endDate: "next week"},
        {eventType: HORDE, tournamentId: 3, endDate: "2027-03-02 00:00:00"},
        {eventType: HORDE, tournamentId: 4, startDate: "2027-01-01 00:00:00", endDate: "2027-03-02 00:00:00"}])");

    const std::vector<std::string> errors = takeErrors();
    ASSERT_THAT(errors, SizeIs(3));
    EXPECT_THAT(errors[0], HasSubstr("2027-02-30"));
    EXPECT_THAT(errors[1], HasSubstr("next week"));
    EXPECT_THAT(idsOf(events->getEvents(false)), ElementsAre(4));
    EXPECT_THAT(idsOf(events->getEvents(true)), ElementsAre(4));
}

}  // namespace
}  // namespace corvane
