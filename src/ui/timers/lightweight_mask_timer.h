#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// A label for each unit's number, and one for what follows it. Any may be missing.
struct TimerTextElements {
    static void describe(Type<TimerTextElements>& type);

    Ref<Text> DaysText, AfterDaysText;
    Ref<Text> HoursText, AfterHoursText;
    Ref<Text> MinutesText, AfterMinutesText;
    Ref<Text> SecondsText, AfterSecondsText;
    /// Hundredths of a second.
    Ref<Text> MillisecondsText, AfterMillisecondsText;
};

/// Shows a duration through a mask such as "[d]d [hh]:[MM]:[SS].[ll]", whose units come in that order. Two letters give
/// a leading zero. A unit is hidden while it is 0, unless it is written in capitals.
class LightweightMaskTimer : public Component {
public:
    using Units = std::uint16_t;
    static constexpr Units DAYS_MASK = 1, HOURS_MASK = 2, MINUTES_MASK = 4, SECONDS_MASK = 8, MILLISECONDS_MASK = 16;
    /// In seconds.
    static constexpr int MAX_TIMER_VALUE = std::numeric_limits<int>::max();

    static void describe(Type<LightweightMaskTimer>& type);

    /// Allocates nothing. A negative time shows as 0.
    virtual void SetTime(float time);
    /// For use before the object has been active.
    void InitializeIfNotInitialized();
    /// Units of earlier masks stay in use.
    void ChangeMask(std::string mask);
    void HideAllTimerElements();

    bool isShowing(Units flag) const { return (showingMask & flag) != 0; }
    bool shouldShowLeadingZero(Units flag) const { return (showingLeadingZeroMask & flag) != 0; }
    bool shouldShowWhenZero(Units flag) const { return (showingWhenZeroMask & flag) != 0; }

protected:
    void onCreate() override { InitializeIfNotInitialized(); }
    virtual void initialize();

private:
    void processMask();

    TimerTextElements timerTextElements;
    std::string timerMask;

    Units showingMask = 0, showingLeadingZeroMask = 0, showingWhenZeroMask = 0;
    bool isInitialized = false;
};

}  // namespace corvane
