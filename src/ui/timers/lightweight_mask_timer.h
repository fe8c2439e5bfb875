#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

    /// Allocates nothing below a hundred days. A negative time shows as 0.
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
    static constexpr int kPooledValues = 100;

    void processMask();
    /// While the mask is processed: the literal text between a shown unit's token and the next unit's, or the end of
    /// the mask. It moves `index` on to the next token.
    std::string getTextAfter(Units flag, int& index) const;
    std::string numberText(Units flag, std::int64_t value) const;

    TimerTextElements timerTextElements;
    std::string timerMask;
    /// "00" to "99", and "0" to "9", made once so that the timer writes its digits every frame without building texts.
    std::array<std::string, kPooledValues> numbersPool;
    std::array<std::string, 10> numbersPoolNoLeadingZero;
    /// The tokens found, as parts of `timerMask`, kept only while it is processed.
    std::vector<std::string_view> tokens;

    Units showingMask = 0, showingLeadingZeroMask = 0, showingWhenZeroMask = 0;
    bool isInitialized = false;
};

}  // namespace corvane
