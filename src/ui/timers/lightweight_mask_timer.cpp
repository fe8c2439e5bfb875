#include "ui/timers/lightweight_mask_timer.h"

#include <ranges>

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

using Timer = LightweightMaskTimer;
using Labels = TimerTextElements;

struct Unit {
    Timer::Units flag;
    char letter;
    std::int64_t hundredths;
    /// How many make up the next larger unit.
    std::int64_t range;
    Ref<Text> Labels::* number;
    Ref<Text> Labels::* after;
};

constexpr Unit kUnits[] = {
    {Timer::DAYS_MASK, 'd', 8'640'000, Timer::MAX_TIMER_VALUE, &Labels::DaysText, &Labels::AfterDaysText},
    {Timer::HOURS_MASK, 'h', 360'000, 24, &Labels::HoursText, &Labels::AfterHoursText},
    {Timer::MINUTES_MASK, 'm', 6'000, 60, &Labels::MinutesText, &Labels::AfterMinutesText},
    {Timer::SECONDS_MASK, 's', 100, 60, &Labels::SecondsText, &Labels::AfterSecondsText},
    {Timer::MILLISECONDS_MASK, 'l', 1, 100, &Labels::MillisecondsText, &Labels::AfterMillisecondsText}};

void setShown(const Labels& labels, const Unit& unit, bool shown) {
    setActiveIfAny(labels.*unit.number, shown);
    setActiveIfAny(labels.*unit.after, shown);
}

/// The unit's token as the mask spells it, as a part of the mask; empty when there is none.
std::string_view findToken(std::string_view mask, const Unit& unit) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (const std::size_t letters : {2u, 1u}) {
        const std::string token = '[' + std::string(letters, unit.letter) + ']';
        if (const auto found = std::ranges::search(mask, token, {}, lower)) return {found.begin(), found.end()};
    }
    return {};
}

std::int64_t toHundredths(float time) {
    if (!(time > 0)) return 0;
    // Whole seconds are multiplied apart, since a float has too few digits for the hundredths of several days.
    const float capped = std::min(time, static_cast<float>(Timer::MAX_TIMER_VALUE));
    const float whole = std::floor(capped);
    return static_cast<std::int64_t>(whole) * 100 + toInt((capped - whole) * 100);
}

}  // namespace

void TimerTextElements::describe(Type<TimerTextElements>& type) {
    DESCRIBE_FIELDS(type, DaysText, AfterDaysText, HoursText, AfterHoursText, MinutesText, AfterMinutesText,
                    SecondsText, AfterSecondsText, MillisecondsText, AfterMillisecondsText);
}

void LightweightMaskTimer::describe(Type<LightweightMaskTimer>& type) {
    DESCRIBE_FIELDS(type, timerTextElements, timerMask);
}

void LightweightMaskTimer::InitializeIfNotInitialized() {
    if (!std::exchange(isInitialized, true)) initialize();
}

void LightweightMaskTimer::initialize() {
    processMask();
    SetTime(0);
}

void LightweightMaskTimer::ChangeMask(std::string mask) {
    timerMask = std::move(mask);
    processMask();
}

void LightweightMaskTimer::processMask() {
    // From the last unit to the first, each takes what is left of the mask behind its token.
    std::string_view rest = timerMask;
    for (const Unit& unit : kUnits | std::views::reverse) {
        const std::string_view token = findToken(rest, unit);
        setShown(timerTextElements, unit, !token.empty());
        if (token.empty()) continue;

        const std::string_view letters = token.substr(1, token.size() - 2);
        showingMask |= unit.flag;
        if (letters.size() == 2 && letters[0] == letters[1]) showingLeadingZeroMask |= unit.flag;
        if (letters.find(unit.letter) == letters.npos) showingWhenZeroMask |= unit.flag;

        if (const Ref<Text>& after = timerTextElements.*unit.after) after->setText({token.end(), rest.end()});
        rest = {rest.begin(), token.begin()};
    }
}

void LightweightMaskTimer::SetTime(float time) {
    const std::int64_t hundredths = toHundredths(time);
    for (const Unit& unit : kUnits) {
        if (!isShowing(unit.flag)) continue;
        const std::int64_t value = hundredths / unit.hundredths % unit.range;
        setShown(timerTextElements, unit, value != 0 || shouldShowWhenZero(unit.flag));
        // Texts this short are stored inside the string.
        if (const Ref<Text>& number = timerTextElements.*unit.number)
            number->setText((value < 10 && shouldShowLeadingZero(unit.flag) ? "0" : "") + std::to_string(value));
    }
}

void LightweightMaskTimer::HideAllTimerElements() {
    for (const Unit& unit : kUnits) setShown(timerTextElements, unit, false);
}

}  // namespace corvane
