/*
 * Tells the time from the system clock or, after `simulate`, from a pretended launch time plus the
 * frame clock's running total. Jumps add to either. The settings are run state, so they vanish
 * when the run ends.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/core/run_state.h"

namespace corvane {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

struct WallClockState {
    std::optional<std::int64_t> simulatedLaunchMilliseconds;
    std::int64_t jumpedSeconds = 0;
};

std::int64_t millisecondsSinceLaunch() { return std::llround(detail::frameClock.realTotal * kMillisecondsPerSecond); }

std::int64_t deviceMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t WallClock::now() { return nowMilliseconds() / kMillisecondsPerSecond; }

std::int64_t WallClock::nowMilliseconds() {
    const WallClockState& clock = runState<WallClockState>();
    const std::optional<std::int64_t>& launch = clock.simulatedLaunchMilliseconds;
    return (launch ? *launch + millisecondsSinceLaunch() : deviceMilliseconds()) +
           clock.jumpedSeconds * kMillisecondsPerSecond;
}

int WallClock::utcOffset() {
    // Simulated time is treated as UTC.
    if (runState<WallClockState>().simulatedLaunchMilliseconds) return 0;
    const std::time_t time = now();
    std::tm local{};
    // The offset is in seconds east of UTC and is looked up for the moment `now` reports, so a
    // jump across a daylight saving change can alter it.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::simulate(std::int64_t unixTime) {
    // Subtracting the time already run makes the clock read `unixTime` at once: 1000 set 5 seconds
    // after launch stores 995000 ms, and adding 5000 gives 1000000. Earlier jumps are cleared.
    runState<WallClockState>() = {unixTime * kMillisecondsPerSecond - millisecondsSinceLaunch(), 0};
}

void WallClock::jump(std::int64_t seconds) { runState<WallClockState>().jumpedSeconds += seconds; }

}  // namespace corvane
